#pragma once
// The social manager that keeps goal-based achievements: working copies of
// the achievement templates, saved under
// "KVTSocialAchievementManager.SocialAchievements.Id{0}." (the goal id), told
// of the game's events by the goals managers and pushing their whole
// progress to the service after each one.
#include <memory>
#include <string>
#include <vector>

#include "foundations/core/KVTICloudSaveable.h"
#include "meta/goals/KVTISocialAchievementGoals.h"
#include "meta/goals/KVTSocialAchievement.h"
#include "ui/menus/social/KVTSocialManager.h"

namespace KVT::Common {
class KVTIGameLogicBase;
}

namespace KVT::Social {

class KVTSocialAchievementManager : public KVTSocialManager,
                                    public Common::KVTICloudSaveable,
                                    public Goals::KVTISocialAchievementGoals {
public:
    static constexpr const char* CURRENT_ACHIEVEMENTS_ID_FORMAT =
        "KVTSocialAchievementManager.SocialAchievements.Id{0}.";
    // The social singleton when it keeps achievements, and whether there is one.
    // The social singleton; the goals' view of this manager is registered
    // beside it (KVTISocialAchievementGoals::instance).
    using KVTSocialManager::instance;
    static KVTSocialAchievementManager* achievementInstance() {
        return dynamic_cast<KVTSocialAchievementManager*>(KVTSocialManager::instance());
    }
    static bool IsSocialAchievementsEnabled() { return achievementInstance() != nullptr; }
    static std::string AchievementPrefix(std::int32_t goalId);

    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }
    // Each achievement catches up with the larger of its own and the cloud's
    // progress (never beyond its maximum, never backwards).
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                               Common::KVTIStorageReader& previousData) override;

    // The game's events, each followed by a push of all progress; the goals
    // managers forward them (KVTISocialAchievementGoals).
    void EvaluateAchievements() override;
    void MoveRecorded() override;
    void MovePerformed() override;
    void GameDealt() override;
    void GameWon() override;
    void ProcessGameWonOnAllAchievements(Common::KVTIGameLogicBase& logic);
    void ProcessGameWonOnAllAchievements() override { GameWon(); }
    void GameLost(bool isReplayingSameDeal) override;
    void UpdateProgressForAllSocialAchievements();

    // The service's achievement id of a goal.
    virtual std::string GetFormattediOSID(const std::string& goalId) = 0;

    // The templates (scene data) and their working copies in template order.
    std::vector<std::shared_ptr<KVTSocialAchievement>> socialAchievements;
    std::vector<std::unique_ptr<KVTSocialAchievement>> runtimeAchievements;
    // The game logic the achievements evaluate; none: the game manager's.
    Common::KVTIGameLogicBase* gameLogic = nullptr;

protected:
    // A working copy of the template from the goal library (none without one).
    static std::unique_ptr<KVTSocialAchievement> CreateRuntimeCopy(
        const KVTSocialAchievement& achievementTemplate);
    Common::KVTIGameLogicBase* Logic() const;
    // A game in progress that is not being replayed.
    Common::KVTIGameLogicBase* LogicOfPlayedGame() const;
    void EvaluateState(bool triggeredByMove, bool postMovePerformed);
    // The service ids of goal achievements, by this manager's scheme.
    KVTSocialAchievement::IdScheme IdScheme();
};

}  // namespace KVT::Social
