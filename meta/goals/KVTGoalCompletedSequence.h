#pragma once
// The end-of-game step that opens the goals screen so that the goals this
// win awarded animate there; it ends when the player presses done. Leaving
// the screen to play a goal's game cancels the rest of the end of game.
#include <functional>
#include <limits>

#include "foundations/flow/KVTITapToSkip.h"
#include "foundations/flow/KVTIWinningSequence.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Goals {

class KVTGoalsManager;

class KVTGoalCompletedSequence : public Common::KVTIWinningSequence,
                                 public Common::KVTITapToSkip,
                                 public Common::KVTIKindedSequence {
public:
    explicit KVTGoalCompletedSequence(KVTGoalsManager& manager) : manager_(manager) {}

    // Goals on and the goals manager supports the quick skip of its award.
    bool DoesSequenceSupportSimpleGoalsAnimationSkip() const;
    bool canBeSkipped() const override;
    bool canBeAutoSkipped() const override { return false; }
    Common::KVTWinningSequenceKind sequenceKind() const override {
        return Common::KVTWinningSequenceKind::GoalCompleted;
    }
    void StartSequence(std::function<void()> argOnComplete) override;
    void CancelSequence(bool, bool) override {}
    void SkipSequence() override {}
    float GetDuration() const override { return std::numeric_limits<float>::max(); }
    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}
    // Skips what the goals screen's award queue lets be skipped.
    bool PerformTapToSkip() override;

private:
    KVTGoalsManager& manager_;
    std::function<void()> onComplete_;
};

}  // namespace KVT::Goals
