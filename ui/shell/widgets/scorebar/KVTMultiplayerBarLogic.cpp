/*
 * Keeps the score bar's state and decisions free of scene objects. SetFill chooses between a jump
 * and a tween; for a tween, Update is then fed each frame's time until it returns false, and
 * Finish cuts it short at the target. TryStart and Complete bracket one slide and carry the
 * caller's completion across it.
 */
#include "ui/shell/widgets/scorebar/KVTMultiplayerBarLogic.h"

#include <algorithm>
#include <cmath>

namespace KVT::UI {

bool KVTPlayerBarFill::SetFill(float fill, bool animate) {
    // The target starts at -1, so a first fill of 0 still counts as new.
    if (std::fabs(fill - target_) <= std::numeric_limits<float>::denorm_min()) return false;
    animating_ = false;  // stopped where it stands, without its completion
    target_ = fill;
    if (!animate) {
        amount_ = fill;
        previous_ = fill;
        return true;
    }
    previous_ = amount_;
    elapsed_ = 0.0f;
    animating_ = true;
    return true;
}

bool KVTPlayerBarFill::Update(float deltaSeconds) {
    if (!animating_) return false;
    elapsed_ += deltaSeconds;
    const float t = std::min(1.0f, elapsed_ / FILL_TWEEN_DURATION);
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // QuadOut
    // Going from 0.2 to 0.6, at 0.15 s t is 0.5, eased is 0.75 and the amount is 0.5.
    amount_ = previous_ + (target_ - previous_) * eased;
    if (t >= 1.0f) {
        amount_ = target_;
        animating_ = false;
    }
    return animating_;
}

void KVTPlayerBarFill::Finish() {
    if (!animating_) return;
    amount_ = target_;
    animating_ = false;
}

KVTBarHeights LeadHeights(std::int64_t firstScore, std::int64_t secondScore, int winningOffset,
                          int losingOffset) {
    if (firstScore > secondScore) return {winningOffset, losingOffset};
    if (firstScore < secondScore) return {losingOffset, winningOffset};
    return {0, 0};
}

bool KVTSlideGate::TryStart(std::function<void()> onCompletion) {
    if (running_) {
        if (onCompletion) onCompletion();
        return false;
    }
    running_ = true;
    onCompletion_ = std::move(onCompletion);
    return true;
}

void KVTSlideGate::Complete() {
    if (!running_) return;
    running_ = false;
    // Moved out and cleared before the call, so the completion may itself start the next slide.
    auto done = std::move(onCompletion_);
    onCompletion_ = nullptr;
    if (done) done();
}

}  // namespace KVT::UI
