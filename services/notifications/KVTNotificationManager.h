#pragma once
// The manager through which every feature gets local notifications onto the
// device. Features register as providers; a refresh cancels every kind, asks
// every provider in order, schedules what they give through the local
// notification service and adds three come-back reminders timed by the ad
// params. It also owns the permission flow (the system prompt and a message
// box leading to it), a small history of what was scheduled and the hook
// through which a smart scheduler could choose what is scheduled when.
// Abstract: the game's manager installs its service.
//
// Index: constants and request-code tables; the scene values; the
// forwarders to the service; scheduling and the refresh; the permission
// prompts; the lifecycle and saving.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISingletonManager.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "services/notifications/KVTLocalNotificationServiceBase.h"

namespace KVT::Common {

class KVTNotificationReceivedHistoryArchive;
class KVTSmartNotificationScheduler;
struct KVTSmartNotificationSystemConfiguration;

class KVTNotificationManager : public KVTINotificationManager, public KVTISingletonManager {
public:
    using KVTRequestCodes = Common::KVTRequestCodes;
    using StartParameters = std::map<std::string, std::string, std::less<>>;
    using R = KVTRequestCodes;

    // --- Constants and request-code tables ---
    static constexpr std::array dailyChallengeRequestCodes{R::DailyChallenge, R::DailyChallenge_2,
                                                           R::DailyChallenge_3, R::DailyChallenge_4,
                                                           R::DailyChallenge_5};
    static constexpr std::array comeBackRequestCodes{R::ComeBack_1, R::ComeBack_2, R::ComeBack_3};
    static constexpr std::array newGoalsRequestCodes{R::NewGoals, R::RetentionTwoDays,
                                                     R::RetentionThreeDays, R::RetentionSevenDays,
                                                     R::RetentionThirtyDays};
    static constexpr std::array newPuzzlePieceRequestCodes{
        R::PuzzlePiece, R::PuzzlePiece_2, R::PuzzlePiece_3, R::PuzzlePiece_4, R::PuzzlePiece_5};
    static constexpr std::array specialEventRequestCodes{R::SpecialEvents};
    static constexpr std::array achievementsRequestCodes{R::AlmostCompletedAchievements};
    static constexpr std::array brainTrainEventRequestCodes{R::BrainTrainEvent};

    static constexpr const char* NOTIFICATION_CHANNEL_ID_DAILY_CHALLENGE =
        "DailyNotificationChannelID";
    static constexpr const char* NOTIFICATION_CHANNEL_ID_COME_BACK =
        "ComeBackNotificationChannelID";
    static constexpr const char* NOTIFICATION_CHANNEL_ID_NEW_GOALS =
        "NewGoalsNotificationChannelID";
    static constexpr const char* NOTIFICATION_CHANNEL_ID_PUZZLE_PIECE =
        "PuzzlePieceNotificationChannelID";
    static constexpr const char* NOTIFICATION_CHANNEL_ID_SPECIAL_EVENTS =
        "SpecialEventsNotificationChannelID";
    static constexpr const char* NOTIFICATION_CHANNEL_ID_CHAMPIONS =
        "ChampionsNotificationChannelID";
    static constexpr const char* NOTIFICATION_CHANNEL_ID_BRAIN_TRAIN_EVENT =
        "BrainTrainingEventNotificationChannelID";
    static constexpr const char* NOTIFICATION_CHANNEL_ID_DAILY_STREAK =
        "ComeBackNotificationChannelID";
    static constexpr const char* COMEBACK_NOTIFICATION_DAY_ID_FIELD = "comeBackNotificationDay";
    static constexpr const char* AD_PARAMS_COME_BACK_NOTIFICATIONS_ENABLED_KEY =
        "ComeBackNotificationsEnabled";
    static constexpr const char* AD_PARAMS_COME_BACK_NOTIFICATIONS_DAY_1_KEY =
        "ComeBackNotificationsDay1";
    static constexpr const char* AD_PARAMS_COME_BACK_NOTIFICATIONS_DAY_2_KEY =
        "ComeBackNotificationsDay2";
    static constexpr const char* AD_PARAMS_COME_BACK_NOTIFICATIONS_DAY_3_KEY =
        "ComeBackNotificationsDay3";
    static constexpr const char* PARAMETER_NOTIFICATION_ID = "parameter_notification_id";
    static constexpr const char* PARAMETER_NOTIFICATION_TIME_INTERVAL =
        "parameter_notification_time_interval";
    static constexpr const char* KEY_NOTIFICATION_RECEIVED_ARCHIVE_PREFIX = "NoteReceived_";
    static constexpr const char* GENERIC_NOTIFICATION_REMINDER_POPUP =
        "GenericNotificationReminder";

    // The registered manager when it is one of this class; none otherwise.
    static KVTNotificationManager* instance();
    ~KVTNotificationManager() override;

    // --- Scene values ---
    bool showOSNotificationPromptAtFirstLaunch = false;
    const KVTSmartNotificationSystemConfiguration* smartNotificationConfiguration = nullptr;
    // The game manager's opt-in to refresh on pause and quit; off when unset.
    std::function<bool()> optInRefreshNotificationsOnPause;
    // The text of a string-table key (the app's text lookup by default).
    std::function<std::string(std::string_view)> textOf;
    // Opens the system's notification settings page of the app.
    std::function<void()> openAppNotificationsPage;

