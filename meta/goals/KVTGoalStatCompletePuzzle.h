#pragma once
// Winning the game whose puzzle piece completes the puzzle in progress.
#include "meta/goals/KVTGoalStatBase.h"

namespace KVT::Goals {

class KVTGoalStatCompletePuzzle : public KVTGoalStatKind<KVTGoalStatCompletePuzzle> {
public:
    bool EvaluateGameWin(const KVTIGoalGameLogic* logic) override;
    bool RequirementsForAllowingGoalMet() override { return NextPieceCompletesPuzzle(); }
    void LoadMyData(Common::KVTIStorageReader&) override {}
    void SaveMyData(Common::KVTIStorageWriter&) override {}

    // The puzzle manager can award a piece now, puzzle features are on, and
    // the completed pieces + 2 reach the puzzle's piece count (the win's own
    // piece is not yet counted when the goal is evaluated).
    static bool NextPieceCompletesPuzzle();
};

}  // namespace KVT::Goals
