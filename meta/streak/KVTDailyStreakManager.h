#pragma once
// The daily win streak: the local calendar days on which a win was logged,
// the days bridged by freezes, the rewards earned on streak lengths, the
// longest streak, the reminders it offers the notification manager, the
// popups that invite the player to allow them, the stored record with its
// cloud merge, account reset and support restore link, and the schedule read
// from remote configuration. Days are day codes (year * 10000 + month * 100 +
// day) of the app clock's local date; a streak is recomputed from the two day
// sets at every question.
//
// Index: feature gate; days and the streak; freezes and rewards; hub,
// tracker and prompts; start-up and frame; remote configuration; storage,
// cloud and restore; reminders and popups (KVTDailyStreakManagerReminders.cpp).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "game/base/services/KVTINotificationProvider.h"
#include "meta/streak/KVTDailyStreakNotificationData.h"
#include "meta/streak/KVTStreakFreezeInventory.h"
#include "meta/streak/KVTStreakPopUpConfigData.h"
#include "meta/streak/KVTStreakSubscriptionInventory.h"

namespace KVT::UI {
class KVTIDailyStreakUITracker;
}

namespace KVT::DailyStreak {

class KVTDailyStreakManager : public Common::KVTIDailyStreakManager,
                              public Common::KVTSingletonManagerBehaviour<KVTDailyStreakManager>,
                              public Common::KVTINotificationProvider {
public:
    using Common::KVTSingletonManagerBehaviour<KVTDailyStreakManager>::instance;
    using Common::KVTIDailyStreakManager::IsFeatureAvailable;

    enum class RewardType : int { None = 0, Freeze = 1, Subscription = 2 };
    using DailyStreakNotificationTextureType = KVTDailyStreakNotificationTextureType;
    using Common::KVTIDailyStreakManager::DailyStreakHubEntryPoint;

    static constexpr std::int32_t ACTIVITY_DATES_SIZE_LIMIT = 7305;
    static constexpr std::int32_t ACTIVITY_DATES_DAYS_TO_REMOVE_ON_LIMIT = 730;

    // Stored keys.
    static constexpr const char* DAILY_WIN_STREAK_WEEK_DATA_BASE_KEY = "dailyWinStreakWeekData";
    static constexpr const char* LAST_WIN_DATE_KEY = "lastWinDate";
    static constexpr const char* LAST_SEEN_WIN_ANIMATIONS_DATE = "lastSeenWinAnimationsDate";
    static constexpr const char* HIGHEST_WIN_STREAK_KEY = "highestWinStreak";
    static constexpr const char* NEXT_GENERIC_DAILY_STREAK_NOTIFICATION_INDEX_SCHEDULED =
        "nextGenericDailyStreakNotificationIndex";
    static constexpr const char* LAST_GENERIC_DAILY_STREAK_NOTIFICATION_SCHEDULED_DATE =
        "lastGenericDailyStreakNotificationDate";
    static constexpr const char* STREAK_FREEZE_WEEK_DATA_BASE_KEY = "dailyWinStreakFreezeWeekData";
    static constexpr const char* LAST_POPUP_STREAK_SHOWN_KEY = "lastPopupStreakShown";
    static constexpr const char* SEEN_STREAK_NOTIFICATION_POPUPS_KEY =
        "seenStreakNotificationPopUps";
    static constexpr const char* SEEN_GENERIC_DAILY_STREAK_NOTIFICATION_KEY =
        "seenGenericDailyStreakNotification";
    static constexpr const char* SHOW_UI_TRACKER_BADGE = "showUiTrackerBadge";
    static constexpr const char* SEEN_FREEZE_PROMPT = "seenFreezePrompt";
    static constexpr const char* SEEN_NO_ADS_PROMPT = "seenNoAdsPrompt";
    static constexpr const char* STREAK_SUBSCRIPTION_INVENTORY_PREFIX = "StreakSubscription";
    static constexpr const char* STREAK_FREEZE_INVENTORY_PREFIX = "StreakFreeze";
    static constexpr const char* LAST_DAY_ATTEMPTED_SHOW_STREAK_HUB_KEY =
        "lastDayAttemptedShowStreakHubStartup";
    static constexpr const char* SEEN_DAILY_STREAK_NEW_FEATURE_POPUP_KEY =
        "SeenDailyStreakNewFeaturePopup";
    static constexpr const char* LAST_SAVED_GOLD_TEXTURE_INFO = "lastSavedGoldTextureInfo";
    static constexpr const char* LAST_SAVED_SILVER_TEXTURE_INFO = "lastSavedSilverTextureInfo";

    // Remote keys.
    static constexpr const char* DAILY_STREAK_ENABLED_KEY = "daily_streak_enabled";
    static constexpr const char* REWARD_FREQUENCY_KEY = "daily_streak_reward_frequency";
    static constexpr const char* SUBSCRIPTION_OFFSET_KEY = "daily_streak_subscription_offset";
    static constexpr const char* SUBSCRIPTION_TIME_KEY_PREFIX = "daily_streak_subscription_time_";
    static constexpr const char* FREEZE_REWARD_OFFSET_KEY = "daily_streak_freeze_reward_offset";
    static constexpr const char* FREEZE_UNLOCK_KEY = "daily_streak_freeze_unlock";
    static constexpr const char* FREEZE_CAPACITY_KEY = "daily_streak_freeze_capacity";

    // The configuration setting of the restore link's salt (unset: every
    // restore is refused).
    static constexpr std::string_view RESTORE_MD5_SALT_SETTING = "DailyStreakRestoreMD5Salt";

    // Reminder constants.
    static constexpr int DEFAULT_NOTIFICATION_HOUR = 19;
    static constexpr int DEFAULT_NOTIFICATION_MINUTE = 0;
    static constexpr const char* NOTIFICATIONS_RESOURCE_PATH = "DailyStreak/Notifications";
    static constexpr const char* COLLECTED_PATH = "Collected";
    static constexpr const char* UNCOLLECTED_PATH = "Uncollected";
    static constexpr const char* NUMBER_RESOURCE_PATH = "Numbers/img_notification_number_";
    static constexpr const char* COME_BACK_CHANNEL_ID = "ComeBackNotificationChannelID";

    // The texts of the streak prompt.
    struct PromptTexts {
        std::string title, mainText, enableText, closeText;
    };

    // What the streak reaches of the app above it; each hook may be unset,
    // and an unset hook answers no or does nothing.
    struct Hooks {
        std::function<bool()> isFreshInstall;
        // The game logic: the current game won by some seat, the end-of-game
        // queue running, the current deal a daily deal.
        std::function<bool()> hasGameBeenWon;
        std::function<bool()> isDoingWinningSequence;
        std::function<bool()> isDailyDeal;
        // The UI manager.
        std::function<void(DailyStreakHubEntryPoint)> showDailyStreakHub;
        std::function<bool()> isPlayMenuVisible;
        std::function<bool()> isGameResultsShowing;
        std::function<bool()> isLevelUpViewShowing;
        // The XP bar's streak tracker.
        std::function<void()> updateDailyStreakUITracker;
        std::function<void()> removeUITrackerBadge;
        // Calls back with the remote values' activation (at once when active).
        std::function<void(std::function<void()>)> setOnRemoteConfigManagerInitialized;
        // The reminders: the notification title, the player's level, the
        // app's name, the app's persistent files folder and the built-in
        // pictures folder ("DailyStreak/Notifications/..." lies below it).
        std::function<std::string()> appTitleForNotifications;
        std::function<std::uint32_t()> userLevel;
        std::function<std::string()> appName;
        std::function<std::string()> persistentDataPath;
        std::function<std::string()> resourcesPath;
        // The popups: shows the streak prompt (title, body, enable label,
        // close label, streak, generic, on enable, on close) and answers
        // its dismissal; opens the system's notification settings page.
        std::function<std::function<void()>(const PromptTexts&, std::int32_t streak, bool isGeneric,
                                            std::function<void()> onEnable,
                                            std::function<void()> onClose)>
            showDailyStreakPrompt;
        std::function<void()> openAppNotificationsPage;
        std::function<void(const char* hook)> playAudioHook;
        // The streak's screens: the end-of-game view (shown with its
        // dismissal callback, and dismissed), the XP bar and its tracker,
        // the award message boxes (shown with their dismissal), the HUD, the
        // win-animation collection popup and a save of the preferences.
        std::function<void(std::function<void()>)> showDailyStreakEndGameController;
        std::function<void()> dismissDailyStreakEndGameController;
        std::function<void()> showProgressionUI;
        std::function<void()> hideProgressionUIIfAllowed;
        std::function<UI::KVTIDailyStreakUITracker*()> progressionUITracker;
        std::function<void()> attachBadgeToUITracker;
        std::function<void(std::function<void()>)> showDailyStreakFreezePopup;
        std::function<void(std::function<void()>)> showDailyStreakNoAdsPopup;
        std::function<bool()> isAwardMessageBoxOpen;
        std::function<void()> showHUD;
        std::function<void()> dismissWinAnimationCollectionPopup;
        std::function<void()> savePreferences;
    };

    KVTDailyStreakManager();
    ~KVTDailyStreakManager() override;

    Hooks hooks;

    // --- Feature gate ---
    bool IsFeatureEnabled() const override { return firebaseDailyStreakEnabled; }

    // --- Days and the streak ---
    static std::int32_t ConvertDateToInt(System::DateTime date);
    // None for a code that is no calendar date.
    static std::optional<System::DateTime> ConvertIntToDate(std::int32_t code);
    void LogDailyWinStreak(System::DateTime date, bool awardRewards,
                           bool refreshNotifications) override;
    std::int32_t GetCurrentStreak() const override;
    std::int32_t GetCurrentStreak(System::DateTime dateToCheck) const;
    bool IsActivityLogged(System::DateTime date) const override;
    bool IsDateFrozen(System::DateTime date) const;
    bool IsActivityLoggedOrFrozen(System::DateTime date) const;
    System::DateTime GetDateOfCurrentWeekDay(int dayIndex) const;
    System::DateTime GetDateOfPreviousWeekDay(int dayIndex) const;
    int GetLastStreakDayIndex() const;
    std::int32_t GetDaysSinceLastStreakOrFreeze() const;
    bool IsPerfectWeek() const override;
    bool IsAlmostPerfectWeek() const;
    bool HasSeenDailyStreakAnimationsToday() const override;
    void SetLastSeenWinAnimationsDay();
    void SetLastStreakDay();

    // --- Freezes and rewards ---
    RewardType GetRewardForStreak(std::int32_t streak, float& amount);
    void AwardRewardsForStreak(std::int32_t streak, bool markPending);
    bool TryUseAvailableStreakFreezes();
    bool IsAvailableFreezeDate(System::DateTime date) const;
    virtual bool ShouldShowGiftBoxForStreak(std::int32_t streak);
    virtual bool CanReceiveStreakFreezeRewards() const { return true; }
    virtual bool CanReceiveTemporarySubscriptionRewards() const { return true; }
    bool IsSubscriptionItemActive() const;
    bool ShouldUpdateActiveSubscriptionTimers() const { return IsSubscriptionItemActive(); }
    void CheckForExpiredStreakSubscription();
    void OnGameDealt() override { CheckForExpiredStreakSubscription(); }
    // A KVTDailyStreakAnimationSequence.
    std::shared_ptr<Common::KVTIWinningSequence> CreateDailyStreakAnimationSequence() override;
    void OnWinningSequencesCompleted() override { CheckForExpiredStreakSubscription(); }
    std::optional<System::TimeSpan> NoAdsRewardRemaining() const override;

    // --- Hub, tracker and prompts ---
    bool ShouldShowStreakHubStartup() const;
    bool WasStreakFreezeUsedYesterday() const;
    bool HasSeenStreakHubStartupToday() const;
    void HideUITrackerBadge();
    virtual bool ShouldOverrideOnUITrackerButton() const { return false; }
    virtual bool CallOverrideUITrackerButtonAction() { return false; }
    virtual bool shouldShowDailyStreakEndResultText() const { return false; }
    virtual std::string dailyStreakEndResultText() const { return {}; }
    // The same body over a streak that starts today (its first day, or a
    // restart after a gap), which it does not extend.
    virtual std::string dailyStreakStartedResultText() const { return dailyStreakEndResultText(); }
    // Framework rule: no current deal, or a Multi deal.
    bool ShouldAvoidLoggingStreakForCurrentDeal(const Common::KVTDealBase* deal) const override;

    // --- Start-up and frame ---
    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    bool RegisterNotificationProvider();

    // --- Remote configuration ---
    virtual void ActivateRemoteConfigValues();
    void OnRemoteConfigManagerInitialized();
    virtual bool isInAppDefaultValueDailyStreakEnabled() const { return defaultDailyStreakEnabled; }

    // --- Storage, cloud and restore ---
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override;
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newDataFromCloud,
                               Common::KVTIStorageReader& prevDataFromCloud) override;
    void ResetPlayerAccountData() override;
    void AttemptRestoreStreakFromUrl(const std::string& restoreStreak,
                                     const std::string& restoreHash) override;
    void SetStreakManually(std::int32_t newStreak, std::int32_t oldStreak);
    void SetStreakDatesToYesterday();

