/*
 * Passes the sequence calls on to the wrapped animation, and copies onto it the rectangle and the
 * time limit that are set on this step.
 */
#include "game/base/winning/KVTWinningAnimationStep.h"

namespace KVT::Common {

KVTWinningAnimationStep::KVTWinningAnimationStep(std::shared_ptr<KVTWinningAnimationBase> animation,
                                                 std::string animationName)
    : KVTIWinningAnimation(animation->GetDuration()), animation_(std::move(animation)) {
    name = std::move(animationName);
    if (animation_->HasTimeLimit()) timeLimit = animation_->timeLimit;
}

void KVTWinningAnimationStep::StartSequence(std::function<void()> onComplete) {
    // Copied at the start, so a rectangle set after construction still counts.
    animation_->setCenterOnRectParameters(centerOnRectParameters);
    animation_->StartSequence(std::move(onComplete));
}

void KVTWinningAnimationStep::SetTimeLimit(float seconds) {
    KVTIWinningAnimation::SetTimeLimit(seconds);
    animation_->timeLimit = seconds;
}

}  // namespace KVT::Common
