#pragma once
// The one front through which every feature logs analytics events. A caller
// names the event, its parameters and the sinks (AnalyticsServices bits):
// the maker's event service (through the collection queue, every event with
// the common player parameters), the app-analytics sink and the attribution
// sink. The manager owns the sinks' kill switches (from the ad params, kept
// in the save), the remote block and allow lists, the advertising id, the
// sinks' start-up (once the id is known), the event-service session count
// that feeds the conversion values, the expensive-events switch, the
// attribution results, and the retention, install-window and popup events.
//
// Index: [routing] LogEvent and its sinks; [ad params]; [advertising id];
// [start-up] InitializeSDKManagers; [attribution]; [retention, install
// window, popups]; [player data] PopulatePlayerData; [lifecycle and save].
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTPlayerData.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/analytics/KVTAnalyticsDictionary.h"
#include "services/analytics/TreasureData.h"

namespace KVT::Platform {
class KVTIAdvertisingIdProvider;
}
namespace Quorvant::TreasureDataAnalytics {
class TreasureDataManager;
}

namespace KVT::Analytics {

class KVTFirebaseAnalyticsManager;
class KVTAppsFlyerManager;
class KVTConversionValueAnalytics;

using Platform::AnalyticsParameters;
using Platform::AnalyticsServices;
using Platform::TypedAnalyticsParameters;

class KVTAnalyticsManager : public Common::KVTSingletonManagerBehaviour<KVTAnalyticsManager>,
                            public Platform::KVTIAnalyticsManager {
public:
    using OnAnalyticsSDKInitialized = std::function<void()>;

    // What the manager reads of the app around it (the game manager, the
    // screen, the device, the privacy state); unset entries are left out.
    struct AppFacts {
        std::function<std::string()> oldestAppVersionRan;
        std::function<System::DateTime()> freshInstallDateTime;
        std::function<bool()> gameOverPromptEnabled;
        std::function<std::optional<bool>()> seasonalPromptNotificationsEnabled;
        // The daily puzzle's puzzles completed and pieces earned; none
        // without a puzzle manager or while the game has puzzles off.
        std::function<std::optional<std::pair<std::int32_t, std::int32_t>>()> puzzleProgress;
        // Migrated users: the version and date they came with.
        std::function<std::optional<std::pair<std::string, System::DateTime>>()> migration;
        std::function<std::optional<bool>()> eventPopupsEnabled;
        std::function<std::pair<int, int>()> screenSize;
        // "CCPAOptOut", "CCPAOptIn", "GDPRConsent" or "ROWConsent".
        std::function<std::string()> dataRights;
        std::function<bool()> ccpaHasUserOptedOut;
        std::function<std::optional<bool>()> notificationsEnabled;
        // The maker's cross-app user id, the ad library's demographics and
        // tracking-authorisation status.
        std::function<std::string()> crossAppUserId;
        std::function<std::optional<std::int32_t>()> adUserTrackingStatus;
        std::function<std::pair<std::string, std::string>()> demographics;
        // The progression manager's entries, while progression is on.
        std::function<void(Common::KVTPlayerData&)> progressionPlayerData;
        std::function<void(Common::KVTPlayerData&)> remoteConfigTestBuckets;
        // Saves now (the minimum interval ignored, the initialised rule kept).
        std::function<void()> savePreferences;
        std::function<std::string()> appStoreId;
        // This app's own package id, left out of the installed-game check.
        std::function<std::string()> ownPackageId;
    };

    // [routing]
    static constexpr std::string_view TD_PARAMETER_PREFIX = "parameter_";
    static constexpr std::string_view TD_SESSION_EVENT_KEY = "td_session_event";
    static constexpr std::string_view REMOTE_ANALYTICS_ALLOWED_KEY = "RemoteAnalyticsAllowed";
    static constexpr std::string_view REMOTE_ANALYTICS_BLOCKED_KEY = "RemoteAnalyticsBlocked";
    static constexpr std::string_view ALL_ZERO_ADVERTISING_ID =
        "00000000-0000-0000-0000-000000000000";
    // [retention, install window, popups]
    static constexpr std::array<int, 7> RETENTION_EVENT_DAYS{1, 3, 5, 7, 10, 14, 30};
    static constexpr std::array<std::string_view, 7> RETENTION_EVENT_NAMES{
        "FirstDay", "ThirdDay", "FifthDay", "SeventhDay", "TenthDay", "FourteenthDay", "ThirtyDay"};
    static constexpr std::string_view RETENTION_EVENT_FIRED_KEY = "KOCHAVA_RETENTION_";
    static constexpr std::string_view EHMI_EVENTS_ADPARAM_KEY = "KochavaEHMI";
    static constexpr int EHMI_GAMES_DEALT_MED_INDEX = 0;
    static constexpr int EHMI_GAMES_DEALT_HIGH_INDEX = 1;
    static constexpr int EHMI_GAME_WON_INDEX = 2;
    static constexpr int EHMI_DC_OPT_IN_INDEX = 3;
    static constexpr int EHMI_DC_JEWELED_CROWN_INDEX = 4;
    static constexpr int EHMI_NUM_HOURS_TO_TRACK = 48;
    static constexpr int EHMI_NUM_CROWNS_TRACKED = 2;
    static constexpr std::string_view EHMI_GAMES_DEALT_MED_EVENT_NAME = "games_dealt_med_bucket";
    static constexpr std::string_view EHMI_GAMES_DEALT_HIGH_EVENT_NAME = "games_dealt_high_bucket";
    static constexpr std::string_view EHMI_GAMES_WON_EVENT_NAME = "games_won_bin";
    static constexpr std::string_view EHMI_DAILY_CHALLENGE_OPT_IN_EVENT_NAME =
        "daily_challenge_bin";
    static constexpr std::string_view EHMI_DAILY_CHALLENGE_CROWNS_EVENT_NAME =
        "daily_challenge_num";

    KVTAnalyticsManager();
    ~KVTAnalyticsManager() override;
    // The creation hook (run by the owner once the object is complete, so
    // that the game's overrides answer): the retention flags and the
    // conversion logger.
    virtual void OnCreated();

    // --- [routing] ---
    void LogEvent(AnalyticsServices argServicesToLogTo, std::string_view argEventName,
                  const AnalyticsParameters* argParameters) override;
    void LogEvent(AnalyticsServices services, std::string_view eventName, std::string_view key,
                  std::string_view value);
    void LogEvent(AnalyticsServices services, std::string_view eventName, std::string_view key1,
                  std::string_view value1, std::string_view key2, std::string_view value2);
    void LogEvent(AnalyticsServices services, std::string_view eventName, std::string_view key1,
                  std::string_view value1, std::string_view key2, std::string_view value2,
                  std::string_view key3, std::string_view value3);
    void LogEventWithTypedParameters(AnalyticsServices argServicesToLogTo,
                                     std::string_view argEventName,
                                     const TypedAnalyticsParameters& argTypedParameters) override;
    void LogTreasureDataEvent(KVTAnalyticsDictionary argEventParams,
                              Quorvant::TreasureDataAnalytics::Td::OnSuccess argOnSuccess = {},
                              Quorvant::TreasureDataAnalytics::Td::OnError argOnError = {});
    void LogTreasureDataEvent(std::string_view argDatabaseName, std::string_view argTableName,
                              KVTAnalyticsDictionary argEventParams,
                              Quorvant::TreasureDataAnalytics::Td::OnSuccess argOnSuccess = {},
                              Quorvant::TreasureDataAnalytics::Td::OnError argOnError = {});
    void LogFirebaseAnalyticsEvent(std::string_view name, const TypedAnalyticsParameters* values);
    void LogFirebaseAnalyticsEvent(std::string_view name, const AnalyticsParameters& values);
    void LogFirebaseAnalyticsEvent(std::string_view name, std::string_view parameterName,
                                   std::string_view parameterValue);
    void LogAppsFlyerEvent(std::string_view name, const AnalyticsParameters* values);
    void LogAppsFlyerEvent(std::string_view name, std::string_view parameterName,
                           std::string_view parameterValue);
    virtual bool ShouldFilterOutEvent(std::string_view eventName) const;
    bool AreAnalyticsServicesEnabled(
        const std::vector<AnalyticsServices>* argServicesToCheck) const;
    bool IsServiceEnabled(AnalyticsServices bit) const {
        return Platform::HasServices(enabledServices, bit);
    }
    bool shouldSendFirebaseDealEvents() const override { return true; }
    virtual std::string_view EMHIEventsDefaultAdParamsValue() const { return "00000"; }

    // Queries of the sinks: none or false without them.
    std::optional<std::string> GetTreasureDataUUID() const;
    std::optional<std::string> GetTreasureDataSessionID() const;
    bool TreasureDataIsInitialized() const;
    std::optional<std::string> GetFirebaseAnalyticsID() const;
    std::optional<std::string> GetAppsFlyerId() const;
    bool IsAppsFlyerInitialized() const;
    bool IsAppsFlyerStarted() const;
    void StopAppsFlyerSDK();
    void SendQueuedEvents();
    void StartSendingExpensiveEvents() override;
    void StopSendingExpensiveEvents() override;
    void SendExpensiveEventsImmediate() override;
    // The engine's reachability (0 none, 1 carrier data, 2 local network).
    static std::string GetConnectionType(int reachability);

    // --- [ad params] ---
    void OnAdParamsReady();

    // --- [advertising id] ---
    void RequestAdvertisingID(OnAnalyticsSDKInitialized callback);
    void OnDeviceAdvertisingId(std::string_view id, bool limitAdTracking);
    void OnAdvertisingIDInitiallyFetched(std::string_view id, bool trackingEnabled,
                                         std::string_view errorMessage);
    void SetAdvertisingID(std::string_view id, bool trackingEnabled, std::string_view errorMessage);
    void RefreshAdvertisingIDAsync(OnAnalyticsSDKInitialized callback);
    void AddCallbackForAdvertisingIdFetched(OnAnalyticsSDKInitialized callback);
    void AddAllInitializedListener(std::function<void()> listener) override {
        AddCallbackForAdvertisingIdFetched(std::move(listener));
    }
    const std::optional<std::string>& advertisingID() const { return advertisingID_; }
    bool advertisingTrackingLimited() const { return advertisingTrackingLimited_; }

    // --- [start-up] ---
    virtual void InitializeSDKManagers();
    virtual void ReportFirebaseUserProperties();
    virtual std::unique_ptr<KVTConversionValueAnalytics> CreateConversionAnalytics();

    // --- [attribution] ---
    void LogAppsFlyerOneTimeEventForQVID();
    void HandleAppsFlyerConversionData(std::optional<std::string> argStatus,
                                       std::optional<std::string> argMediaSource,
                                       std::optional<std::string> argCampaign);
    void RegisterOnAppsFlyerConversionDataReceivedCB(const void* owner,
                                                     std::function<void()> callback);

    // --- [retention, install window, popups] ---
    void FireDailyAnalyticsEvents(double daysSinceInstall, double daysSinceLastRun,
                                  double daysInstallToLastRun) override;
    virtual std::string GetRetentionEventNameForIndex(int index) const;
    std::string GetRetentionEventSaveKeyForIndex(int index) const;
    virtual int GetNumGamesDealtMedBucketThreshold() const { return 5; }
    virtual int GetNumGamesDealtHighBucketThreshold() const { return 11; }
    bool ShouldSendEventsForEHMI(int eventIndex) const;
    void FireGamesPlayedEvent(int argGamesPlayed);
    void FireGamesWonEvent();
    void FireDailyChallengeOptInEvent();
    void FireDailyChallengeCrownCompletedEvent(int argJeweledCrownsEarned);
    void FirePopupShownEvent(std::string_view popupName,
                             const AnalyticsParameters* extra = nullptr) override;
    void FirePopupClickedEvent(std::string_view popupName, std::string_view option,
                               const AnalyticsParameters* extra = nullptr) override;
    virtual AnalyticsParameters GetPopupShownParams(std::string_view argPopupName) const;
    virtual AnalyticsParameters GetPopupClickedParams(std::string_view argPopupName,
                                                      std::string_view argOptionName) const;
    AnalyticsParameters AddJigsawAnalyticsParams(AnalyticsParameters eventParams,
                                                 std::string_view argPopupName) const;

    // --- [player data] ---
    virtual void PopulatePlayerData(KVTAnalyticsDictionary& playerDataDictionary);

    // --- [lifecycle and save] ---
    void DoFirstUpdate() override;
    // Drives the collection queue's flush countdown and the attribution
    // sink's delayed start (the scene's components have no frame of their own here).
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void OnAppPause();
    void OnAppResume();

    // The scene's fields: the sink components (any may be absent), the
    // event-service database and table, the default block list.
    Quorvant::TreasureDataAnalytics::TreasureDataManager* treasureDataManager = nullptr;
    KVTFirebaseAnalyticsManager* firebaseAnalyticsManager = nullptr;
    KVTAppsFlyerManager* appsFlyerManager = nullptr;
    std::string defaultTreasureDataDatabase;
    std::string defaultTreasureDataTable;
    std::vector<std::string> defaultBlockedAnalyticsEvents;
    // Where the advertising id is asked for (none: it never arrives).
    Platform::KVTIAdvertisingIdProvider* advertisingIdProvider = nullptr;
    AppFacts facts;

    // State.
    AnalyticsServices enabledServices = AnalyticsServices::All;
    bool treasureDataEnabled = true;
    bool treasureDataTrafficEnabled = true;
    bool firebaseAnalyticsEnabled = true;
    bool appsFlyerEnabled = true;
    std::vector<std::string> remoteAllowedAnalyticsEvents;
    std::vector<std::string> remoteBlockedAnalyticsEvents;
    int baseTreasureParameterDictionarySize = 10;
    int eventSequenceNumber = 0;
    int sessionHasChangedCounter = 0;
    std::string lastKnownSessionID;
    bool isAdvertisingIDReady = false;
    bool appsFlyerQVIDEventSent = false;
    std::optional<std::string> appsFlyerStatus, appsFlyerMediaSource, appsFlyerCampaign;
    bool hasReceivedAppsFlyerConversionData = false;
    std::unique_ptr<KVTConversionValueAnalytics> conversionAnalytics;
    std::array<bool, 7> retentionEventFired{};
    std::array<bool, 5> EHMIEventFlags{};
    bool gamesDealtMedEventSent = false;
    bool gamesDealtHighEventSent = false;
    bool dailyChallengeOptInEventSent = false;

private:
    void AddEventManagersPlayerData(KVTAnalyticsDictionary& data) const;
    static void Guarded(std::string_view what, const std::function<void()>& work);
    static void AppendList(std::string_view text, std::string_view listName,
                           std::vector<std::string>& list);
    void CountSession();
    void RunCallbacks(std::vector<OnAnalyticsSDKInitialized>& callbacks);

    std::optional<std::string> advertisingID_;
    bool advertisingTrackingLimited_ = false;
    std::vector<OnAnalyticsSDKInitialized> onSDKsInitialized_;
    // Waiting for the advertising id; none once triggered (a later request
    // starts a new list).
    std::optional<std::vector<OnAnalyticsSDKInitialized>> onAdvertisingInfoReady_;
    struct ConversionWaiter {
        const void* owner;
        std::function<void()> callback;
    };
    std::vector<ConversionWaiter> onAppsFlyerConversionDataReceived_;
    std::size_t lastTreasureDataEventSize_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace KVT::Analytics
