#include "events/sagamap/KVTSagaMapBlocker.h"

#include "foundations/time/KVTDateTime.h"

namespace KVT::SagaMap {

void KVTSagaMapBlocker::ConfigureBlocker(std::function<void()> onBlockerTimerFinished,
                                         Clock clock) {
    ResetBlocker();
    onZero_ = std::move(onBlockerTimerFinished);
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
    countdowns_.Start(disappearClipLength, [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        ResetBlocker();
    });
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
    if (remaining <= 0.0 && latch_.ShouldFire(unblockTime_, now) && onZero_) onZero_();
}

void KVTSagaMapBlocker::Update(float seconds) {
    if (scaleTween_.running) scale_ = scaleTween_.Step(seconds);
    countdowns_.Advance(seconds);
}

}  // namespace KVT::SagaMap
