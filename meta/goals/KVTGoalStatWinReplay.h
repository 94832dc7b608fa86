/*
 * Answers from the deal's replay flag at the moment of the win and saves nothing.
 */
#pragma once
// Winning a replayed deal.
#include "meta/goals/KVTGoalStatBase.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace KVT::Goals {

class KVTGoalStatWinReplay : public KVTGoalStatKind<KVTGoalStatWinReplay> {
public:
    bool EvaluateGameWin(const KVTIGoalGameLogic* logic) override {
        const auto deal = logic != nullptr ? logic->CurrentDeal() : std::nullopt;
        if (!deal) return Evaluate(logic);
        // The flag alone decides here; Evaluate is consulted only when there is no current deal.
        return deal->isDealReplay;
    }
    void LoadMyData(Common::KVTIStorageReader&) override {}
    void SaveMyData(Common::KVTIStorageWriter&) override {}
};

}  // namespace KVT::Goals
