#pragma once
// The cans-earned step of the end-of-game sequence: shows the cans-earned
// screen and completes when the player collects; it cannot be skipped and
// lasts until then.
#include <functional>
#include <limits>

#include "foundations/flow/KVTIWinningSequence.h"

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenEarnedAnimationSequence : public Common::KVTIWinningSequence {
public:
    bool canBeSkipped() const override { return false; }
    bool canBeAutoSkipped() const override { return false; }
    void StartSequence(std::function<void()> argOnComplete) override;
    void CancelSequence(bool, bool) override {}
    void SkipSequence() override {}
    float GetDuration() const override { return std::numeric_limits<float>::max(); }
    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}
    // The screen's collect: the screen goes, then the step completes.
    void HandleCollectPressed();

private:
    void OnAnimationComplete();
    std::function<void()> onSequenceComplete;
};

}  // namespace KVT::Events::RoyalGarden
