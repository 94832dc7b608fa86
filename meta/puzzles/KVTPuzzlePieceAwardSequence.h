#pragma once
// The end-of-game step of a puzzle-piece award: the puzzle view plays the
// award and ends the step; the queue can neither skip nor cancel it.
#include <functional>

#include "game/base/services/KVTPuzzleUpdateResult.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Common {

class KVTIPuzzleProgressView;

class KVTPuzzlePieceAwardSequence : public KVTTimedSequence {
public:
    // The view is looked up when the step runs (the manager's view).
    using ViewLookup = std::function<KVTIPuzzleProgressView*()>;

    KVTPuzzlePieceAwardSequence(KVTPuzzleUpdateResult result, ViewLookup view);

    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool, bool) override {}
    void SkipSequence() override {}
    float GetDuration() const override;
    void DoUpdate(KVTTimeVals timeVals) override;
    bool PerformTapToSkip() override { return false; }
    void AdvanceAnimation(bool isScreenSizeChange) override;

    KVTPuzzleUpdateResult puzzleUpdateResult;

private:
    ViewLookup view_;
    std::function<void()> endWithoutView_;
};

}  // namespace KVT::Common
