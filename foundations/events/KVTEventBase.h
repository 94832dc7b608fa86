#pragma once
// The shared part of the multicast events. A listener subscribed twice is kept
// once (with a warning); each trigger calls a snapshot of the subscribers, so
// that subscribing and unsubscribing during a call is safe; listeners removed
// during the call are skipped, and listeners whose owner is gone are dropped.
// The snapshot is one member reused by every call, so a trigger allocates
// nothing once the event has been used. Main thread only.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace KVT::Common {

namespace EventsDetail {
void WarnAlreadySubscribed();
void WarnNullDelegate(std::size_t position);
void WarnOwnerGone();
}  // namespace EventsDetail

template <typename Delegate>
class KVTEventBase {
public:
    KVTEventBase() = default;
    KVTEventBase(const KVTEventBase&) = delete;
    KVTEventBase& operator=(const KVTEventBase&) = delete;
    KVTEventBase(KVTEventBase&&) = default;
    KVTEventBase& operator=(KVTEventBase&&) = default;

    void Subscribe(const Delegate& listener) {
        if (!Holds(listener)) {
            registeredDelegates.push_back(listener);
        } else if (logMultipleSubscribes) {
            EventsDetail::WarnAlreadySubscribed();
        }
    }

    void Unsubscribe(const Delegate& listener) {
        auto it = std::find(registeredDelegates.begin(), registeredDelegates.end(), listener);
        if (it != registeredDelegates.end()) registeredDelegates.erase(it);
    }

    void ClearAll() { registeredDelegates.clear(); }

protected:
    ~KVTEventBase() = default;

    // False when nobody is subscribed; otherwise refills the snapshot in
    // subscription order.
    bool PrepareForCall() {
        if (registeredDelegates.empty()) return false;
        delegatesToCall.assign(registeredDelegates.begin(), registeredDelegates.end());
        return true;
    }

    // Calls the snapshot. The list and its length are read afresh at every step,
    // because a listener may trigger this event again, which refills the
    // snapshot; the outer call then goes on from its next position.
    template <typename... Args>
    void CallSnapshot(const Args&... args) {
        if (!PrepareForCall()) return;
        for (std::size_t i = 0; i < delegatesToCall.size(); ++i) {
            const Delegate& entry = delegatesToCall[i];
            if (!entry) {
                EventsDetail::WarnNullDelegate(i);
            } else if (entry.isOwnerGone()) {
                EventsDetail::WarnOwnerGone();
                Unsubscribe(entry);
            } else if (Holds(entry)) {
                // Called through a copy: the listener may refill the snapshot
                // (or drop its own last reference) while it runs.
                const Delegate call = entry;
                call(args...);
            }
        }
    }

    bool Holds(const Delegate& listener) const {
        return std::find(registeredDelegates.begin(), registeredDelegates.end(), listener) !=
               registeredDelegates.end();
    }

    // Kept in subscription order.
    std::vector<Delegate> registeredDelegates;
    std::vector<Delegate> delegatesToCall;
    bool logMultipleSubscribes = true;
};

}  // namespace KVT::Common