    // --- Reminders and popups ---
    std::vector<Common::KVTNotification> GetLocalNotificationsToSchedule() override;
    bool ShouldShowDailyStreakNotifications() const;
    System::DateTime GetNotificationTimeForDay(int day) const;
    std::string PrepareNotificationBadgeImageWithNumber(std::int32_t streak,
                                                        DailyStreakNotificationTextureType type,
                                                        int notificationIndex);
    std::vector<std::string> GetDataForMessageReplacementKeys(
        const std::vector<MessageReplacementKey>& keys, std::int32_t freezesUsed) const;
    Common::KVTNotification CreateNotification(std::int32_t requestCode, System::DateTime fireTime,
                                               const std::string& title, const std::string& body,
                                               const std::string& largeIconPath,
                                               Common::KVTNotificationUserInfo data) const;
    void IncreaseGenericDailyStreakNotificationIndex(const KVTDailyStreakNotificationData& data);
    bool AttemptToShowDailyStreakNotification() override;
    bool PassesStreakNotificationRules(std::int32_t streak) const;
    bool PassesGenericStreakNotificationRules() const;
    void ShowDailyStreakNotificationPopup();
    void ShowGenericDailyStreakNotificationPopup();
    const KVTStreakPopUpConfigData* GetStreakPopUpConfigDataBasedOnStreak(
        std::int32_t streak) const;

