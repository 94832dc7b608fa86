#pragma once
// Games won, optionally of one deal type and only once per deal.
#include "meta/goals/KVTCompletedDealSet.h"
#include "meta/goals/KVTGoalStatInt.h"

namespace KVT::Goals {

class KVTGoalStatWinCount : public KVTGoalStatKind<KVTGoalStatWinCount, KVTGoalStatInt> {
public:
    static constexpr std::string_view COMPLETED_DEALS_KEY = "CompletedDeals";

    bool EvaluateGameWin(const KVTIGoalGameLogic* logic) override;
    // A Tutorial deal counts where a Random one is asked for.
    virtual bool IsDealTypeRequirementSatisfied(Common::KVTDealBase::Type dealType) const;
    void ResetGoalStatProgress() override;
    bool GetRequiredDealDescription(Common::KVTDealDescription& description) const override;
    std::string GetGameDealList() const override { return completedDeals.ToText(); }
    std::string GetBackingLogicalOpName() const override { return "Num Game Wins"; }
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;

    bool requireUniqueDeals = false;
    bool requireSpecificDealType = false;
    Common::KVTDealBase::Type requiredDealType = Common::KVTDealBase::Type::Random;
    // Kept as the saved comma text ("completedDealsString").
    KVTCompletedDealSet completedDeals;
};

}  // namespace KVT::Goals
