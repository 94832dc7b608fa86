#pragma once
// A reference to an engine item that knows when the item is gone. It holds
// the item's slot and generation, never a pointer, so it can be copied and
// kept anywhere; Get() is null once the item has been destroyed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Tracked.h"

namespace Engine {

// Thrown when code reaches through a handle whose item is gone.
class StaleHandleError : public std::logic_error {
public:
    StaleHandleError() : std::logic_error("access through a handle to a destroyed engine item") {}
};

template <typename T>
class Handle {
public:
    constexpr Handle() noexcept = default;
    constexpr Handle(std::nullptr_t) noexcept {}
    Handle(T* item) noexcept {  // NOLINT: a pointer converts to its handle
        // Tracked's own flag: a type may have an IsAlive of its own (a particle
        // emitter's says whether particles live).
        if (item && static_cast<const Tracked*>(item)->IsAlive()) {
            index_ = item->SlotIndex();
            generation_ = item->SlotGeneration();
        }
    }
    Handle(T& item) noexcept : Handle(&item) {}  // NOLINT

    // A handle to a derived type converts to a handle to its base.
    template <typename U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& other)
    noexcept  // NOLINT
        : index_(other.SlotIndex()), generation_(other.SlotGeneration()) {}

    // The item, or null when it has been destroyed (or the handle is empty).
    T* Get() const noexcept { return static_cast<T*>(Detail::ResolveSlot(index_, generation_)); }
    bool IsAlive() const noexcept { return Get() != nullptr; }
    explicit operator bool() const noexcept { return IsAlive(); }

    // Access that throws StaleHandleError rather than touching freed memory.
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    void Reset() noexcept { index_ = generation_ = 0; }

    // Same identity (both may be stale).
    friend bool operator==(const Handle& a, const Handle& b) noexcept {
        return a.index_ == b.index_ && a.generation_ == b.generation_;
    }
    // A destroyed item compares equal to null.
    friend bool operator==(const Handle& a, std::nullptr_t) noexcept { return !a.IsAlive(); }

    std::uint32_t SlotIndex() const noexcept { return index_; }
    std::uint32_t SlotGeneration() const noexcept { return generation_; }
    // A key for maps and sets: unique per item for the life of the process.
    std::uint64_t Key() const noexcept {
        return (static_cast<std::uint64_t>(generation_) << 32) | index_;
    }

private:
    T& Checked() const {
        T* item = Get();
        if (!item) throw StaleHandleError();
        return *item;
    }

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// A handle to T when the item is a live T (checked with dynamic_cast).
template <typename T, typename U>
Handle<T> HandleCast(const Handle<U>& h) {
    return Handle<T>(dynamic_cast<T*>(h.Get()));
}

}  // namespace Engine

template <typename T>
struct std::hash<Engine::Handle<T>> {
    std::size_t operator()(const Engine::Handle<T>& h) const noexcept {
        return std::hash<std::uint64_t>()(h.Key());
    }
};
