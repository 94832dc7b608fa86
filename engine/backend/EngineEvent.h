#pragma once
// One kind of event the host raises before a frame (a link opened, a file
// dropped on the window): listeners subscribe with a function and get an id
// that removes them again; Raise tells each in the order they subscribed.
// A listener may subscribe or unsubscribe while being told. Main thread only.
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <typename Arg>
class EngineEvent {
public:
    using Listener = std::function<void(const Arg&)>;

    int Subscribe(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void Unsubscribe(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void Raise(const Arg& value) const {
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners)
            if (listener) listener(value);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

// A subscription that ends with its owner; Source has static Subscribe
// (listener) -> id and Unsubscribe (id).
template <typename Source>
class EventSubscription {
public:
    EventSubscription() = default;
    explicit EventSubscription(typename Source::Listener listener)
        : id_(Source::Subscribe(std::move(listener))) {}
    ~EventSubscription() { Reset(); }
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    EventSubscription& operator=(EventSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    void Reset() {
        if (id_ != 0) Source::Unsubscribe(id_);
        id_ = 0;
    }
    bool active() const { return id_ != 0; }

private:
    int id_ = 0;
};

}  // namespace Engine
