/*
 * Runs the online timers on the app's timer manager and copes with a missing manager or timer, so
 * callers need no checks of their own. They keep the pointer returned at the start and pass it
 * back to stop or measure the countdown.
 */
#include "online/protocol/TBXOnlineNetworkCountdown.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"

namespace TBX::Online::Network {

std::shared_ptr<KVT::Timer::KVTCountdownTimer> StartOnlineCountdown(float seconds,
                                                                    std::function<void()> action) {
    auto* timers = KVT::Timer::KVTTimerManager::instance();
    if (!timers) {
        KVT::Common::KVTLogger::LogError("GAMESERVER: No timer manager to run an online timer.");
        return nullptr;
    }
    return timers->StartCountdownTimer(std::max(0.0f, seconds),
                                       [action = std::move(action)](KVT::Timer::KVTTimerBase&) {
                                           // An empty function would throw when called, so a
                                           // countdown may be started without an action.
                                           if (action) action();
                                       });
}

void StopOnlineCountdown(std::shared_ptr<KVT::Timer::KVTCountdownTimer>& timer) {
    if (timer) timer->Stop();
    // Clears the caller's own pointer, so a second stop does nothing.
    timer.reset();
}

float OnlineCountdownLeftMs(const std::shared_ptr<KVT::Timer::KVTCountdownTimer>& timer) {
    return timer ? timer->time() * 1000.0f : 0.0f;
}

}  // namespace TBX::Online::Network
