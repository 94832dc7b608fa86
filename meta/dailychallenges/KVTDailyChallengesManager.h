#pragma once
// The framework's daily challenges: one server-supplied deal per calendar day,
// played from a monthly calendar and rewarded with a crown per completed day
// and a trophy per month. The manager owns the archives, the campaign and the
// prompts, decides which days and months may be played or viewed, fetches and
// caches the deal of a day, schedules the reminder notifications, opens the
// calendar from reminder and deep links, and takes part in cloud merge.
//
// Abstract: a game supplies the deal built from a server answer, the request's
// parameters and the winning-deals base's game-specific operations. The
// screens and flows of the game reach the manager through the hooks below,
// which the game's UI installs; unset hooks do nothing.
//
// Index of this class's files: KVTDailyChallengesManager.cpp (creation, first
// update, availability, the game hooks, badge and labels),
// KVTDailyChallengesManagerDeals.cpp (fetch and cache),
// KVTDailyChallengesManagerNotifications.cpp (reminders and links),
// KVTDailyChallengesManagerStorage.cpp (save, load, cloud, reset),
// KVTDailyChallengesManagerPrompts.cpp (the prompts after games and deals).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/winningdeals/KVTWinningDealsManagerBase.h"
#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTILinkHandler.h"
#include "game/base/services/KVTINotificationProvider.h"
#include "meta/dailychallenges/KVTDailyChallengeCampaign.h"
#include "meta/dailychallenges/KVTDailyChallengeInGameReminder.h"
#include "meta/dailychallenges/KVTDailyChallengeNotificationPrompt.h"
#include "meta/dailychallenges/KVTDailyChallengeRequestInfo.h"
#include "meta/dailychallenges/KVTDailyChallengeStuckPrompt.h"
#include "meta/dailychallenges/KVTDailyChallengeThemeList.h"
#include "meta/dailychallenges/KVTDailyChallengesArchives.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

class KVTGameLogic;

