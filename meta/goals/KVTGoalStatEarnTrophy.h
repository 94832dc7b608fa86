#pragma once
// Winning the daily challenge whose crown earns this month's trophy of a kind.
#include "game/base/services/KVTDailyChallengeTrophyType.h"
#include "meta/goals/KVTGoalStatBase.h"

namespace KVT::Goals {

class KVTGoalStatEarnTrophy : public KVTGoalStatKind<KVTGoalStatEarnTrophy> {
public:
    bool EvaluateGameWin(const KVTIGoalGameLogic* logic) override;
    // This month has a playable day left and its crown would be the one the
    // trophy needs.
    bool RequirementsForAllowingGoalMet() override;
    bool GetRequiredDealDescription(Common::KVTDealDescription& description) const override;
    void GetDescriptionFormatParams(std::vector<std::string>& list) const override;
    std::string GetBackingLogicalOpName() const override { return "Trophy to Earn"; }
    void LoadMyData(Common::KVTIStorageReader&) override {}
    void SaveMyData(Common::KVTIStorageWriter&) override {}

    Common::KVTDailyChallengeTrophyType trophyToEarn = Common::KVTDailyChallengeTrophyType::None;
};

}  // namespace KVT::Goals
