#pragma once
// A card winning animation as a step of the game logic's end-of-game queue:
// the logic configures its steps as KVTIWinningAnimation, the animations
// derive from KVTWinningAnimationBase; this step runs one of them.
#include <memory>
#include <string>

#include "game/base/winning/KVTWinningAnimationBase.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Common {

class KVTWinningAnimationStep : public KVTIWinningAnimation {
public:
    // The animation must not be null.
    KVTWinningAnimationStep(std::shared_ptr<KVTWinningAnimationBase> animation,
                            std::string animationName);

    bool canBeSkipped() const override { return animation_->canBeSkipped(); }
    bool canBeAutoSkipped() const override { return animation_->canBeAutoSkipped(); }
    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override {
        animation_->CancelSequence(performCallback, immediate);
    }
    void SkipSequence() override { animation_->SkipSequence(); }
    float GetDuration() const override { return animation_->GetDuration(); }
    void DoFirstUpdate() override { animation_->DoFirstUpdate(); }
    void DoUpdate(KVTTimeVals timeVals) override { animation_->DoUpdate(timeVals); }
    bool ignoreAnimationDelay() const override { return animation_->ignoreAnimationDelay; }
    void SetTimeLimit(float seconds) override;

    KVTWinningAnimationBase& animation() const { return *animation_; }

private:
    std::shared_ptr<KVTWinningAnimationBase> animation_;
};

}  // namespace KVT::Common