class KVTDailyChallengesManager
    : public WinningDeals::KVTWinningDealsManagerBase<KVTDailyChallengesManager>,
      public KVTIDailyChallengesManager,
      public KVTINotificationProvider,
      public KVTICloudSaveableAccountResettable,
      public KVTILinkHandler {
public:
    using DateTime = System::DateTime;
    using Base = WinningDeals::KVTWinningDealsManagerBase<KVTDailyChallengesManager>;
    // Called with the deal of a requested day, or none when none was obtained.
    using DailyChallengeReceived = std::function<void(DealPtr)>;

    static constexpr std::int32_t NUM_VIEWABLE_MONTHS = 2;
    static constexpr std::int32_t NUM_DAYS_FOR_BADGE_REMINDER = 7;
    static constexpr std::int32_t MAX_BADGE_REMINDERS = 3;
    static constexpr std::array<std::int32_t, 5> NOTIFICATION_DAYS = {1, 2, 3, 7, 30};
    static constexpr double NUM_REPLAYS_FOR_STUCK_PROMPT = 2.0;
    static constexpr std::int32_t NUM_CONSECUTIVE_FAILED_HINTS_FOR_STUCK_PROMPT = 3;
    static constexpr std::int32_t DEFAULT_NOTIFICATION_HOUR = 20;
    static constexpr std::int32_t DEFAULT_NOTIFICATION_MINUTE = 0;
    static constexpr std::string_view NOTIFICATION_FLAG = "isDailyChallengeReminder";
    static constexpr std::string_view LARGE_NOTIFICATION_ANDROID_ICON =
        "icon_calendar_notification_large";
    static constexpr std::string_view CONFIG_RV_FOR_FUTURE_DAILY_CHALLENGE_KEY =
        "rv_for_future_daily_challenge";

    // Storage keys, in the order they are written.
    static constexpr std::string_view HAS_VIEWED_MENU_KEY = "HasViewedDailyChallengeMenu";
    static constexpr std::string_view MENU_LAST_SHOWN_KEY = "DailyChallengeMenuLastShown";
    static constexpr std::string_view CURRENT_DEAL_IS_REPLAY_KEY =
        "DailyChallengeCurrentDealIsReplay";
    static constexpr std::string_view NUM_CONSECUTIVE_FAILED_HINTS_KEY =
        "DailyChallengeNumConsecutiveFailedHints";
    static constexpr std::string_view HAS_SHOWN_STUCK_PROMPT_KEY =
        "DailyChallengeHasShownStuckPromptThisDeal";
    static constexpr std::string_view HAS_VIEWED_FIRST_TROPHY_KEY =
        "DailyChallengeHasViewedFirstTrophy";
    static constexpr std::string_view NEED_NON_JEWELED_PROMPT_KEY =
        "DailyChallengeNeedToSeeNonJeweledPrompt";
    static constexpr std::string_view NEED_PERFECT_PROMPT_KEY =
        "DailyChallengeNeedToSeePerfectPrompt";
    static constexpr std::string_view LAST_DEALT_AT_TIME_KEY = "DailyChallengeLastDealtAtTime";
    static constexpr std::string_view LAST_CALENDAR_VIEW_TIME_KEY =
        "DailyChallengeLastCalendarViewTime";
    static constexpr std::string_view BADGE_REMOVED_COUNT_KEY = "DailyChallengeBadgeRemovedCount";
    static constexpr std::string_view SEEN_CLOUD_PROMPT_JEWELED_KEY =
        "DailyChallengeHasSeenCloudSavePromptForJeweledCrown";
    static constexpr std::string_view SEEN_CLOUD_PROMPT_TROPHY_KEY =
        "DailyChallengeHasSeenCloudSavePromptForTrophy";
    static constexpr std::string_view NOTIFICATIONS_ENABLED_KEY =
        "DailyChallengeNotificationsEnabled";
    static constexpr std::string_view NOTIFICATION_HOUR_KEY = "DailyChallengeNotificationTime_Hour";
    static constexpr std::string_view NOTIFICATION_MINUTE_KEY =
        "DailyChallengeNotificationTime_Minute";
    static constexpr std::string_view NOTIFICATION_SCHEDULED_DATE_KEY =
        "DailyChallengeNotificationScheduledDate";
    static constexpr std::string_view ARCHIVES_PREFIX = "DailyChallengesArchives";
    static constexpr std::string_view NOTIFICATION_PROMPT_PREFIX =
        "DailyChallengeNotificationPrompt";
    static constexpr std::string_view IN_GAME_REMINDER_PREFIX = "DailyChallengeInGameReminder";
    static constexpr std::string_view STUCK_PROMPT_PREFIX = "DailyChallengeStuckPrompt";
    static constexpr std::string_view CAMPAIGN_PREFIX = "DailyChallengeCampaign";

    // The registered manager (the same object as the interface's instance).
    static KVTDailyChallengesManager* instance() {
        return KVTSingletonBehaviour<KVTDailyChallengesManager>::instance();
    }
    ~KVTDailyChallengesManager() override;

    // --- Fields (the Part's data, in declaration order) ---
    bool hasViewedDailyChallengeMenu = false;
    DateTime uiLastShown = DateTime::MinValue();
    bool notificationsEnabled = false;
    std::unique_ptr<KVTDailyChallengeNotificationPrompt> notificationPrompt;
    std::unique_ptr<KVTDailyChallengeInGameReminder> inGameReminder;
    std::unique_ptr<KVTDailyChallengeStuckPrompt> stuckPrompt;
    std::unique_ptr<KVTDailyChallengeCampaign> dailyChallengeCampaign;
    std::int32_t notificationHour = DEFAULT_NOTIFICATION_HOUR;
    std::int32_t notificationMinute = DEFAULT_NOTIFICATION_MINUTE;
    DateTime notificationsScheduledDate = DateTime::MinValue();
    bool currentDailyChallengeIsReplay = false;
    std::int32_t numConsecutiveFailedHints = 0;
    bool hasShownStuckPromptThisDeal = false;
    bool hasViewedFirstTrophy = false;
    bool needsToSeeNonJeweledPrompt = false;
    bool needsToShowNonPerfectPrompt = false;
    bool hasSeenCloudSavePromptForJeweledCrown = false;
    bool hasSeenCloudSavePromptForTrophy = false;
    DateTime lastDailyChallengeDealtAtTime = DateTime::MinValue();
    DateTime lastDailyChallengeCalendarViewTime = DateTime::MinValue();
    KVTDailyChallengeThemeList _themes;
    bool _useSeasonalTrophyIcons = false;
    std::int32_t numTimesBadgeRemoved = 0;
    bool featureIsBadged = false;
    bool defaultRVForFutureDailyChallenges = false;
    DateTime selectedCalendarDate = DateTime::MinValue();
    bool shouldSelectDateFromDeeplink() const {
        return selectedCalendarDate > DateTime::MinValue();
    }

    KVTDailyChallengesArchives& archives() override;
    using KVTIDailyChallengesManager::archives;
    KVTDailyChallengeThemeList& themes() { return _themes; }
    bool useSeasonalTrophyIcons() const { return _useSeasonalTrophyIcons; }

    // --- Hooks the game's UI installs (unset: absent screens) ---
    // Whether the daily-challenges screen is the top-most view, and its date
    // selection with a calendar refresh.
    std::function<bool()> isDailyChallengesScreenOnTop;
    std::function<void(DateTime)> selectDateOnDailyChallengesScreen;
    // Whether a view other than the play menu is on top.
    std::function<bool()> isOtherViewThanPlayMenuOnTop;
    // Whether the UI manager may deep-link to a view now.
    std::function<KVTLinkManager::LinkStatus()> canDeepLinkToView;
    std::function<void()> dismissPlayMenu;
    // Shows the daily-challenges screen; an empty entry point for none.
    std::function<void(std::string_view entryPoint)> showDailyChallengesScreen;
    // Told when reminders were switched off while the screen shows.
    std::function<void(bool enabled)> onNotificationsEnabledStateChanged;
    std::function<void()> showCalendarOrDealDailyChallenge;
    std::function<void(std::int32_t dayOffset)> dealCurrentDailyChallenge;
    std::function<void()> showDailyChallengeCloudSaveReminder;
    // The game manager's install time (local); unset: the minimum date.
    std::function<DateTime()> installTime;

    // --- Lifecycle ---
    void DoFirstUpdate() override;
    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;
    std::int32_t RequestTimeout() const override { return 5; }
    void OnAppResume() override;

    // --- Availability ---
    virtual bool CanPlayFutureDailyChallenges() const;
    bool ShouldShowRVForDate(DateTime challengeDay) const override;
    virtual bool DateIsValidReplay(DateTime date) const;
    bool ShouldShowFutureDCEndGamePopup(const KVTDealBase& currDeal) const override;
    bool CanViewLeaderboardForChallenge(DateTime day, DateTime now) const override;
    virtual bool AreDailyChallengesUnlocked() const { return true; }
    std::int32_t numViewableMonths() const override;
    bool HasUnplayedDailyChallengesAvailable();

    // --- Deals ---
    virtual std::int32_t GetNumDailyChallengeDealTypes() const override { return 1; }
    std::int32_t GetDailyChallengeDealTypeIndex(bool useDealTypeFromCurrentDeal) const override;
    KVTNetworkRequestHandle GetChallengeForDay(DateTime date, DateTime currentTime,
                                               const OnChallengeLoaded& callback) override;
    virtual DealPtr HandleRESTResponseForDay(const KVTRESTResponse& response, DateTime date);
    virtual DealPtr CreateDealFromParserResult(const WinningDeals::KVTWinDealParserResult& result,
                                               DateTime date) = 0;
    virtual std::optional<QueryDictionary> GetDailyChallengeRequestParams(
        const KVTDailyChallengeRequestInfo& info) = 0;
    using Base::RequestWinningDealAsynch;
    virtual KVTRESTRequestHandle RequestWinningDealAsynch(DateTime date,
                                                          DailyChallengeReceived callback);
    std::optional<QueryDictionary> GetRequestParams(
        const WinningDeals::KVTWinningDealRequestInfoBase& info) override;
    DealPtr GetDailyChallengeFromCache(DateTime date) const;
    DealPtr GetDailyChallengeFromCache(DateTime date, std::int32_t dealTypeIndex) const;
    bool CacheContainsDate(DateTime date) const;
    bool CacheContainsDate(DateTime date, std::int32_t dealTypeIndex) const;
    std::vector<DateTime> GetDailyChallengeDatesInCache(std::int32_t dealTypeIndex) const;
    void FillCache() override;
    void ValidateCache();
    bool CheckIfCacheIsValid() const;
    bool ClearInvalidCachedDeals();
    void RemoveDealFromCache(const KVTDealBase& deal) override;
    bool IsChallengeCached(DateTime day) const override { return CacheContainsDate(day); }
    bool IsChallengeInProgress() const;
    bool IsChallengeInProgress(DateTime date) const override;
    bool IsValidReplayDate(DateTime day) const override { return DateIsValidReplay(day); }

    // --- Records ---
    void SetDataForDay(DateTime day, KVTDailyChallengeStatus status, std::int32_t score,
                       std::int32_t time, std::int32_t moves) override;
    void MarkChallengeViewed(DateTime day) override { archives().MarkChallengeViewed(day); }
    void MarkChallengeAttempted(DateTime day) override { archives().MarkChallengeAttempted(day); }
    bool DoesGameSupportPerfectGames() const override { return doesGameSupportPerfectGames(); }
    virtual bool doesGameSupportPerfectGames() const { return false; }

    // --- Game hooks ---
    void OnGameDealt(KVTDealBase& deal, bool isReplay);
    void OnHintRequested();
    void OnAutoHintTriggered();
    virtual void CheckForStuckPrompt(bool autoHint);
    bool AttemptToShowStuckPromptOnDeal();
    bool AttemptToShowStuckPromptOnDeal(const KVTDealBase& deal) override;
    void ResetFailedHintsCounter() { numConsecutiveFailedHints = 0; }
    virtual std::function<void()> OnStuckPromptDismissed() { return {}; }
    DateTime GetLastDailyChallengeDealtAtTime() const override {
        return lastDailyChallengeDealtAtTime;
    }
    void SetCurrentDailyChallengeIsReplay(bool isReplay) override {
        currentDailyChallengeIsReplay = isReplay;
    }
    // The calendar was shown: the reminders are counted from today.
    void OnUIShown() override;
    void ResetCalendarViewedTimer() { lastDailyChallengeCalendarViewTime = ServerNow(); }
    void OnTrophyRoomViewed() override;

    // --- Reminders ---
    DateTime GetNotificationTimeForDate(DateTime date) const;
    void RefreshNotifications() override;
    std::vector<KVTNotification> GetLocalNotificationsToSchedule() override;
    virtual KVTNotification ScheduleNotification(DateTime time, std::int32_t requestCode,
                                                 std::int32_t day);
    bool IsNotificationScheduledForDate(DateTime date) const;
    // The daily challenges badge the app icon with no notification of their own.
    virtual std::optional<KVTNotification> ScheduleIconBadgingNotification(DateTime) {
        return std::nullopt;
    }
    void EnableNotifications(std::function<void(bool)> onRequestProcessed,
                             bool onlyEnableIfPermissionGranted);
    void DisableNotifications();
    void VerifyNotificationsEligibility();
    bool AreNotificationsEnabled() const override { return notificationsEnabled; }

    // --- Links and cloud ---
    KVTLinkManager::LinkStatus AttemptHandleLink(KVTLinkManager::PendingLink& pendingLink,
                                                 KVTLinkManager::HandlingContext context) override;
    // "MM-dd-yyyy" exactly; the minimum date for an empty or unreadable text.
    static DateTime ParseLinkDate(std::string_view value);
    void SaveFreeToGallionCloudData(KVTIStorageWriter& writer) override;
    void MergeNewDataFromCloud(KVTIStorageReader& newDataFromCloud,
                               KVTIStorageReader& prevDataFromCloud) override;
    void ResetPlayerAccountData() override { ResetToFTUE(); }
    void ResetToFTUE();

    // --- Badge and labels ---
    bool ShouldBadgeFeature() const override;
    void MarkFeatureBadged() override { featureIsBadged = true; }
    std::string GetDCType(DateTime selectedDate) const override;

    // --- Texts ---
    virtual std::string GetDailyChallengeNotificationPromptBodyText() const;
    virtual std::string GetDailyChallengeIntroPromptBodyText() const;
    virtual std::string GetDailyChallengeExpirationPromptTitle() const;
    virtual std::string GetDailyChallengeExpirationPromptBodyText() const;
    virtual std::string GetDailyChallengeNonJeweledCrownBodyText() const;

    // --- Prompts ---
    bool AttemptToShowLateCrownPrompt(DateTime challengeDate) override;
    void ShowNonJeweledCrownPrompt();
    bool AttemptToShowNonPerfectCrownPrompt(DateTime challengeDate) override;
    void ShowNonPerfectCrownPrompt();
    bool AttemptToShowDCCloudSavePopup(const KVTDailyChallengeResults& results) override;
    bool AttemptToShowInGameReminder() override;
    bool AttemptToShowNotificationPrompt() override;
    bool AttemptToShowCampaignMessage() override;

    // --- The game in play (through the game manager) ---
    // The game logic, none without a game; the deal it plays, whether a game
    // is in progress, and whether the hint manager found no useful move.
    virtual KVTGameLogic* gameLogic() const;
    virtual const KVTDealBase* currentDeal() const;
    virtual bool IsGameInProgress() const;
    virtual bool HintFoundNoUsefulMove() const;
    // Games ever won, from the game's statistics (0 without a game).
    virtual std::int32_t NumGamesEverWon() const;
    bool IsCurrentDealDailyChallenge() const;

    // The server's time, the app clock without a server-time manager.
    static DateTime ServerNow();
    // A daily-challenge prompt's analytics event (Flurry and TD).
    static void LogPromptEvent(std::string_view name,
                               const Platform::AnalyticsParameters* parameters = nullptr);

protected:
    KVTDailyChallengesManager();

private:
    void CreatePromptsAndCampaign();
    void SubscribeToGame();
    void SetNotificationsEnabled(bool on);
    DealPtr FindCachedDeal(DateTime date, std::int32_t dealTypeIndex) const;

    std::unique_ptr<KVTDailyChallengesArchives> _archives;
    bool registeredAsProvider_ = false;
    // The game's events hold this token's watchers, so an event raised after
    // the manager is gone does nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace KVT::Common
