/*
 * Runs the barrier's countdown and its two animations. ConfigureBlocker comes first, since it
 * supplies the clock that UpdateTimer reads; OnSegmentUpdated then activates the blocker on a node
 * and SetUnblockTime shows the countdown. UpdateTimer handles the wall-clock time, while Update
 * advances the appear and break animations by frame seconds.
 */
#include "events/sagamap/KVTSagaMapBlocker.h"

#include <algorithm>
#include <exception>

#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::SagaMap {

void KVTSagaMapBlocker::ConfigureBlocker(std::function<void()> onBlockerTimerFinished,
                                         Clock clock) {
    ResetBlocker();
    onBlockerTimerReachedZero = std::move(onBlockerTimerFinished);
    clock_ = clock ? std::move(clock) : Clock([] { return Common::KVTDateTime::Now(); });
    // Stays inactive until OnSegmentUpdated supplies a node, so the countdown cannot fire before
    // the blocker has a place.
    active_ = false;
}

void KVTSagaMapBlocker::ResetBlocker() {
    // The break clip's first frame is the intact look.
    if (blockerDisappearAnimationClip)
        breakTween_.Pose(blockerAnimation.Get(), blockerDisappearAnimationClip, 0.0f);
    ShowTimerContainer(false);
}

void KVTSagaMapBlocker::ShowTimerContainer(bool show) {
    ShowPart(timerObjectContainer, timerContainerShown_, show);
}

void KVTSagaMapBlocker::SetUnblockTime(System::DateTime time) {
    unblockTime_ = time;
    ShowTimerContainer(true);
}

void KVTSagaMapBlocker::OnSegmentUpdated(const std::optional<KVTSagaMapNodeSpot>& node) {
    active_ = node.has_value();
    // Without a node the last position is kept.
    if (node) position_ = node->position;
}

void KVTSagaMapBlocker::PlayUnblockAnimation(std::function<void()> onComplete) {
    ShowTimerContainer(false);
    if (playAudioHook) playAudioHook("sagaMapBlockerBreak");
    if (!blockerDisappearAnimationClip) {
        // With no clip the completion runs at once, and the blocker is not reset beyond its hidden
        // countdown.
        if (onComplete) onComplete();
        return;
    }
    breakTween_.Play(blockerAnimation.Get(), blockerDisappearAnimationClip, false,
                     [this, onComplete = std::move(onComplete)] {
                         // Back to the intact look before the owner goes on, so
                         // that a new unblock time it sets keeps its countdown.
                         ResetBlocker();
                         if (onComplete) onComplete();
                     });
}

float KVTSagaMapBlocker::breakProgress() const {
    const float length =
        blockerDisappearAnimationClip ? blockerDisappearAnimationClip->Length() : 0.0f;
    // The length check also guards the division. A 2 second clip at 0.5 seconds gives 0.25.
    if (!broken() || length <= 0.0f) return 0.0f;
    return std::clamp(breakTween_.time() / length, 0.0f, 1.0f);
}

void KVTSagaMapBlocker::PlayBlockAnimation(std::function<void()> onComplete) {
    scale_ = 0.0f;
    scaleTween_.Run(0.0f, blockerScale, blockAnimationDuration, std::move(onComplete));
}

void KVTSagaMapBlocker::UpdateTimer() {
    if (!active_ || !timerContainerShown_) return;
    const System::DateTime now = clock_();
    // Seconds left, negative once the time has passed.
    const double remaining =
        static_cast<double>(unblockTime_.Ticks() - now.Ticks()) / System::TimeSpan::TicksPerSecond;
    // AppendCountdown adds to the string, so last frame's text has to go first.
    timerText_.clear();
    AppendCountdown(remaining, timerText_);
    // Remaining stays at or below zero on later frames; the latch keeps the callback from firing
    // again for the same unblock time.
    if (remaining <= 0.0 && latch_.ShouldFire(unblockTime_, now) && onBlockerTimerReachedZero) {
        // The owner's unblock runs inside the frame; a throw in it must not
        // end the frame loop.
        try {
            onBlockerTimerReachedZero();
        } catch (const std::exception& e) {
            Common::KVTLogger::LogException(e);
        }
    }
}

void KVTSagaMapBlocker::Update(float seconds) {
    if (scaleTween_.running) {
        // Copied before Step, because Step may run the completion, which can start a new run and
        // overwrite these fields. The copies keep this frame's value that of the run just
        // advanced.
        const float from = scaleTween_.from, to = scaleTween_.to;
        const float duration = scaleTween_.duration;
        const float elapsed = scaleTween_.elapsed + seconds;
        scale_ = scaleTween_.Step(seconds);
        const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
        // Replaces Step's linear value with the eased one. At 0.15 of 0.3 seconds t is 0.5, and
        // the easing decides how much of the way that is.
        scale_ = from + (to - from) * UI::KVTTweenerBase::EaseValue(blockAnimationEasing, t);
    }
    breakTween_.Advance(blockerAnimation.Get(), seconds);
}

}  // namespace KVT::SagaMap