    // --- What the UI manager and the analytics of the layers below read ---
    bool ShouldShowDailyStreakHubAtStartup() const override { return ShouldShowStreakHubStartup(); }
    bool ShouldShowDailyStreakNewFeaturePopup() const override {
        return shouldShowDailyStreakNewFeaturePopup;
    }
    void SetShouldShowDailyStreakNewFeaturePopup(bool show) override {
        shouldShowDailyStreakNewFeaturePopup = show;
    }
    void MarkFreezePromptSeen() override { seenFreezePrompt = true; }
    void MarkNoAdsPromptSeen() override { seenNoAdsPrompt = true; }
    void SetLastDayAttemptedShowStreakHubStartup(System::DateTime day) override {
        lastDayAttemptedShowStreakHubStartup = day;
    }
    bool IsFreezeAwardPending() const override { return pendingFreezeAward; }
    bool ShouldShowUITrackerBadge() const override { return showUiTrackerBadge; }
    std::int32_t GetHighestWinStreak() const override { return highestWinStreak; }
    std::int32_t GetFreezesAvailable() const override {
        return streakFreezeInventory ? streakFreezeInventory->freezesAvailable : 0;
    }
    const KVTDailyStreakNotificationData* notificationData() const {
        return _notificationData.get();
    }

    // --- State (fields of the record; the screens read and write them) ---
    std::unordered_set<std::int32_t> activityDates;
    std::unordered_set<std::int32_t> freezeDates;
    System::DateTime lastWinDate = System::DateTime::MinValue();
    System::DateTime lastSeenWinAnimationsDate = System::DateTime::MinValue();
    std::int32_t nextGenericDailyStreakNotificationIndex = 0;
    // Raised by every count of the streak, which a const question may do.
    mutable std::int32_t highestWinStreak = 0;

