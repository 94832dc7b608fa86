#pragma once
// What the game, the shell and the other features use of the daily
// challenges: a day's challenge deal, fetched asynchronously, the record of
// each day played and the prompts it offers. The framework's manager registers
// as the instance when a game creates one; without it (this game) every caller
// skips the feature.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTDailyChallengeResults.h"
#include "game/base/services/KVTIDailyChallengesArchives.h"
#include "game/base/services/KVTIWinningDealsManagerBase.h"
#include "game/base/services/KVTNetworkRequestHandle.h"

namespace KVT::Common {

class KVTDealBase;

class KVTIDailyChallengesManager : public KVTSingletonBehaviour<KVTIDailyChallengesManager>,
                                   public virtual KVTIWinningDealsManagerBase {
public:
    // Prompts after a game and at a deal; true when one shows.
    virtual bool AttemptToShowDCCloudSavePopup(const KVTDailyChallengeResults& results) = 0;
    virtual bool AttemptToShowInGameReminder() = 0;
    // Whether the results of the deal offer the future days.
    virtual bool ShouldShowFutureDCEndGamePopup(const KVTDealBase& deal) const = 0;
    // Whether the day's challenge is unlocked by watching a rewarded video.
    virtual bool ShouldShowRVForDate(System::DateTime day) const = 0;
    virtual bool AttemptToShowLateCrownPrompt(System::DateTime day) = 0;
    virtual bool AttemptToShowNonPerfectCrownPrompt(System::DateTime day) = 0;
    virtual bool AttemptToShowNotificationPrompt() = 0;
    // The start-up campaign message, when one is due.
    virtual bool AttemptToShowCampaignMessage() = 0;
    // The app came back to the front.
    virtual void OnAppResume() = 0;
    virtual bool AttemptToShowStuckPromptOnDeal(const KVTDealBase& deal) = 0;
    using OnChallengeLoaded = std::function<void(std::shared_ptr<KVTDealBase>)>;
    // The reply carries no deal when the challenge could not be fetched. The
    // result is the running request, which the caller may cancel (its reply
    // then never comes); it is empty when the reply already came (a cached
    // day) or nothing was sent.
    virtual KVTNetworkRequestHandle GetChallengeForDay(System::DateTime day,
                                                       System::DateTime currentTime,
                                                       const OnChallengeLoaded& reply) = 0;
    virtual void SetDataForDay(System::DateTime day, KVTDailyChallengeStatus status,
                               std::int32_t score, std::int32_t time, std::int32_t moves) = 0;
    virtual void RefreshNotifications() = 0;
    virtual bool IsChallengeInProgress(System::DateTime day) const = 0;
    // A day's challenge without a status becomes viewed.
    virtual void MarkChallengeViewed(System::DateTime day) = 0;
    // A day's challenge that was only viewed (or never opened) becomes attempted.
    virtual void MarkChallengeAttempted(System::DateTime day) = 0;
    virtual void RemoveDealFromCache(const KVTDealBase& deal) = 0;
    virtual void FillCache() = 0;
    virtual KVTIDailyChallengesArchives& archives() = 0;
    // Reading the archives changes nothing the caller can see (counting a
    // day's attempts only gives the day an empty record).
    const KVTIDailyChallengesArchives& archives() const {
        return const_cast<KVTIDailyChallengesManager*>(this)->archives();
    }
    // Restored crowns are perfect ones when the game has perfect games.
    virtual bool DoesGameSupportPerfectGames() const = 0;
    // The length in days of the window of future days that may be played.
    static constexpr std::int32_t numPremiumsDays = 7;
    // The daily deal types (one attempt counter each per day) and the index of
    // the current deal's type (0 when not asked for the current deal).
    virtual std::int32_t GetNumDailyChallengeDealTypes() const { return 1; }
    virtual std::int32_t GetDailyChallengeDealTypeIndex(bool useDealTypeFromCurrentDeal) const {
        (void)useDealTypeFromCurrentDeal;
        return 0;
    }
    // How many months may be played and viewed back from the current one:
    // the campaign's available months, 2 without a campaign.
    virtual std::int32_t numViewableMonths() const { return 2; }
    // Whether the play menu's daily-challenge button wants a badge, and the
    // note that the badge was shown.
    virtual bool ShouldBadgeFeature() const = 0;
    virtual void MarkFeatureBadged() = 0;
    // Whether the leaderboard of that day's challenge may be viewed (past
    // months and future days may not).
    virtual bool CanViewLeaderboardForChallenge(System::DateTime day,
                                                System::DateTime now) const = 0;
    // The calendar and the trophy room tell the manager they were shown.
    virtual void OnUIShown() = 0;
    virtual void OnTrophyRoomViewed() = 0;
    // The calendar's questions: whether the cache holds the day's challenge,
    // whether a completed day may be played again, and the day's kind for
    // analytics.
    virtual bool IsChallengeCached(System::DateTime day) const = 0;
    virtual bool IsValidReplayDate(System::DateTime day) const = 0;
    virtual std::string GetDCType(System::DateTime day) const = 0;
    // Whether the day lies in the window of future days open at `now`: after
    // today and at most numPremiumsDays days ahead.
    static bool IsDateWithinPremiumDateRange(System::DateTime dateToCheck,
                                             System::DateTime currentTime);
    // Whether the month of a day may be shown at `now`: a later month once its
    // first day is in the future-day window, else one of the manager's
    // viewable months back from the current one (2 without a manager).
    static bool CanViewMonth(System::DateTime day, System::DateTime now);
    // Whether the day may be played at `now`: its month may be viewed and the
    // day is today or earlier or in the future-day window.
    static bool CanPlayChallenge(System::DateTime day, System::DateTime now);
    // The day as the player's region writes it ("M/d/yy" in the US).
    static std::string FormatDailyChallengeDateRegionAware(System::DateTime day);

    // When the last challenge was dealt (none: the default date).
    virtual System::DateTime GetLastDailyChallengeDealtAtTime() const = 0;
    // The game logic notes whether the challenge it deals was in progress.
    virtual void SetCurrentDailyChallengeIsReplay(bool isReplay) = 0;
    // Whether the player has the challenge reminders on.
    virtual bool AreNotificationsEnabled() const = 0;

protected:
    KVTIDailyChallengesManager() = default;
};

}  // namespace KVT::Common
