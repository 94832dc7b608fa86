#pragma once
// The framework's multicast event with zero to three arguments:
// KVTEvent<>, KVTEvent<T>, KVTEvent<T, U>, KVTEvent<T, U, V>.
//   event += KVTDelegate<int>(this, &Screen::OnChanged);   // member of an event target
//   event += [](int v) { ... };                            // a callable with no owner
//   event.Trigger(3);
#include "foundations/events/KVTDelegate.h"
#include "foundations/events/KVTEventBase.h"

namespace KVT::Common {

template <typename... Args>
class KVTEvent : public KVTEventBase<KVTDelegate<Args...>> {
public:
    using Listener = KVTDelegate<Args...>;

    KVTEvent& operator+=(const Listener& listener) {
        this->Subscribe(listener);
        return *this;
    }
    KVTEvent& operator-=(const Listener& listener) {
        this->Unsubscribe(listener);
        return *this;
    }

    // A listener's exception is not caught: it leaves Trigger, and the listeners
    // after it are not called in this call.
    void Trigger(const Args&... args) { this->CallSnapshot(args...); }
};

}  // namespace KVT::Common