    // --- Forwarders to the service ---
    bool localNotificationsEnabled() const override;
    bool localNotificationsDenied() const override;
    std::string notificationStatus() const;
    std::int32_t receivedLocalNotificationCount() const;
    std::int32_t scheduledLocalNotificationCount() const;
    bool AreChannelNotificationsEnabled(std::string_view channelId) const override;
    bool AreLocalNotificationsAllowedByDefault() const;
    void ClearAllLocalNotifications() override;
    void RegisterForLocalNotifications(const std::function<void(bool)>& onResult) override;
    PermissionStatus GetPermissionStatus() const override;
    std::string GetAndroidSdkVersion() const override;
    KVTLocalNotificationServiceBase* localNotificationService() const { return service_.get(); }

    // --- Scheduling and the refresh ---
    bool isSmartNotificationCapabilityEnabled() const;
    KVTSmartNotificationScheduler* smartNotificationsScheduler() const { return scheduler_.get(); }
    // Drops a missing notification and one whose time has passed.
    void ScheduleLocalNotification(const KVTNotification* notification);
    void CancelAllLocalNotifications() override;
    std::vector<KVTNotification> RefreshLocalNotifications() override;
    void RegisterNotificationProvider(KVTINotificationProvider& provider) override;
    void UnRegisterNotificationProvider(KVTINotificationProvider& provider) override;
    std::vector<KVTNotification> ScheduleComeBackNotifications();
    // Groups by fire time and keeps one of each group, chosen at random.
    std::vector<KVTNotification> PurgeSameDateTimeNotifications(
        const std::vector<KVTNotification>& notifications) const;
    const std::vector<KVTNotification>& previouslyScheduledNotifications() const {
        return previouslyScheduled_;
    }
    bool adParamsReady() const { return adParamsReady_; }
    void OnAdParamsReady();

    // --- The permission prompts ---
    void SetPendingNotificationPermissionPrompt(std::string key, std::string channel,
                                                std::string title, std::string mainText,
                                                std::string image, std::function<void()> callback);
    bool AttemptToShowPendingNotificationPermissionPrompt(std::string_view key) override;
    virtual bool AttemptToShowGenericNotificationPermissionPrompt(std::string_view channel,
                                                                  std::string title,
                                                                  std::string mainText,
                                                                  std::string image,
                                                                  std::function<void()> callback);

    // --- Lifecycle and saving ---
    void AddOnStartParameters(StartParameters& parameters);
    void OnAppResume();
    void OnAppPause();
    void OnAppQuit();
    void DoFirstUpdate() override;
    void DoUpdate(KVTTimeVals timeVals) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;
    KVTNotificationReceivedHistoryArchive* notificationReceivedArchive() const {
        return archive_.get();
    }

    // --- Hooks of the game ---
    virtual std::string androidComebackNotificationMessage1() const;
    virtual std::string androidComebackNotificationMessage2() const;
    virtual std::string androidComebackNotificationMessage3() const;
    virtual bool useNotificationReceivedTracking() const { return false; }
    virtual bool usesSameDateTimeNotificationPurging() const { return false; }
    virtual std::unique_ptr<KVTSmartNotificationScheduler> MakeSmartNotificationScheduler(
        const KVTSmartNotificationSystemConfiguration* configuration);
    std::string DefaultSmallIconName() const override { return "ic_stat_onesignal_default"; }
    std::string DefaultIconName() const override { return {}; }
    virtual bool ShouldScheduleComeBackNotifications() const { return true; }
    virtual std::string GetDefaultNotificationIcon() const { return DefaultIconName(); }
    virtual std::string GetDefaultSmallNotificationIconName() const {
        return DefaultSmallIconName();
    }

    // The smart scheduler's records of an opened notification.
    bool IsSmartNotificationSchedulerEnabled() const override {
        return isSmartNotificationCapabilityEnabled();
    }
    void RecordOpenNotificationBoost(const System::DateTime& localNow) override;
    void RecordNotificationOpened(
        const std::map<std::string, std::string, std::less<>>& data) override;

protected:
    KVTNotificationManager();
    // The creation hook: installs the service (which reaches the device and
    // creates the channels), then asks for a smart scheduler.
    void Create(std::unique_ptr<KVTLocalNotificationServiceBase> service);

private:
    std::string Text(std::string_view key) const;
    KVTNotification ScheduleComeBackNotification(KVTRequestCodes requestCode, int dayId, int days,
                                                 std::string message);
    void RecordAndStore(std::vector<KVTNotification> result);
    void OnGenericPromptEnable();
    std::vector<KVTNotification> CollectFromProviders();

    std::unique_ptr<KVTLocalNotificationServiceBase> service_;
    std::unique_ptr<KVTSmartNotificationScheduler> scheduler_;
    std::unique_ptr<KVTNotificationReceivedHistoryArchive> archive_;
    std::unique_ptr<std::map<std::string, std::function<bool()>, std::less<>>> pendingPrompts_;
    std::vector<KVTINotificationProvider*> providers_;
    std::vector<KVTNotification> previouslyScheduled_;
    bool adParamsReady_ = false;
};

}  // namespace KVT::Common
