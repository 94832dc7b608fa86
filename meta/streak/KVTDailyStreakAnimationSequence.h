#pragma once
// The daily streak's step of the end-of-game queue: shows the end-of-game
// view through the UI manager and ends when the view's flow calls back.
#include <functional>

#include "foundations/flow/KVTIWinningSequence.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT {

class KVTDailyStreakAnimationSequence : public Common::KVTIWinningSequence,
                                        public Common::KVTIKindedSequence {
public:
    bool canBeSkipped() const override { return true; }
    bool canBeAutoSkipped() const override { return false; }
    void StartSequence(std::function<void()> argOnComplete) override;
    void OnAnimationComplete();
    // Dismisses the view; the kept callback is not run.
    void CancelSequence(bool performCallback, bool immediate) override;
    void SkipSequence() override {}
    float GetDuration() const override;
    void DoUpdate(Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}
    Common::KVTWinningSequenceKind sequenceKind() const override {
        return Common::KVTWinningSequenceKind::DailyStreak;
    }

    std::function<void()> onSequenceComplete;
};

}  // namespace KVT
