#include "foundations/timers/KVTTimerManager.h"

#include <algorithm>
#include <utility>

#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTCountupTimer.h"
#include "foundations/timers/KVTFrameTimer.h"
#include "foundations/timers/KVTIntervalTimer.h"

namespace KVT::Timer {
namespace {
template <typename List, typename Item>
bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

void KVTTimerManager::StartTimer(std::shared_ptr<KVTTimerBase> argTimerToStart) {
    if (!argTimerToStart || Contains(timersToAdd, argTimerToStart)) return;
    timersToAdd.push_back(std::move(argTimerToStart));
}

std::shared_ptr<KVTCountdownTimer> KVTTimerManager::StartCountdownTimer(
    float argStartingSeconds, OnTimerCompleteCallback argOnComplete) {
    auto timer = std::make_shared<KVTCountdownTimer>(argStartingSeconds, std::move(argOnComplete));
    StartTimer(timer);
    return timer;
}

std::shared_ptr<KVTCountupTimer> KVTTimerManager::StartCountupTimer(
    float argTargetSeconds, OnTimerCompleteCallback argOnComplete) {
    auto timer =
        std::make_shared<KVTCountupTimer>(argTargetSeconds, 0.0f, std::move(argOnComplete));
    StartTimer(timer);
    return timer;
}

std::shared_ptr<KVTIntervalTimer> KVTTimerManager::StartIntervalTimer(
    float argIntervalSeconds, OnTimerCompleteCallback argOnComplete) {
    auto timer = std::make_shared<KVTIntervalTimer>(argIntervalSeconds, std::move(argOnComplete));
    StartTimer(timer);
    return timer;
}

std::shared_ptr<KVTFrameTimer> KVTTimerManager::StartFrameTimer(
    std::int32_t argNumFrames, OnTimerCompleteCallback argOnComplete) {
    auto timer = std::make_shared<KVTFrameTimer>(argNumFrames, std::move(argOnComplete));
    StartTimer(timer);
    return timer;
}

void KVTTimerManager::DoUpdate(Common::KVTTimeVals timeVals) {
    using States = KVTTimerBase::States;

    // Join the timers started since the last update.
    for (auto& timer : timersToAdd) {
        if (!timer || timer->currentState() == States::Stop) continue;
        if (!Contains(_managedTimers, timer)) _managedTimers.push_back(timer);
        if (timer->currentState() == States::NotStarted) timer->SetTimerState(States::Running);
    }
    timersToAdd.clear();

    // Drop the timers found stopped in the last update. One that its owner has
    // re-armed or paused since then is kept: dropping it would leave it Running
    // (or to be resumed) but never advanced again.
    for (const auto& timer : timersToRemove) {
        if (timer->currentState() != States::Stop) continue;
        auto it = std::find(_managedTimers.begin(), _managedTimers.end(), timer);
        if (it != _managedTimers.end()) _managedTimers.erase(it);
    }
    timersToRemove.clear();

    // Advance. The list does not change during this pass (callbacks only queue),
    // and each timer's state is read when its turn comes.
    for (std::size_t i = 0; i < _managedTimers.size(); ++i) {
        const std::shared_ptr<KVTTimerBase>& timer = _managedTimers[i];
        const States state = timer->currentState();
        if (state == States::Running) {
            timer->DoUpdate(timeVals);
        } else if (state == States::Stop) {
            timersToRemove.push_back(timer);
        }
    }
}

}  // namespace KVT::Timer
