/*
 * Runs a long-press button's hold and timeout countdowns through one timer slot. When the hold
 * ends, the button starts the timeout, which takes over the slot, so Cancel reaches whichever was
 * started last.
 */
#include "ui/controls/buttons/KVTLongPress.h"

#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

namespace {
std::shared_ptr<Timer::KVTCountdownTimer> Countdown(float seconds, std::function<void()> done) {
    auto* timers = Timer::KVTTimerManager::instance();
    // Without a manager the hold never fires; Cancel accepts the null timer.
    if (!timers) {
        Common::KVTLogger::LogError("Long-press button: no timer manager");
        return nullptr;
    }
    return timers->StartCountdownTimer(seconds,
                                       [done = std::move(done)](Timer::KVTTimerBase&) { done(); });
}
}  // namespace

void KVTLongPressTiming::StartHold(float seconds, std::function<void()> fire) {
    timer = Countdown(seconds, std::move(fire));
}

void KVTLongPressTiming::StartTimeout(float seconds, std::function<void()> done) {
    timer = Countdown(seconds, std::move(done));
}

void KVTLongPressTiming::Cancel() {
    if (timer) timer->Stop();
    timer.reset();
}

}  // namespace KVT::UI
