#pragma once
// A one-shot countdown on the app's timer manager for the online timers; none
// (with an error line) when the app has no timer manager.
#include <functional>
#include <memory>

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace TBX::Online::Network {

// Counts max(0, seconds) and then calls the action.
std::shared_ptr<KVT::Timer::KVTCountdownTimer> StartOnlineCountdown(float seconds,
                                                                    std::function<void()> action);
// Stops the timer without calling its action, and drops it.
void StopOnlineCountdown(std::shared_ptr<KVT::Timer::KVTCountdownTimer>& timer);
// What a running countdown has left, in milliseconds; 0 for none.
float OnlineCountdownLeftMs(const std::shared_ptr<KVT::Timer::KVTCountdownTimer>& timer);

}  // namespace TBX::Online::Network
