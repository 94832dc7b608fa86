#pragma once
// Moves made in the game, undos counted as moves unless switched off.
#include "meta/goals/KVTGoalStatInt.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace KVT::Goals {

class KVTGoalStatMoves : public KVTGoalStatKind<KVTGoalStatMoves, KVTGoalStatInt> {
public:
    bool Evaluate(const KVTIGoalGameLogic* logic) override {
        if (logic != nullptr) {
            SetPendingValue(countUndosAsMoves ? logic->MovesMade()
                                              : logic->TotalMovesMadeNoUndos());
        }
        return IsAchieved();
    }
    // An upper bound on moves can be missed for good during the deal.
    bool CanBeAchievedThisDeal(const KVTIGoalGameLogic*) const override {
        if (backingLogicalOp.logicOp == Op::LessThan ||
            backingLogicalOp.logicOp == Op::LessThanOrEqual) {
            return IsAchieved();
        }
        return true;
    }
    std::string GetBackingLogicalOpName() const override { return "Num Moves"; }
    bool countUndosAsMoves = true;
};

}  // namespace KVT::Goals
