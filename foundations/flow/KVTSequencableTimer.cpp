/*
 * A start stores the completion callback and asks the timer manager for a countdown. The
 * countdown's end, or a cancel that asks for it, then calls that callback through a local copy.
 */
#include "foundations/flow/KVTSequencableTimer.h"

#include <stdexcept>
#include <utility>

#include "foundations/flow/SequenceCallbacks.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"

namespace KVT::Sequences {

using Detail::InvokeNullCheck;

KVTSequencableTimer::KVTSequencableTimer(float argDuration, bool argCanBeSkipped,
                                         bool argCanBeAutoSkipped)
    : duration(argDuration),
      onCompleteCallback(std::make_shared<std::function<void()>>()),
      _canBeSkipped(argCanBeSkipped),
      _canBeAutoSkipped(argCanBeAutoSkipped) {}

void KVTSequencableTimer::StartSequence(std::function<void()> argOnComplete) {
    // Checked before anything is stored, so a failed start leaves the previous callback and timer
    // as they were.
    Timer::KVTTimerManager* manager = Timer::KVTTimerManager::instance();
    if (manager == nullptr) throw std::logic_error("No timer manager to run the timed step");
    *onCompleteCallback = std::move(argOnComplete);
    timer =
        manager->StartCountdownTimer(duration, [stored = onCompleteCallback](Timer::KVTTimerBase&) {
            // A copy: onComplete may start this step again, which replaces the stored one.
            const std::function<void()> onComplete = *stored;
            InvokeNullCheck(onComplete);
        });
}

void KVTSequencableTimer::CancelSequence(bool argPerformCallback, bool /*argImmediate*/) {
    // The timer is null until the first start. It is stopped before the callback runs, because the
    // callback may start this step again and the new countdown must keep running.
    if (timer) timer->Stop();
    if (argPerformCallback) {
        const std::function<void()> onComplete = *onCompleteCallback;
        InvokeNullCheck(onComplete);
    }
}

}  // namespace KVT::Sequences
