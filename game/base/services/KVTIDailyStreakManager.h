#pragma once
// The daily win streak as the layers below the streak feature see it: the
// game logic logs a won day, asks whether the streak step is due and hands
// over the cloud data; the UI manager asks about the hub, the prompts and the
// no-ads reward. The streak manager registers as the instance; without it
// (or while it is switched off) the streak is skipped.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/time/DateTime.h"
#include "foundations/time/TimeSpan.h"
#include "game/base/services/KVTILogicCloudData.h"

namespace KVT::Common {

class KVTDealBase;
class KVTIWinningSequence;

class KVTIDailyStreakManager : public KVTSingletonBehaviour<KVTIDailyStreakManager>,
                               public KVTILogicCloudData {
public:
    // Where the streak hub was opened from.
    enum class DailyStreakHubEntryPoint : int { Opening = 0, PlayMenu = 1 };

    static bool IsFeatureAvailable() {
        return instance() != nullptr && instance()->IsFeatureEnabled();
    }
    virtual bool IsFeatureEnabled() const = 0;
    virtual bool AttemptToShowDailyStreakNotification() = 0;
    virtual bool ShouldAvoidLoggingStreakForCurrentDeal(const KVTDealBase* deal) const = 0;
    virtual void OnGameDealt() = 0;
    virtual bool IsPerfectWeek() const = 0;
    virtual void LogDailyWinStreak(System::DateTime now, bool awardRewards,
                                   bool refreshNotifications) = 0;
    virtual std::int32_t GetCurrentStreak() const = 0;
    virtual bool HasSeenDailyStreakAnimationsToday() const = 0;
    virtual bool IsActivityLogged(System::DateTime day) const = 0;
    virtual void OnWinningSequencesCompleted() = 0;
    // The streak's step of the end-of-game queue, which the game logic adds
    // on the first game of a day that logs the day.
    virtual std::shared_ptr<KVTIWinningSequence> CreateDailyStreakAnimationSequence() = 0;
    // The time left of the temporary no-ads reward; none while it is not running.
    virtual std::optional<System::TimeSpan> NoAdsRewardRemaining() const = 0;
    // Whether the hub opens at start-up: the feature on, a freeze used
    // yesterday, and the hub not yet shown at start-up today.
    virtual bool ShouldShowDailyStreakHubAtStartup() const = 0;

    // The support link that sets the streak; the manager checks the hash itself.
    virtual void AttemptRestoreStreakFromUrl(const std::string& streak,
                                             const std::string& hash) = 0;

    // Prompts of the streak the UI manager shows and records.
    virtual bool ShouldShowDailyStreakNewFeaturePopup() const = 0;
    virtual void SetShouldShowDailyStreakNewFeaturePopup(bool show) = 0;
    virtual void MarkFreezePromptSeen() = 0;
    virtual void MarkNoAdsPromptSeen() = 0;
    // The day the hub was last tried at start-up.
    virtual void SetLastDayAttemptedShowStreakHubStartup(System::DateTime day) = 0;

    // What the deal analytics read: a freeze award waiting, the highest
    // streak reached and the freezes held.
    virtual bool IsFreezeAwardPending() const = 0;
    virtual std::int32_t GetHighestWinStreak() const = 0;
    virtual std::int32_t GetFreezesAvailable() const = 0;
    // Whether the streak tracker on the XP bar carries its badge.
    virtual bool ShouldShowUITrackerBadge() const = 0;

protected:
    KVTIDailyStreakManager() = default;
};

}  // namespace KVT::Common
