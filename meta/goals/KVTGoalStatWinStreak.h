#pragma once
// Games won in a row: a loss breaks the streak unless it replays the deal.
#include "meta/goals/KVTCompletedDealSet.h"
#include "meta/goals/KVTGoalStatInt.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace KVT::Goals {

class KVTGoalStatWinStreak : public KVTGoalStatKind<KVTGoalStatWinStreak, KVTGoalStatInt> {
public:
    bool EvaluateGameWin(const KVTIGoalGameLogic* logic) override {
        const auto deal = logic != nullptr ? logic->CurrentDeal() : std::nullopt;
        if (deal && (!requireUniqueDeals || !completedDeals.Contains(deal->encodedOrder))) {
            SetPendingValue(1);
            if (requireUniqueDeals) completedDeals.Add(deal->encodedOrder);
        }
        return Evaluate(logic);
    }
    using KVTGoalStatInt::EvaluateGameLoss;
    bool EvaluateGameLoss(const KVTIGoalGameLogic* logic, bool isReplayingSameDeal) override {
        if (!isReplayingSameDeal) ResetGoalStatProgress();
        return EvaluateGameLoss(logic);
    }
    std::string GetBackingLogicalOpName() const override { return "Win Streak"; }

    bool requireUniqueDeals = false;
    // Not saved and not cleared on reset.
    KVTCompletedDealSet completedDeals;
};

}  // namespace KVT::Goals
