/*
 * Judges whether a win finishes the puzzle in progress, using the puzzle manager's live state and
 * storing nothing.
 */
#include "meta/goals/KVTGoalStatCompletePuzzle.h"

#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIPuzzleManager.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace KVT::Goals {

bool KVTGoalStatCompletePuzzle::NextPieceCompletesPuzzle() {
    const auto* puzzles = Common::KVTIPuzzleManager::instance();
    const auto* game = Common::KVTGameManagerBase::instance();
    if (puzzles == nullptr || game == nullptr || !game->PuzzleFeaturesEnabled()) return false;
    const auto progress = puzzles->GetPuzzleProgress();
    if (!progress || !puzzles->CanAwardNewPieceNow()) return false;
    // With 9 pieces, 7 completed gives 9 and passes; 6 gives 8 and fails.
    return progress->completedPieces + 2 >= progress->numPieces;
}

bool KVTGoalStatCompletePuzzle::EvaluateGameWin(const KVTIGoalGameLogic* logic) {
    const auto deal = logic != nullptr ? logic->CurrentDeal() : std::nullopt;
    // Without a deal, or on a daily one, the inherited Evaluate answers false, as this class does
    // not override IsAchieved.
    if (!deal || deal->type == Common::KVTDealBase::Type::Daily) return Evaluate(logic);
    return NextPieceCompletesPuzzle();
}

}  // namespace KVT::Goals
