#pragma once
// The end-of-game step of a won deal's jigsaw pieces: it opens the
// piece-earned popup and ends when the popup's collection has finished. It
// cannot be skipped; cancelling or skipping leaves it waiting. So that the
// queue never stalls, it also ends (dismissing the popup) when no active
// event is left or the popup has not finished after TIMEOUT_SECONDS.
#include <functional>
#include <limits>

#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Events::Jigsaw {

class KVTJigsawEarnedAnimationSequence : public Common::KVTTimedSequence {
public:
    static constexpr float TIMEOUT_SECONDS = 60.0f;

    KVTJigsawEarnedAnimationSequence();

    bool canBeSkipped() const override { return false; }
    bool canBeAutoSkipped() const override { return false; }
    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool, bool) override {}
    void SkipSequence() override {}
    float GetDuration() const override { return std::numeric_limits<float>::max(); }
    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    bool PerformTapToSkip() override { return false; }
    // The popup's collect callback: dismisses it and completes the step.
    void HandleCollectPressed();
    bool completed() const { return completed_; }

private:
    void Complete();

    std::function<void()> onSequenceComplete;
    float elapsed_ = 0.0f;
    bool running_ = false;
    bool completed_ = false;
};

}  // namespace KVT::Events::Jigsaw
