#pragma once
// A goal that mirrors one achievement of the platform's game service: its
// stats measure the player's games like any goal's, and the platform's
// achievement manager reports its progress after every game event. Once its
// target is reached it reports the maximum and is no longer evaluated.
#include <functional>
#include <optional>
#include <string>

#include "meta/goals/KVTGoalBase.h"
#include "meta/goals/KVTSocialAchievementDefinition.h"

namespace KVT::Social {

class KVTSocialAchievement : public Goals::KVTGoalKind<KVTSocialAchievement, Goals::KVTGoalBase> {
public:
    static constexpr std::string_view ACHIEVED_KEY = "IsAchieved";
    // The service's achievement id of a goal id (the manager's scheme).
    using IdScheme = std::function<std::string(const std::string& goalId)>;

    KVTSocialAchievement() = default;
    KVTSocialAchievement(const KVTSocialAchievement& other);

    // Picks the first progress stat; with one, sets the service definition
    // (id from the scheme, target the maximum progress). False without one.
    bool Initialize(const IdScheme& idFor);
    std::int32_t GetProgressCurValue(bool alwaysReturnCurValue = false) const override;
    std::int32_t GetProgressMaxValue() const override;
    bool HasActiveProgress() const override;
    bool ShouldEvaluateGoalForState() const override;
    void SetGoalStateAchieved() override { isAchieved = true; }
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;

    // Achieved once the progress reaches the maximum (only a reset clears it).
    bool CheckAchievedStatus() const;
    // Adds a difference merged from the cloud (never negative).
    void CatchUpToExternalProgress(std::int32_t difference);
    void ResetAchievementProgress();
    const KVTSocialAchievementDefinition& achievementDefinition() const { return definition_; }

    mutable bool isAchieved = false;

private:
    Goals::KVTGoalStatBase* progressStat_ = nullptr;
    KVTSocialAchievementDefinition definition_{"", 0};
};

}  // namespace KVT::Social
