/*
 * Moves a timer between its states and runs its callback. Start hands a fresh timer to the
 * manager, whose update drives DoUpdate; a subclass that reaches its end calls Complete, which
 * reaches the owner's callback through CallCompleteDelegate.
 */
#include "foundations/timers/KVTTimerBase.h"

#include <stdexcept>
#include <utility>

#include "foundations/timers/KVTTimerManager.h"

namespace KVT::Timer {

KVTTimerBase::KVTTimerBase(float argTargetSeconds, float argStartingTimeSeconds,
                           OnTimerCompleteCallback argOnComplete)
    : _targetTime(argTargetSeconds),
      _time(argStartingTimeSeconds),
      delOnComplete(std::move(argOnComplete)) {}

KVTTimerBase& KVTTimerBase::Start() {
    switch (_currentState) {
        case States::Paused:
            _currentState = States::Running;
            break;
        case States::NotStarted: {
            std::shared_ptr<KVTTimerBase> self = weak_from_this().lock();
            if (!self)
                throw std::logic_error("A timer must be owned by a std::shared_ptr to start");
            KVTTimerManager* manager = KVTTimerManager::instance();
            if (manager == nullptr) throw std::logic_error("No timer manager to start the timer");
            // This only queues: the state stays NotStarted until the manager's next update, and a
            // second Start before then is dropped there as a duplicate.
            manager->StartTimer(std::move(self));
            break;
        }
        case States::Running:
        case States::Stop:
            break;
    }
    return *this;
}

void KVTTimerBase::Resume() {
    if (_currentState == States::Paused) _currentState = States::Running;
}

void KVTTimerBase::StopAndCallCompleteDelegate() {
    _currentState = States::Stop;
    CallCompleteDelegate();
}

void KVTTimerBase::Complete() {
    // Stop is set before the callback, so that a callback which re-arms the timer with NotStarted
    // and Start does not have its state overwritten afterwards.
    _currentState = States::Stop;
    CallCompleteDelegate();
}

void KVTTimerBase::CallCompleteDelegate() {
    // The callback may drop the owner's last reference to this timer; keep it
    // alive until the callback has returned.
    const std::shared_ptr<KVTTimerBase> keepAlive = weak_from_this().lock();
    if (delOnComplete) delOnComplete(*this);
}

}  // namespace KVT::Timer
