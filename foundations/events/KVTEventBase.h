#pragma once
// The shared part of the multicast events. A listener subscribed twice is kept
// once (with a warning); each trigger calls a snapshot of the subscribers, so
// that subscribing and unsubscribing during a call is safe; listeners removed
// during the call are skipped, and listeners whose owner is gone are dropped.
// The snapshot is one member reused by every call, so a trigger allocates
// nothing once the event has been used. Main thread only.
#include <algorithm>
#include <cstddef>
#include <memory>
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
        if (!state_) state_ = std::make_shared<State>();
        if (!state_->Holds(listener)) {
            state_->registeredDelegates.push_back(listener);
        } else if (logMultipleSubscribes) {
            EventsDetail::WarnAlreadySubscribed();
        }
    }

    void Unsubscribe(const Delegate& listener) {
        if (state_) state_->Remove(listener);
    }

    void ClearAll() {
        if (state_) state_->registeredDelegates.clear();
    }

protected:
    ~KVTEventBase() = default;

    // False when nobody is subscribed; otherwise refills the snapshot in
    // subscription order.
    bool PrepareForCall() {
        if (!state_ || state_->registeredDelegates.empty()) return false;
        state_->delegatesToCall.assign(state_->registeredDelegates.begin(),
                                       state_->registeredDelegates.end());
        return true;
    }

    // Calls the snapshot. The list and its length are read afresh at every step,
    // because a listener may trigger this event again, which refills the
    // snapshot; the outer call then goes on from its next position. The call
    // holds the subscribers and the snapshot itself, and never touches the event
    // object after the first listener ran: a listener may destroy the event's
    // owner (a dismissed view deleting itself), and the rest of the snapshot is
    // still called.
    template <typename... Args>
    void CallSnapshot(const Args&... args) {
        if (!PrepareForCall()) return;
        const std::shared_ptr<State> state = state_;
        for (std::size_t i = 0; i < state->delegatesToCall.size(); ++i) {
            const Delegate& entry = state->delegatesToCall[i];
            if (!entry) {
                EventsDetail::WarnNullDelegate(i);
            } else if (entry.isOwnerGone()) {
                EventsDetail::WarnOwnerGone();
                state->Remove(entry);
            } else if (state->Holds(entry)) {
                // Called through a copy: the listener may refill the snapshot
                // (or drop its own last reference) while it runs.
                const Delegate call = entry;
                call(args...);
            }
        }
    }

    bool Holds(const Delegate& listener) const { return state_ && state_->Holds(listener); }

    bool logMultipleSubscribes = true;

private:
    // The subscribers, kept in subscription order, and the reused snapshot of
    // one call. Shared with a running call, which keeps it alive.
    struct State {
        std::vector<Delegate> registeredDelegates;
        std::vector<Delegate> delegatesToCall;

        bool Holds(const Delegate& listener) const {
            return std::find(registeredDelegates.begin(), registeredDelegates.end(), listener) !=
                   registeredDelegates.end();
        }
        void Remove(const Delegate& listener) {
            auto it = std::find(registeredDelegates.begin(), registeredDelegates.end(), listener);
            if (it != registeredDelegates.end()) registeredDelegates.erase(it);
        }
    };

    // Made on the first subscription, so an event nobody subscribes to costs
    // one empty reference.
    std::shared_ptr<State> state_;
};

}  // namespace KVT::Common
