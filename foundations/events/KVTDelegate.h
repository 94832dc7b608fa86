#pragma once
// One event listener: a free function, a member function of an event target, or
// a callable with or without an owning event target. Two delegates are the same
// listener when they are made from the same function on the same object; a
// callable is the same listener as the copies of the delegate made from it.
// Copying a delegate never allocates, so an event's snapshot can be refilled
// without allocation.
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "foundations/events/KVTEventTarget.h"

namespace KVT::Common {

template <typename... Args>
class KVTDelegate;

namespace EventsDetail {
// Callables that a delegate stores: not a delegate itself and not a pointer
// (free functions have their own constructor).
template <typename F, typename... Args>
concept ListenerCallable =
    !std::is_same_v<std::decay_t<F>, KVTDelegate<Args...>> && !std::is_pointer_v<std::decay_t<F>> &&
    std::is_invocable_v<std::decay_t<F>&, const Args&...>;
}  // namespace EventsDetail

template <typename... Args>
class KVTDelegate {
public:
    KVTDelegate() = default;
    KVTDelegate(std::nullptr_t) {}

    // A free function: it has no owner and is always called.
    KVTDelegate(void (*function)(Args...)) {
        if (function == nullptr) return;
        std::memcpy(fn_, &function, sizeof function);
        invoker_ = &CallFunction;
    }

    // A member function of an event target; dropped by events once the target is gone.
    template <typename T, typename U>
    requires std::is_base_of_v<U, T> && std::is_base_of_v<KVTEventTarget, T> KVTDelegate(
        T* target, void (U::*method)(Args...)) {
        BindMember<U>(static_cast<U*>(target), method, target);
    }
    template <typename T, typename U>
    requires std::is_base_of_v<U, T> && std::is_base_of_v<KVTEventTarget, T> KVTDelegate(
        const T* target, void (U::*method)(Args...) const) {
        BindMember<const U>(static_cast<const U*>(target), method, target);
    }

    // A callable (lambda, function object) with no owner: always called.
    template <typename F>
    requires EventsDetail::ListenerCallable<F, Args...> KVTDelegate(F callable) {
        BindCallable(std::move(callable));
    }

    // A callable owned by an event target: dropped by events once the owner is gone.
    template <typename F>
    requires EventsDetail::ListenerCallable<F, Args...> KVTDelegate(const KVTEventTarget& owner,
                                                                    F callable) {
        BindCallable(std::move(callable));
        target_ = &owner;
        owner_ = owner.eventTargetToken();
        hasOwner_ = true;
    }

    explicit operator bool() const { return invoker_ != nullptr; }
    bool hasOwner() const { return hasOwner_; }
    // True when the delegate was bound to an owner that no longer exists.
    bool isOwnerGone() const { return hasOwner_ && owner_.expired(); }

    // Calls the listener; does nothing when it is empty or its owner is gone.
    void operator()(const Args&... args) const {
        if (invoker_ == nullptr || isOwnerGone()) return;
        invoker_(*this, args...);
    }

    friend bool operator==(const KVTDelegate& a, const KVTDelegate& b) {
        return a.invoker_ == b.invoker_ && a.target_ == b.target_ &&
               a.callable_.get() == b.callable_.get() &&
               std::memcmp(a.fn_, b.fn_, sizeof a.fn_) == 0;
    }

private:
    using Invoker = void (*)(const KVTDelegate&, const Args&...);

    static void CallFunction(const KVTDelegate& d, const Args&... args) {
        void (*function)(Args...);
        std::memcpy(&function, d.fn_, sizeof function);
        function(args...);
    }

    template <typename Object, typename Method>
    static void CallMember(const KVTDelegate& d, const Args&... args) {
        Method method;
        std::memcpy(&method, d.fn_, sizeof method);
        (static_cast<Object*>(const_cast<void*>(d.target_))->*method)(args...);
    }

    template <typename F>
    static void CallCallable(const KVTDelegate& d, const Args&... args) {
        (*static_cast<F*>(d.callable_.get()))(args...);
    }

    template <typename Object, typename Method>
    void BindMember(Object* object, Method method, const KVTEventTarget* owner) {
        static_assert(sizeof(Method) <= sizeof(fn_), "member function pointer too large");
        if (object == nullptr || method == nullptr) return;
        std::memcpy(fn_, &method, sizeof method);
        target_ = object;
        invoker_ = &CallMember<Object, Method>;
        owner_ = owner->eventTargetToken();
        hasOwner_ = true;
    }

    template <typename F>
    void BindCallable(F callable) {
        using Stored = std::decay_t<F>;
        callable_ = std::make_shared<Stored>(std::move(callable));
        invoker_ = &CallCallable<Stored>;
    }

    Invoker invoker_ = nullptr;
    const void* target_ = nullptr;
    alignas(void*) unsigned char fn_[2 * sizeof(void*)] = {};
    std::shared_ptr<void> callable_;
    std::weak_ptr<const void> owner_;
    bool hasOwner_ = false;
};

}  // namespace KVT::Common
