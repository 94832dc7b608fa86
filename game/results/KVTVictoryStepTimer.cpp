/*
 * Puts a victory step's countdown on the timer manager and hands the timer back, since the step
 * needs it to stop the countdown early.
 */
#include "game/results/KVTVictoryStepTimer.h"

#include "foundations/timers/KVTTimerManager.h"

namespace KVT::UI {

KVTStepTimerPtr StartStepCountdown(float seconds, std::function<void()> onDone) {
    auto* manager = Timer::KVTTimerManager::instance();
    if (!manager) {
        if (onDone) onDone();
        return nullptr;
    }
    auto timer = std::make_shared<Timer::KVTCountdownTimer>(
        seconds, [done = std::move(onDone)](Timer::KVTTimerBase&) {
            if (done) done();
        });
    manager->StartTimer(timer);
    return timer;
}

void StopStepCountdown(KVTStepTimerPtr& timer) {
    // An empty pointer is accepted, so stopping twice does no harm.
    if (timer) timer->Stop();
    timer.reset();
}

}  // namespace KVT::UI
