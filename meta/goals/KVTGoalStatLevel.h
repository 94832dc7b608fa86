#pragma once
// Reaching a player level some levels above the one the goal was given at.
#include "meta/goals/KVTGoalStatBase.h"

namespace KVT::Goals {

class KVTGoalStatLevel : public KVTGoalStatKind<KVTGoalStatLevel> {
public:
    static constexpr std::string_view LEVEL_GOAL_KEY = "LEVEL GOAL";

    void DetermineDynamicGoalInfo() override;
    bool IsAchieved() const override;
    std::int32_t progressMaxVal() const override { return 1; }
    std::int32_t progressCurVal() const override { return IsAchieved() ? 1 : 0; }
    void GetDescriptionFormatParams(std::vector<std::string>& list) const override;
    std::string GetBackingLogicalOpName() const override { return "Level"; }
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;

    std::int32_t numberOfLevelsToEarn = 0;
    std::int32_t levelGoal = 1;

    // The player's level (0 without an initialised progression manager).
    static std::int32_t PlayerLevel();
};

}  // namespace KVT::Goals
