#pragma once
// The player's lifetime achievements: built from the library, unlocked by
// level, fed the game's events, claimed for XP, counted, saved, merged from
// the cloud, announced by a toast and recalled by a reminder. The card
// game's goals manager drives every step.
//
// Files: TBXAchievementsManager.cpp (events, claims, sort, reminder, toast),
// TBXAchievementsManagerStorage.cpp (load, save, merge, reset).
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/events/KVTEvent.h"
#include "game/base/services/KVTNotification.h"
#include "game/base/services/KVTPlayerData.h"
#include "game/base/services/KVTProgressionDelta.h"
#include "meta/achievements/TBXAchievementsLibrary.h"

namespace KVT::Goals {
class KVTIGoalGameLogic;
}

namespace TBX::Achievements {

class TBXAchievementsManager
    : public KVT::Common::KVTSingletonManagerBehaviour<TBXAchievementsManager>,
      public KVT::Common::KVTICloudSaveableAccountResettable {
public:
    static constexpr std::int32_t NUM_CLOSEST_ACHIEVEMENTS = 3;
    static constexpr std::string_view CURRENT_ACHIEVEMENTS_ID_FORMAT =
        "KVTAchievementsManager.CurrentAchievements.Id{0}.";
    static constexpr std::string_view TOTAL_ACHIEVEMENTS_CLAIMED_OVER_LIFETIME_KEY =
        "totalLifetimeAchievements";
    static constexpr std::string_view TOTAL_ACHIEVEMENTS_COMPLETED_OVER_LIFETIME_KEY =
        "totaLifetimeAchievementsCompleted";
    static constexpr std::string_view TOTAL_ACHIEVEMENTS_REWARD_AMOUNT_OVER_LIFETIME =
        "totalLifetimeAchievementsReward";

    explicit TBXAchievementsManager(std::shared_ptr<TBXAchievementsLibrary> library);
    ~TBXAchievementsManager() override;

    // This manager exists, goals are on and the goals manager has lifetime
    // achievements available.
    static bool IsAchievementsEnabled();

    void DoFirstUpdate() override;
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) override;
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                               KVT::Common::KVTIStorageReader& previousData) override;
    void ResetPlayerAccountData() override;

    // Game events, with the game in play (none: no state-based steps).
    void EvaluateAchievements(const KVT::Goals::KVTIGoalGameLogic* logic);
    void MoveRecorded(const KVT::Goals::KVTIGoalGameLogic* logic);
    void MovePerformed(const KVT::Goals::KVTIGoalGameLogic* logic);
    void GameDealt();
    void GameWon(const KVT::Goals::KVTIGoalGameLogic* logic);
    void ProcessGameWonOnAllAchievements(const KVT::Goals::KVTIGoalGameLogic* logic);
    void GameLost(const KVT::Goals::KVTIGoalGameLogic* logic, bool isReplayingSameDeal);

    std::int32_t GetNumberOfUnclaimedAchievements() const;
    void UpdateLockedStatusOnAchievements();
    void PopulatePlayerData(KVT::Common::KVTPlayerData* data) const;
    const std::shared_ptr<TBXAchievementsLibrary>& achievementsLibrary() const { return library_; }
    std::vector<TBXAchievement*> GetActiveAchievements() const;
    void RunOnCurrentAchievements(const std::function<void(TBXAchievement&)>& action);
    std::vector<TBXAchievement*> SortAchievements(bool sortBackwards) const;
    // A strict weak order: state, then priority, progress, share in whole
    // percent, target (only where a share has begun) and goal id. -1 when a
    // goes before b, 1 when after, 0 when either is missing or they tie.
    static int CompareAchievementsForSorting(const TBXAchievement* a, const TBXAchievement* b);
    static bool SortsBefore(const TBXAchievement& a, const TBXAchievement& b) {
        return CompareAchievementsForSorting(&a, &b) < 0;
    }
    std::int32_t GetNumberTopAchievementsAlmostCompleted(float share) const;

    bool TryClaimAchievement(std::int32_t goalId, std::uint32_t& xp);
    void ClaimAchievement(TBXAchievement& achievement, std::uint32_t& xp,
                          bool wasClaimedFromClaimAllButton);
    void TryClaimAllAchievements(std::uint32_t& xp);
    void DequeueAllAchievementProgressionDeltas();

    void AddAchievementNotifications(std::vector<KVT::Common::KVTNotification>& list) const;
    void ShowAchievementsToast();
    // The next reminder time: today at notificationHour while before it,
    // else tomorrow at that hour; the reminder fires three days later.
    KVT::System::DateTime GetNextRefreshDate() const;

    std::int32_t notificationHour = 20;
    std::int32_t totalNumberAchievementsClaimedOverLifetime = 0;
    std::int32_t totalNumberAchievementsCompletedOverLifetime = 0;
    std::int32_t totalAchievementRewardAmountOverLifetime = 0;
    KVT::Common::KVTEvent<TBXAchievement*> onAchievementWasAchieved;
    std::list<KVT::Common::KVTProgressionDelta> achievementsProgressionDeltas;
    bool isAchievementToastQueued = false;
    // The goals button's badge refresh (the UI manager's), given by the game.
    std::function<void()> updateGoalsButtonBadge;

    // A runtime achievement's state changed: one now Achieved is announced
    // through onAchievementWasAchieved.
    void HandleAchievementStateChanged(KVT::Goals::KVTGoalBase* goal);
    // An achievement was achieved: the goals button's badge is refreshed
    // while achievements are enabled.
    void HandleAchievementAchieved(TBXAchievement* achievement);

private:
    std::unique_ptr<TBXAchievement> NewAchievement(int index);
    void Subscribe(TBXAchievement& achievement);
    static std::string KeyPrefix(const TBXAchievement& achievement);
    void RebuildFromLibrary();

    std::shared_ptr<TBXAchievementsLibrary> library_;
    std::vector<std::unique_ptr<TBXAchievement>> currentAchievements;
    bool subscribedToAchieved_ = false;
};

}  // namespace TBX::Achievements
