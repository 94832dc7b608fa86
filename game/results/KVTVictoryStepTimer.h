#pragma once
// The real-time countdowns of the victory steps, on the timer manager.
#include <functional>
#include <memory>

#include "foundations/timers/KVTCountdownTimer.h"

namespace KVT::UI {

using KVTStepTimerPtr = std::shared_ptr<Timer::KVTCountdownTimer>;

// Calls onDone once, seconds from now; at once without a timer manager (none
// returned then). The callback must not outlive its step: the step stops
// its timers when it ends or is cancelled.
KVTStepTimerPtr StartStepCountdown(float seconds, std::function<void()> onDone);
// Stops the timer without its callback, and forgets it.
void StopStepCountdown(KVTStepTimerPtr& timer);

}  // namespace KVT::UI
