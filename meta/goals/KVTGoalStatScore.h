/*
 * Feeds the score of a win into the integer stat's pending value, then lets Evaluate give the
 * verdict.
 */
#pragma once
// The won game's score.
#include "meta/goals/KVTGoalStatInt.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace KVT::Goals {

class KVTGoalStatScore : public KVTGoalStatKind<KVTGoalStatScore, KVTGoalStatInt> {
public:
    bool EvaluateGameWin(const KVTIGoalGameLogic* logic) override {
        if (logic != nullptr) {
            // A win without a score leaves the pending value as it was.
            if (auto score = logic->WonScore()) SetPendingValue(*score);
        }
        return Evaluate(logic);
    }
    std::string GetBackingLogicalOpName() const override { return "Score"; }
};

}  // namespace KVT::Goals
