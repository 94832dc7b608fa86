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
    active_ = false;
}

void KVTSagaMapBlocker::ResetBlocker() {
    broken_ = false;  // the break clip sampled at 0: intact
    timerShown_ = false;
}

void KVTSagaMapBlocker::SetUnblockTime(System::DateTime time) {
    unblockTime_ = time;
    timerShown_ = true;
}

void KVTSagaMapBlocker::OnSegmentUpdated(const std::optional<KVTSagaMapNodeSpot>& node) {
    active_ = node.has_value();
    if (node) position_ = node->position;
}

void KVTSagaMapBlocker::PlayUnblockAnimation(std::function<void()> onComplete) {
    timerShown_ = false;
    if (playAudioHook) playAudioHook("sagaMapBlockerBreak");
    if (disappearClipLength <= 0.0f) {
        if (onComplete) onComplete();
        return;
    }
    broken_ = true;
    breakTimer_ =
        countdowns_.Start(disappearClipLength, [this, onComplete = std::move(onComplete)] {
            breakTimer_.reset();
            // Back to the intact look, then the owner goes on.
            ResetBlocker();
            if (!onComplete) return;
            try {
                onComplete();
            } catch (const std::exception& e) {
                Common::KVTLogger::LogError(e.what());
            }
        });
}

float KVTSagaMapBlocker::breakProgress() const {
    if (!broken_ || !breakTimer_ || disappearClipLength <= 0.0f) return 0.0f;
    return std::clamp(1.0f - countdowns_.Remaining(*breakTimer_) / disappearClipLength, 0.0f, 1.0f);
}

void KVTSagaMapBlocker::PlayBlockAnimation(std::function<void()> onComplete) {
    scale_ = 0.0f;
    scaleTween_.Run(0.0f, blockerScale, blockAnimationDuration, std::move(onComplete));
}

void KVTSagaMapBlocker::UpdateTimer() {
    if (!active_ || !timerShown_) return;
    const System::DateTime now = clock_();
    const double remaining =
        static_cast<double>(unblockTime_.Ticks() - now.Ticks()) / System::TimeSpan::TicksPerSecond;
    timerText_.clear();
    AppendCountdown(remaining, timerText_);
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
        const float from = scaleTween_.from, to = scaleTween_.to;
        const float duration = scaleTween_.duration;
        const float elapsed = scaleTween_.elapsed + seconds;
        scale_ = scaleTween_.Step(seconds);
        const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
        scale_ = from + (to - from) * UI::KVTTweenerBase::EaseValue(blockAnimationEasing, t);
    }
    countdowns_.Advance(seconds);
}

}  // namespace KVT::SagaMap