    // Scene defaults (assets), used when remote values are missing or refused.
    bool defaultDailyStreakEnabled = false;
    bool useDailyChallengeRewardText = true;
    bool firebaseDailyStreakEnabled = false;
    std::int32_t defaultStreakRewardFrequency = 0;
    std::int32_t defaultStreakSubscriptionOffset = 0;
    std::vector<std::int32_t> defaultStreakSubscriptionTimes;
    std::int32_t defaultStreakFreezeOffset = 0;
    std::int32_t defaultStreakFreezeUnlock = 0;
    std::int32_t defaultStreakFreezeCapacity = 0;

    std::shared_ptr<KVTDailyStreakNotificationData> _notificationData;
    System::DateTime lastGenericNextDayScheduled = System::DateTime::MinValue();
    std::string lastSavedGoldTextureInfo;
    std::string lastSavedSilverTextureInfo;
    bool hasViewedStreakHub = false;
    std::vector<KVTStreakPopUpConfigData> dailyStreakPopupConfig;
    bool seenGenericDailyStreakNotification = false;
    std::vector<std::int32_t> seenStreakPopUps;
    std::int32_t lastPopupStreakShown = -1;
    std::unique_ptr<KVTStreakSubscriptionInventory> streakSubscriptionInventory;
    std::unique_ptr<KVTStreakFreezeInventory> streakFreezeInventory;
    System::DateTime lastDayAttemptedShowStreakHubStartup = System::DateTime::MinValue();
    bool shouldShowDailyStreakNewFeaturePopup = true;
    bool seenFreezePrompt = false;
    bool seenNoAdsPrompt = false;
    bool showUiTrackerBadge = false;
    bool pendingFreezeAward = false;
    bool pendingSubscriptionAward = false;
    System::DateTime lastCheckForFreezeUse = System::DateTime::MinValue();
    float checkForUsingFreezeInterval = 2.0f;
    float checkForUsingFreezeTimer = 0.0f;

private:
    void RefreshLocalNotifications() const;
    void LogAnalyticsEvent(std::string_view name) const;
    void TrimActivityDates();
    void OnNotificationPopupEnabledPressed(std::int32_t streak, bool generic,
                                           std::function<void()> dismissPrompt);
    void OnNotificationPopupClosedPressed(std::int32_t streak, bool generic,
                                          std::function<void()> dismissPrompt);
    void ShowNotificationPopup(const std::string& body, std::int32_t streak, bool generic);
    bool providerRegistered_ = false;
};

}  // namespace KVT::DailyStreak
