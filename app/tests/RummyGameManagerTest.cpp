// The game manager's contracts: the first-update and per-frame orders, the
// retry of a failed first update, the game time clamp, the loading-screen
// dismissal, and the save chain's rules (one second, quit, leagues).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayCloudSave.h"
#include "app/play/RummyPlayCloudSaveIdentity.h"
#include "app/prompts/KVTTapMovePrompt.h"
#include "app/tests/GameManagerTestFolder.h"
#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "content/localization/KVTLocalization.h"
#include "engine/net/HttpClient.h"
#include "foundations/core/KVTISingletonManager.h"
#include "foundations/dispatch/KVTThreadManager.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/tests/recorders/RecordingABTestManager.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/base/tests/recorders/RecordingEventsHubManager.h"
#include "game/base/tests/recorders/RecordingNotificationManager.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "platform/android/AndroidAppSetIdProvider.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidGMSUtils.h"
#include "platform/android/KVTAndroidBridge.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/events/IQVESInactiveClient.h"
#include "platform/events/QVESManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "platform/tests/recorders/RecordingAndroidCallBridge.h"
#include "platform/tests/recorders/RecordingAndroidPlugin.h"
#include "platform/tests/recorders/RecordingCrashReportClient.h"
#include "platform/tests/recorders/RecordingGoogleSignInPlugin.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/statistics/TBXStatistics.h"
#include "services/analytics/KVTAnalyticsDictionary.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"
#include "services/cloud/tests/CloudSaveTestSupport.h"
#include "services/identity/KVTAndroidGoogleSignIn.h"
#include "services/privacy/KVTIUserDataRightsUI.h"
#include "services/privacy/KVTUserDataRightsFlags.h"
#include "services/privacy/KVTUserDataRightsManager.h"
#include "services/rest/KVTNetworkingManager.h"
#include "services/rest/tests/ScriptedHttpServer.h"
#include "ui/menus/leaderboards/KVTLeaderboardController.h"
#include "ui/menus/leaderboards/KVTLocalLeaderboard.h"

namespace {

using KVT::Common::KVTIStorageReader;
using KVT::Common::KVTIStorageWriter;
using KVT::Common::KVTTimeVals;
using Log = std::vector<std::string>;

// An events hub that takes a multi restore's pairs.
struct FakeEventsHub : KVT::Testing::RecordingEventsHubManager {
    // Without a handler set the pairs count as not handled.
    bool HandleMultiRestoreParameters(
        const std::map<std::string, std::string, std::less<>>& pairs) override {
        return handle && handle(pairs);
    }
    // Set by a test to receive the pairs; its answer becomes the hub's answer.
    std::function<bool(const std::map<std::string, std::string, std::less<>>&)> handle;
};

// A manager that writes what it is asked to do into a shared log.
class RecordingManager : public KVT::Common::KVTISingletonManager {
public:
    // The log is shared by reference with the fixture and must outlive the manager. Sharing one
    // log is what makes the order between different managers visible.
    RecordingManager(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void DoFirstUpdate() override {
        log_.push_back(name_);
        // The name is logged before the throw, so failed attempts show in the log too. With the
        // count at 2 the manager throws twice and succeeds on the third call, leaving its name
        // three times.
        if (failFirstUpdates > 0) {
            --failFirstUpdates;
            throw std::runtime_error("not ready");
        }
    }
    void DoUpdate(KVTTimeVals tv) override {
        log_.push_back(name_);
        // Keeps the times it was handed, so a test can see whether a manager got the clamped game
        // time.
        last = tv;
    }
    void LoadMyData(KVTIStorageReader& r) override {
        log_.push_back(name_);
        // The three values tell apart what happened: -2 means no load was asked for, -1 that the
        // load found no key, and 7 that a value saved by an earlier run came back.
        loaded = r.GetInt(name_ + ".value", -1);
    }
    void SaveMyData(KVTIStorageWriter& w) override {
        log_.push_back(name_);
        // The key is built from the manager's name, so many recorders can share one store without
        // overwriting one another.
        w.SetInt(name_ + ".value", 7);
    }
    int failFirstUpdates = 0;
    int loaded = -2;
    KVTTimeVals last;

private:
    std::string name_;
    Log& log_;
};

// Start() makes one recorder per name in this order, and Recorder() finds one by the same index.
// The order here says nothing about the order the steps run in; that comes from the game manager.
const char* const kManagers[] = {"KVTThreadManager",
                                 "KVTABTestManager",
                                 "KVTCloudSaveManager",
                                 "KVTAuthenticationManager",
                                 "KVTFrameRateLimiter",
                                 "KVTAdManager",
                                 "KVTAnalyticsManager",
                                 "KVTTimerManager",
                                 "KVTTweenManager",
                                 "KVTUIManager",
                                 "KVTTouchInputManager",
                                 "TBXEmoteManager",
                                 "TBXBoostManager",
                                 "KVTProgressionManager",
                                 "KVTAudioManager",
                                 "KVTNotificationManager",
                                 "KVTGoalsManager",
                                 "TBXLeaguesManager",
                                 "TBXIOnlineGameManager",
                                 "KVTDailyStreakManager",
                                 "KVTCrossPromoManager",
                                 "KVTCrossPromoPlayMenuManager",
                                 "KVTSocialManager",
                                 "TBXPlayerProfileManager",
                                 "KVTUserDataRightsManager",
                                 "TBXAvatarManager",
                                 "KVTAppRater",
                                 "KVTPlayerProfile",
                                 "TBXAssetBundleAssetManager"};

// The steps over features this app lacks, recorded in their place. The ad
// manager's steps run for real over the recording ad manager, which logs them;
// so do the app-set id lookup and the event service, over a recording
// plug-in and event-service client.
const char* const kActions[] = {"KVTGameManagerBase.LoadFirebaseRemoteConfigValue",
                                "KVTServerTimeManager.RequestLatestTime",
                                "KVTGameManagerBase.SetupAppRaterPromptSchedule",
                                "KVTUIManager.ShowDealBasedToolbarButtons",
                                "KVTUtil.AndroidCreateProcessKiller",
                                "UpdateFabricKeyValues",
                                "RummyAnalytics.SendRummyStartEvents",
                                "gameLogic.CacheWinningAnimation"};

// The A/B tests, notifications and analytics, logging the start-up calls
// under the names of their first-update steps.
struct LoggingABTests : KVT::Testing::RecordingABTestManager {
    // Logs first and then lets the base record the call, so tests can check both the position of
    // the step and its argument.
    void InitializeTests(bool isNewUser) override {
        log->push_back("KVTABTestManager.InitializeTests");
        RecordingABTestManager::InitializeTests(isNewUser);
    }
    // Must be set before the first call. SetUp does this before it makes a game manager.
    Log* log = nullptr;
};
struct LoggingNotifications : KVT::Testing::RecordingNotificationManager {
    void ClearAllLocalNotifications() override {
        // This line appears twice in a complete first update: once as a step of its own, and once
        // at the end when the notifications are scheduled afresh.
        log->push_back("KVTNotificationManager.ClearAll");
        RecordingNotificationManager::ClearAllLocalNotifications();
    }
    Log* log = nullptr;
};
// A device with Google Play services: the app-set id fetch is logged when it
// asks for the app-set client.
struct LoggingAndroidCallBridge : KVT::Platform::Android::Testing::RecordingAndroidCallBridge {
    LoggingAndroidCallBridge() { ScriptPlayServices(); }
    KVT::Platform::Android::KVTAndroidValue CallStatic(
        const std::string& className, const std::string& method, const Args& args,
        KVT::Platform::Android::KVTAndroidKind result) override {
        // Logs one call out of many: asking the app-set class for its client marks the start of
        // the id fetch. Other static calls pass to the recording base without a line in the order
        // log.
        if (className == KVT::Platform::Android::AndroidAppSetIdProvider::APP_SET_CLASS &&
            method == "getClient")
            steps->push_back("AndroidAppSetIdProvider.Initialize");
        return RecordingAndroidCallBridge::CallStatic(className, method, args, result);
    }
    std::vector<std::string>* steps = nullptr;
};
struct LoggingEventService : KVT::Platform::Events::IQVESInactiveClient {
    explicit LoggingEventService(Log& l) : log(l) {}
    // Logs that the event service was started and leaves the listener alone, so no answer from the
    // service comes back into the test.
    void InitQVES(std::string_view, std::string_view, std::string_view,
                  KVT::Platform::Events::IQVESListener&) override {
        log.push_back("QVESManager.Initialize");
    }
    std::string GetSessionID() override { return "session"; }
    Log& log;
};
struct LoggingAnalytics : KVT::Platform::RecordingAnalyticsManager {
    void AddAllInitializedListener(std::function<void()> listener) override {
        // The log line marks when the listener was added, not when it runs; the base keeps the
        // listener.
        log->push_back("KVTAnalyticsManager.AddAllInitializedListener");
        RecordingAnalyticsManager::AddAllInitializedListener(std::move(listener));
    }
    Log* log = nullptr;
};

// A saveable sub-manager that logs its loads and saves under a name.
class RecordingSubManager : public KVT::Common::KVTISaveable {
public:
    // Writes the same name for a load and for a save, so which of the two happened follows from
    // the place in the log.
    RecordingSubManager(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void LoadMyData(KVTIStorageReader&) override { log_.push_back(name_); }
    void SaveMyData(KVTIStorageWriter&) override { log_.push_back(name_); }

private:
    std::string name_;
    Log& log_;
};

// The Rummy game manager with a recording avatar sub-manager.
class RecordingGameManager : public Rummy::App::RummyGameManager {
public:
    RecordingGameManager(std::string folder, Log& log)
        : RummyGameManager(std::move(folder)), log_(log), avatars_("TBXAvatarManager", log) {}

    // The start-up checks throw this many times before they run.
    int systemCheckThrows = 0;
    // Counts the calls that threw as well, so two throws and one success make three.
    int systemCheckCalls = 0;

protected:
    // Stands in for the base's own attaching, which is not called. The recording avatar manager is
    // therefore the one sub-manager attached here, and the log shows the moment at which it joins.
    void AttachRequiredSubManagers() override {
        log_.push_back("TBXGameManager.AttachRequiredSubManagers");
        AddSubManager(avatars_);
    }
    void DoSystemChecks() override {
        // Counted before the possible throw, so that failed starts are included.
        ++systemCheckCalls;
        if (systemCheckThrows > 0) {
            --systemCheckThrows;
            throw std::runtime_error("no texture packing yet");
        }
        // Reached once the planned throws are used up; the real checks then run and can report.
        RummyGameManager::DoSystemChecks();
    }

private:
    Log& log_;
    RecordingSubManager avatars_;
};

class GameManagerTest : public ::testing::Test {
protected:
    // The recording services are installed before Start() makes the game manager, so that its
    // construction and first update already meet them instead of services left by another test.
    void SetUp() override {
        ads.log = &log;
        abTests.log = &log;
        notifications.log = &log;
        analytics.log = &log;
        androidCalls.steps = &log;
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        KVT::Platform::Android::KVTAndroidBridge::Install(androidPlugin, nullptr);
        // These helpers keep static state. It is cleared before the recording call bridge goes in,
        // so that an answer remembered from an earlier test is not used.
        KVT::Platform::Android::AndroidBridge::Reset();
        KVT::Platform::Android::AndroidGMSUtils::InvalidateCache();
        KVT::Platform::Android::KVTIAndroidCallBridge::SetInstance(&androidCalls);
        // A new client is made whenever the service asks for one, which lets the service start
        // again in each run. The lambda holds the fixture, so TearDown has to take the factory
        // away again.
        KVT::Platform::Events::QVESManager::instance().SetClientFactory(
            [this] { return std::make_unique<LoggingEventService>(log); });
        folder = AppTest::MakeGameManagerTestFolder(
            "rummy-app-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        Start();
    }
    void TearDown() override {
        // The order matters: pending writes finish first, then the manager goes, then its storage,
        // and the folder is removed last, when nothing writes into it any more.
        KVT::Common::KVTSaveWriter::WaitForAll();
        manager.reset();
        storage.reset();
        std::filesystem::remove_all(folder);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        KVT::Platform::Android::KVTAndroidBridge::Uninstall();
        KVT::Platform::Android::KVTIAndroidCallBridge::SetInstance(nullptr);
        KVT::Platform::Android::AndroidBridge::Reset();
        KVT::Platform::Android::AndroidGMSUtils::InvalidateCache();
        KVT::Platform::Android::AndroidAppSetIdProvider::Reset();
        KVT::Platform::Events::QVESManager::instance().Reset();
        // The factory refers to this fixture, so it must not outlast the test.
        KVT::Platform::Events::QVESManager::instance().SetClientFactory(nullptr);
    }
    // A new run of the app over the same folder; the steps over absent
    // features are recorded unless the manager's own are wanted.
    void Start(bool recordActions = true) {
        // The files must be complete before the next run reads them. On the first call from SetUp
        // there is no manager yet and nothing to wait for.
        if (manager) KVT::Common::KVTSaveWriter::WaitForAll();
        // The manager goes before the storage, and the new storage is made before the new manager,
        // so a storage exists throughout a manager's life.
        manager.reset();
        storage.reset();
        storage = std::make_unique<KVT::Common::KVTStorageManager>();
        manager = std::make_unique<RecordingGameManager>(folder.string(), log);
        // A new process: the platform services start again, under the scene's name.
        KVT::Platform::Android::AndroidAppSetIdProvider::Reset();
        KVT::Platform::Events::QVESManager::instance().Reset();
        manager->qvesApplicationName.platformSchemeStrings.front().value = "Rummy";
        // Safe at this point because the manager the old recorders were attached to is already
        // gone.
        recorders.clear();
        for (const char* name : kManagers) {
            recorders.push_back(std::make_unique<RecordingManager>(name, log));
            manager->managers.Attach(name, *recorders.back());
        }
        // With false, these steps keep the manager's own behaviour and leave no line from this
        // loop in the log, so such a run cannot be compared with kFirstUpdate.
        if (recordActions)
            for (const char* name : kActions)
                manager->SetAction(name, [this, n = std::string(name)] { log.push_back(n); });
        // The before-start-up prompts ask for the notification prompt on a first start.
        manager->SetPromptAttempt("KVTNotificationManager.ShouldShowOSPromptAtFirstLaunch", [this] {
            log.push_back("ShowBeforeStartupPrompts");
            return false;
        });
        // Whatever was logged while making the manager is dropped, so a test's log begins with its
        // first frame.
        log.clear();
    }
    RecordingManager& Recorder(std::string_view name) {
        for (std::size_t i = 0; i < std::size(kManagers); ++i)
            if (name == kManagers[i]) return *recorders[i];
        // A misspelt name fails here at once instead of handing back some other recorder.
        throw std::logic_error("no such recorder");
    }
    // Without force the one-second rule applies. No cloud rule is given, so tests of the local
    // save chain are not affected by the exceptions made for cloud saves.
    bool Save(bool force = false) {
        return manager->SavePreferences(force, false,
                                        KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave);
    }
    // Returns the order of one save chain. The save is forced, because the one-second rule could
    // otherwise drop it and leave the log empty.
    std::vector<std::string> Saved() {
        log.clear();
        EXPECT_TRUE(Save(true));
        return log;
    }

    std::filesystem::path folder;
    // Declared before the recording services and the recorders that write into it, so it is
    // destroyed after them.
    Log log;
    // Declared before the game manager, which drops its callbacks from it.
    KVT::Testing::RecordingAdManager ads;
    LoggingABTests abTests;
    LoggingNotifications notifications;
    LoggingAnalytics analytics;
    std::shared_ptr<KVT::Platform::Android::RecordingAndroidPlugin> androidPlugin =
        std::make_shared<KVT::Platform::Android::RecordingAndroidPlugin>();
    LoggingAndroidCallBridge androidCalls;
    std::unique_ptr<KVT::Common::KVTStorageManager> storage;
    std::unique_ptr<Rummy::App::RummyGameManager> manager;
    // The manager refers to these without owning them. They are declared after it and would be
    // destroyed first, so the manager has to be reset beforehand, as TearDown and Start() do.
    std::vector<std::unique_ptr<RecordingManager>> recorders;
};

// The first update, as the game's start-up order states it, with every
// manager present (emotes, leagues and online play switched off).
const Log kFirstUpdate = {
    "KVTThreadManager", "KVTABTestManager", "TBXGameManager.AttachRequiredSubManagers",
    // the load of all user data: cloud save, the feature managers, sign-in
    "KVTCloudSaveManager", "KVTDailyStreakManager", "KVTUserDataRightsManager",
    "KVTNotificationManager", "KVTCrossPromoManager", "KVTCrossPromoPlayMenuManager",
    "KVTGoalsManager", "KVTAuthenticationManager", "KVTFrameRateLimiter", "TBXAvatarManager",
    "KVTThreadManager", "KVTAnalyticsManager", "KVTABTestManager", "KVTAdManager", "KVTAppRater",
    "KVTPlayerProfile", "KVTProgressionManager", "TBXAssetBundleAssetManager", "TBXLeaguesManager",
    "TBXIOnlineGameManager", "KVTSocialManager", "TBXBoostManager", "TBXPlayerProfileManager",
    // the rest of the framework's first update, the remote configuration
    // waiting for the ad params
    "KVTAdManager.RegisterOnAdParamsReadyCB KVTGameManagerBase.SetupRemoteConfig",
    "KVTGameManagerBase.LoadFirebaseRemoteConfigValue", "AndroidAppSetIdProvider.Initialize",
    "QVESManager.Initialize", "KVTAnalyticsManager.AddAllInitializedListener",
    "KVTNotificationManager.ClearAll", "KVTCloudSaveManager", "KVTAuthenticationManager",
    // (the notification-launch timer starts here)
    "KVTAdManager.RegisterOnAdParamsReadyCB KVTGameManagerBase.HandleAdParamsReady",
    "KVTAdManager.RegisterOnAdParamsReadyCB KVTGameManagerBase.DismissLoadingScreen",
    "KVTServerTimeManager.RequestLatestTime", "KVTGameManagerBase.SetupAppRaterPromptSchedule",
    "KVTFrameRateLimiter",
    // the game's own order
    "KVTAdManager", "KVTAdManager.InitializeAds", "KVTAdManager", "KVTAnalyticsManager",
    "KVTABTestManager.InitializeTests", "KVTTimerManager", "KVTTweenManager", "KVTUIManager",
    "KVTTouchInputManager", "TBXBoostManager", "KVTProgressionManager", "KVTAudioManager",
    "KVTNotificationManager", "KVTGoalsManager", "KVTUIManager.ShowDealBasedToolbarButtons",
    "TBXIOnlineGameManager", "KVTDailyStreakManager", "KVTCrossPromoManager",
    "KVTCrossPromoPlayMenuManager", "KVTSocialManager", "TBXPlayerProfileManager",
    "KVTUtil.AndroidCreateProcessKiller", "UpdateFabricKeyValues",
    // (the support answer is asked for here)
    "KVTUserDataRightsManager",
    // (the start-up settings report's countdown starts here)
    "RummyAnalytics.SendRummyStartEvents",
    // (the launch sign-in is scheduled here)
    "gameLogic.CacheWinningAnimation",
    // the first update has finished: the notifications are scheduled afresh
    "KVTNotificationManager.ClearAll"};

// A frame with emotes, leagues and online play off. Those three would stand between
// KVTGoalsManager, at index 9, and KVTSocialManager, at index 10.
const Log kUpdate = {"KVTAuthenticationManager", "KVTThreadManager",
                     "KVTTimerManager",          "KVTTweenManager",
                     "KVTTouchInputManager",     "KVTUIManager",
                     "KVTAudioManager",          "KVTAdManager",
                     "KVTProgressionManager",    "KVTGoalsManager",
                     "KVTSocialManager",         "TBXBoostManager",
                     "KVTDailyStreakManager",    "TBXPlayerProfileManager",
                     "KVTFrameRateLimiter"};

// Cloud save and sign-in attached with their features off take no part in
// the first update (neither their loads nor their first updates), nor in the
// frames.
TEST_F(GameManagerTest, CloudSaveAndSignInWithTheirFeaturesOffAreLeftOut) {
    // Attaching under a name already in use replaces the earlier entry. The extra function says
    // whether the feature is on; here the answer is no, although the manager itself is present.
    for (const char* name : {"KVTCloudSaveManager", "KVTAuthenticationManager"})
        manager->managers.Attach(name, Recorder(name), [] { return false; });
    // The frame that completes the first update does not run the per-frame order, so a second
    // frame is needed to check that order as well.
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    manager->Frame(0.016f);
    // The log has not been cleared since Start(), so a count of 0 covers the loads, the first
    // updates and the frame together.
    for (const char* name : {"KVTCloudSaveManager", "KVTAuthenticationManager"})
        EXPECT_EQ(std::count(log.begin(), log.end(), name), 0) << name;
}

TEST_F(GameManagerTest, FirstUpdateThenEachFrameRunTheManagersInTheirOrder) {
    // The two steps of the manager's own state, at their places.
    const auto names = manager->FirstUpdateStepNames();
    // Gives a step's position in the list, or the list's length when there is no such step.
    const auto at = [&names](std::string_view name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    // These steps work on the manager's own state and leave nothing in the log, so their places
    // are checked against a neighbour's position instead.
    EXPECT_EQ(at("KVTGameManagerBase.NotificationLaunchTimer"), at("KVTAuthenticationManager") + 1);
    EXPECT_EQ(at("ScheduleUserAuthentication"), at("gameLogic.CacheWinningAnimation") - 1);
    EXPECT_EQ(at("IsCustomerServiceResponseWaiting"), at("KVTUserDataRightsManager") - 1);
    EXPECT_EQ(at("RummyAnalytics.SendStartupUserSettingsTimer"),
              at("RummyAnalytics.SendRummyStartEvents") - 1);
    EXPECT_EQ(at("KVTProgressionManager.SetProfile"), at("KVTProgressionManager") + 1);

    // Made before the first frame, because the step after KVTProgressionManager hands the profile
    // over during the first update and is not repeated later.
    KVT::Testing::RecordingProgressionManager progression;
    manager->Frame(0.016f);
    EXPECT_TRUE(manager->initialized());
    // Comparing the whole log catches a missing, an extra and a repeated step alike. It also shows
    // that the per-frame order does not follow in the same frame.
    EXPECT_EQ(log, kFirstUpdate);
    EXPECT_TRUE(manager->userAuthenticationScheduled);
    // The progression reads and raises the game manager's profile.
    EXPECT_EQ(progression.profile, &manager->playerProfile());

    // Game time is clamped to 0.2 s; real time is not.
    log.clear();
    // A frame of 0.5 s becomes 0.2 s of game time, so a long stall does not make the game jump,
    // while real time still reports the full 0.5 s.
    manager->Frame(0.5f);
    EXPECT_EQ(log, kUpdate);
    EXPECT_FLOAT_EQ(manager->lastDoUpdateTimeVals.deltaGameTime(), 0.2f);
    EXPECT_FLOAT_EQ(manager->lastDoUpdateTimeVals.deltaRealTime(), 0.5f);
    // Checked on a manager too, since the clamp has to reach what the managers are handed and not
    // just the game manager's own copy.
    EXPECT_FLOAT_EQ(Recorder("KVTFrameRateLimiter").last.deltaGameTime(), 0.2f);

    // Switched-on features join the frame at their place.
    manager->emotesSupported = manager->leaguesEnabled = manager->onlineEnabled = true;
    log.clear();
    manager->Frame(0.05f);
    Log expected = kUpdate;
    // Index 10 is the place of KVTSocialManager, so the three features go in right after
    // KVTGoalsManager. The order among them matters as well.
    expected.insert(expected.begin() + 10,
                    {"TBXEmoteManager", "TBXLeaguesManager", "TBXIOnlineGameManager"});
    EXPECT_EQ(log, expected);
}

TEST_F(GameManagerTest, AFailedFirstUpdateResumesAtTheFailedStepWithoutRepeatingOneShots) {
    // Two failures fit the two frames that follow; the third frame gets past this step and
    // finishes the rest.
    Recorder("KVTUIManager").failFirstUpdates = 2;
    manager->Frame(0.016f);
    manager->Frame(0.016f);
    EXPECT_FALSE(manager->initialized());
    // One failure is counted per frame, so a frame stops at the step that threw and does not try
    // it again before the next one.
    EXPECT_EQ(manager->numFailedInitializations, 2u);
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    // The failing step ran three times, everything else once, in order.
    Log expected = kFirstUpdate;
    auto ui = std::find(expected.begin(), expected.end(), "KVTUIManager");
    // The expected log already holds the name once, and two more in front of it make the three
    // attempts. Had the update begun again from the top, the steps before it would be repeated as
    // well.
    expected.insert(ui, {"KVTUIManager", "KVTUIManager"});
    EXPECT_EQ(log, expected);
}

TEST_F(GameManagerTest, StartUpChecksThatThrowAreStartedAgainEachFrameUntilTheyRun) {
    // In place before the first frame, so that the reports of both failed checks are collected.
    KVT::Testing::LogCapture capture;
    // The fixture holds the manager by its base type. Start() makes a RecordingGameManager, so
    // this downcast holds.
    auto& checked = static_cast<RecordingGameManager&>(*manager);
    checked.systemCheckThrows = 2;
    manager->Frame(0.016f);
    manager->Frame(0.016f);
    EXPECT_FALSE(manager->hasTexturePackerCheckBeenCompleted);
    EXPECT_TRUE(manager->doSystemsNeedToBeChecked) << "a check that threw is started again";
    EXPECT_TRUE(log.empty()) << "no first update while the checks have not reported";
    // One report per failed start: two throws, two exceptions, none swallowed and none reported
    // twice.
    ASSERT_EQ(capture.exceptions.size(), 2u);
    for (const auto& e : capture.exceptions) {
        EXPECT_NE(e.find("DoSystemChecksFailed"), std::string::npos) << e;
        EXPECT_NE(e.find("There was an exception in DoSystemChecks"), std::string::npos) << e;
    }
    // The third start reports at once, so the first update runs in the same frame.
    manager->Frame(0.016f);
    // Two calls that threw and one that ran make 3; the frame after that must leave the number
    // alone.
    EXPECT_EQ(checked.systemCheckCalls, 3);
    EXPECT_FALSE(manager->doSystemsNeedToBeChecked);
    EXPECT_TRUE(manager->initialized());
    manager->Frame(0.016f);
    EXPECT_EQ(checked.systemCheckCalls, 3) << "checks that have reported are not started again";
}

// Making the game manager turns the card atlas's validity checks on.
TEST_F(GameManagerTest, MakingTheGameManagerTurnsInvalidAtlasDetectionOn) {
    // The switch is static and SetUp has already made a manager, so it is turned off first. Only
    // the manager made by the next line can have turned it on again.
    KVT::Common::KVTCardLoader::optInInvisibleCardDetection(false);
    Start();
    EXPECT_TRUE(KVT::Common::KVTCardLoader::optInInvisibleCardDetection());
}

TEST_F(GameManagerTest, TheRatingPromptAsksInTheGamesOwnWordsFromCreationOn) {
    const std::string text =
        KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::Game::RATE_PROMPT_MESSAGE);
    // Comparing with the key's own name catches a text that the catalogue does not hold.
    EXPECT_NE(text, "RATE_PROMPT_MESSAGE") << "the game's catalogue holds the text";
    // The framework has a general text under a key of the same name, which takes the app's title.
    // The two must differ, or the check below could not tell which one was used.
    EXPECT_NE(text, KVT::Content::KVTLocalization::Get(
                        KVT::Content::LocKey::KVT::RATE_PROMPT_MESSAGE, manager->GetAppTitle()));
    EXPECT_EQ(manager->appRater.messageBoxConfig.mainText, text) << "set when created";
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    EXPECT_EQ(manager->appRater.messageBoxConfig.mainText, text) << "and kept by the first update";
}

TEST_F(GameManagerTest, ResettingTheFrameRateLimiterThroughTheBaseReachesTheLimiter) {
    // The call goes through the base type on purpose: it must reach the game's limiter by virtual
    // dispatch and not end in the base.
    KVT::Common::KVTGameManagerBase& base = *manager;
    // Both fields start away from the expected result, a lowered rate and a timer below zero, so
    // that a reset doing nothing would be noticed.
    manager->frameRateLimiter.currentFramerateIndex = 1;
    manager->frameRateLimiter.timerCount = -3.0f;
    base.ResetFrameRateLimiterTimer(5.0f);
    EXPECT_EQ(manager->frameRateLimiter.currentFramerateIndex, 0) << "back at full speed";
    EXPECT_FLOAT_EQ(manager->frameRateLimiter.timerCount, 5.0f);
    // A shorter reset never cuts a longer full-speed period.
    base.ResetFrameRateLimiterTimer(1.0f);
    // The timer stood at 5.0 and the request was for 1.0; the larger value stays. A reset can
    // therefore lengthen the full-speed period but not shorten it.
    EXPECT_FLOAT_EQ(manager->frameRateLimiter.timerCount, 5.0f);
}

TEST_F(GameManagerTest, AStoreMissingTheLastRunKeysLoadsTheirDefaults) {
    struct Case {
        const char* lastVersion;  // none: the key is missing too
        std::string expectedOldest;
    };
    // With "0.9.0" stored as the last version and no oldest version, the last version serves as
    // the oldest. With neither stored, the running app's own version is taken.
    const Case cases[] = {{"0.9.0", "0.9.0"},
                          {nullptr, std::string(Rummy::App::RummyGameManager::APP_VERSION)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastVersion ? c.lastVersion : "no last version");
        Start();
        // A store of an earlier run that wrote only some of the manager's keys.
        auto& writer = storage->GetAndResetStorageWriter(folder.string());
        // An install time three days back makes this an existing install, so the missing keys are
        // met on the path of a returning player. The writer was reset, so nothing of the case
        // before is carried over.
        writer.SetDateTime("FreshInstallTime", KVT::Common::KVTDateTime::Now().AddDays(-3));
        if (c.lastVersion) writer.SetString("LastAppVersionRan", c.lastVersion);
        ASSERT_TRUE(storage->WriteStorageValues(folder.string()));
        KVT::Common::KVTSaveWriter::WaitForAll();
        Start();
        EXPECT_TRUE(manager->enabledQVESAnalyticsForSession) << "on until told otherwise";
        manager->Frame(0.016f);
        ASSERT_TRUE(manager->initialized());
        EXPECT_FALSE(manager->isFreshInstall());
        // No last-run time was stored, so the time of this start stands in for it.
        EXPECT_EQ(manager->gameLastRanDateTime, manager->gameBootDateTime);
        EXPECT_EQ(manager->oldestAppVersionRan, c.expectedOldest);
        EXPECT_TRUE(manager->enabledQVESAnalyticsForSession);
    }
}

TEST_F(GameManagerTest, ManagersThrowingInAFrameDoNotStopTheOthers) {
    // The first update is finished first with the ordinary recorder, so the throw below meets a
    // frame and not the first update.
    manager->Frame(0.016f);
    struct Thrower : RecordingManager {
        using RecordingManager::RecordingManager;
        // Throws without logging, so this manager's name is missing from the expected log while
        // the names after it must still appear.
        void DoUpdate(KVTTimeVals) override { throw std::runtime_error("boom"); }
    } thrower("KVTTimerManager", log);
    // Takes the place of the recorder attached under the same name.
    manager->managers.Attach("KVTTimerManager", thrower);
    log.clear();
    manager->Frame(0.016f);
    Log expected = kUpdate;
    expected.erase(std::find(expected.begin(), expected.end(), "KVTTimerManager"));
    EXPECT_EQ(log, expected);
}

TEST_F(GameManagerTest, LoadingScreenWaitsForAdParamsOnTheFirstStartOnly) {
    manager->Frame(0.016f);
    EXPECT_FALSE(manager->dismissLoadingScreen);
    // At most 60 frames of 0.05 s make 3 s, enough for a time-out of about 2 s. The steps stay
    // below the 0.2 s clamp, so game time and real time advance alike, and the bound keeps a
    // failure from looping forever.
    for (int i = 0; i < 60 && !manager->dismissLoadingScreen; ++i) manager->Frame(0.05f);
    EXPECT_TRUE(manager->dismissLoadingScreen);  // about 2 s later
    EXPECT_EQ(std::count(log.begin(), log.end(), "ShowBeforeStartupPrompts"), 1);

    // The saved store makes the next start a later one, and the loading screen then goes in the
    // very first frame without ad params or a time-out.
    ASSERT_TRUE(Save(true));
    Start();
    manager->Frame(0.016f);
    EXPECT_TRUE(manager->dismissLoadingScreen);
}

TEST_F(GameManagerTest, AdParamsDismissTheLoadingScreenBeforeTheTimeOut) {
    manager->Frame(0.016f);
    // Calls the manager directly, without the ad manager, one frame after the start and so well
    // before the time-out.
    manager->OnAdParamsReady();
    EXPECT_TRUE(manager->dismissLoadingScreen);
}

TEST_F(GameManagerTest, LaterAdParamsSetTheRemoteSwitchesThenDismissTheLoadingScreenOnce) {
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    // Ads start loading; the ad params are asked for since none are there.
    ASSERT_EQ(ads.initializeAdsCalls.size(), 1u);
    EXPECT_TRUE(ads.initializeAdsCalls[0].loadAds);
    EXPECT_FALSE(ads.initializeAdsCalls[0].forceNewAdParams);
    // Asked for once, because no ad params were there when the first update looked.
    EXPECT_EQ(ads.adParamsLoads, 1);
    EXPECT_FALSE(manager->dismissLoadingScreen);

    // The values arrive as text, so "false" has to be read as a switch turned off and not merely
    // as a value that is present.
    ads.adParams = {{"firebaseRemoteConfig", "false"},
                    {"firebaseRemoteConfigUseLocalDefaults", "true"},
                    {"ShowDarkModePromptToNewUsers", "true"}};
    // Cleared before the params arrive, so the count at the end covers their arrival and the time
    // after it.
    log.clear();
    ads.NotifyAdParamsReceived();
    EXPECT_FALSE(manager->firebaseRemoteConfigEnabled);
    EXPECT_TRUE(manager->firebaseRemoteConfigUseLocalDefaults);
    EXPECT_TRUE(manager->showDarkModePromptToNewUsers);  // read through the ad manager
    EXPECT_TRUE(manager->dismissLoadingScreen);
    // 50 frames of 0.05 s are 2.5 s, past the time-out of about 2 s. The count stays at 1, so
    // whichever comes second does not dismiss the screen again.
    for (int i = 0; i < 50; ++i) manager->Frame(0.05f);  // the time-out passes
    EXPECT_EQ(std::count(log.begin(), log.end(), "ShowBeforeStartupPrompts"), 1);
}

TEST_F(GameManagerTest, AdParamsAlreadyThereAreReadAndDismissTheLoadingScreenInTheFirstUpdate) {
    ads.adParams = {{"firebaseRemoteConfig", "false"}};
    // Received before the first frame, so the first update finds the params ready while it
    // registers its callbacks.
    ads.NotifyAdParamsReceived();
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    EXPECT_FALSE(manager->firebaseRemoteConfigEnabled);
    EXPECT_TRUE(manager->dismissLoadingScreen);  // a first start, without the time-out
    EXPECT_EQ(ads.adParamsLoads, 0);
    // Callbacks registered when the params are already there are served at once and not kept
    // waiting.
    EXPECT_EQ(ads.numWaitingAdParamsReadyCallbacks(), 0u);
}

TEST_F(GameManagerTest, AGoneGameManagerLeavesNoCallbacksWithTheAdManager) {
    manager->Frame(0.016f);
    // The three are the remote configuration's set-up, the handling of the params and the
    // dismissal of the loading screen, as the first update's log names them.
    EXPECT_EQ(ads.numWaitingAdParamsReadyCallbacks(), 3u);
    ASSERT_TRUE(Save(true));
    Start();
    // The ad manager outlives the game manager here, so a callback left behind would later call
    // into a destroyed object.
    EXPECT_EQ(ads.numWaitingAdParamsReadyCallbacks(), 0u);
    manager->Frame(0.016f);
    // Still 3 and not 6: the new manager registers its own and none of the old ones remain.
    EXPECT_EQ(ads.numWaitingAdParamsReadyCallbacks(), 3u);  // once each, the new manager's
    ads.NotifyAdParamsReceived();
    EXPECT_TRUE(manager->dismissLoadingScreen);
}

TEST_F(GameManagerTest, TheManagersOwnStepsSetTheCrashKeysAndFollowTheFrameRateLimiter) {
    // Hides the fixture's analytics of the same name and counts how often the deferred events are
    // switched on and off.
    struct Analytics : KVT::Platform::RecordingAnalyticsManager {
        void StartSendingExpensiveEvents() override { ++started; }
        void StopSendingExpensiveEvents() override { ++stopped; }
        int started = 0, stopped = 0;
    } analytics;
    auto crash = std::make_shared<KVT::Platform::RecordingCrashReportClient>();
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(crash);
    struct Restore {
        // Takes the static hooks away even when an assertion leaves the test early. Being declared
        // last, it runs before the local analytics object is destroyed.
        ~Restore() {
            KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(nullptr);
            KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        }
    } restore;
    // The manager's own steps are wanted here; with the recorded ones in their place the crash
    // keys would not be set.
    Start(false);
    manager->OnStart();
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    EXPECT_NE(std::find_if(crash->customKeys.begin(), crash->customKeys.end(),
                           [](const auto& key) { return key.first == "customer_info"; }),
              crash->customKeys.end());
    // The limiter lowering and restoring the frame rate turns the deferred
    // analytics on and off.
    manager->frameRateLimiter.OnFrameRateLimiterStarted();
    // One start and one stop of the limiter must give exactly one switch each way.
    manager->frameRateLimiter.OnFrameRateLimiterStopped();
    EXPECT_EQ(analytics.started, 1);
    EXPECT_EQ(analytics.stopped, 1);
}

TEST_F(GameManagerTest, TheFirstUpdateReachesTheTestsNotificationsAndAnalytics) {
    // Runs the manager's own steps, since the recorded ones would only leave names in the log.
    Start(false);
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    // A first run is a fresh install; scheduled notifications are cleared and
    // the crash keys wait for the analytics services.
    EXPECT_EQ(abTests.initializedAsNewUser, std::optional<bool>(true));
    // At least one and not exactly one, because the notifications are cleared by a step and again
    // once the first update has finished.
    EXPECT_GE(notifications.clears, 1);
    EXPECT_EQ(analytics.initializedListeners.size(), 1u);
    // A fresh install sends no settings events before a day has passed, and
    // the time it counts from is kept across runs (with the game's analytics
    // manager attached).
    Rummy::Analytics::RummyAnalytics game;
    game.OnCreated();
    Start(false);
    // Attached again after each Start(), because that makes a new game manager which knows nothing
    // of the analytics object.
    manager->AttachAnalytics(game);
    manager->Frame(0.016f);
    const auto firstSeen = game.lastTimeSettingsSent;
    // The first update has just set the time to count from, so less than a day has passed and
    // nothing is sent.
    EXPECT_FALSE(game.SendStartupUserSettings(manager->AnalyticsUserSettings()));
    // 48 hours back is well past the one-day wait. The value is saved, a new run has to bring it
    // back unchanged, and the settings are then sent.
    const auto old = firstSeen.AddHours(-48);
    game.lastTimeSettingsSent = old;
    EXPECT_TRUE(Save(true));
    Start(false);
    manager->AttachAnalytics(game);
    manager->Frame(0.016f);
    EXPECT_EQ(game.lastTimeSettingsSent, old);
    // The store written by the run before makes this person a returning one, unlike at the top of
    // the test.
    EXPECT_EQ(abTests.initializedAsNewUser, std::optional<bool>(false));
    EXPECT_EQ(manager->AnalyticsUserSettings().orientation, "Auto");
    EXPECT_TRUE(game.SendStartupUserSettings(manager->AnalyticsUserSettings()));
    // The analytics object is local and goes before TearDown resets the manager, so the link
    // between them is cut first.
    manager->DetachAnalytics();
}

// The common parameters carry the person's privacy regime and choice, the
// notification permission and the events switch as they stand.
TEST_F(GameManagerTest, TheCommonParametersCarryThePersonsDataRightsAndSettings) {
    using Flags = KVT::Common::KVTUserDataRightsFlags;
    using D = Flags::UserDataRightsDesignation;
    Rummy::Analytics::RummyAnalytics game;
    game.OnCreated();
    manager->AttachAnalytics(game);
    struct Case {
        D designation;
        bool optedOut;
        const char* dataRights;
    };
    // The choice shows in the value under CCPA alone. GDPR keeps GDPRConsent even after an
    // opt-out, and NONE is reported like the rest of the world.
    const Case cases[] = {
        {D::CCPA, true, "CCPAOptOut"},  {D::CCPA, false, "CCPAOptIn"},
        {D::GDPR, true, "GDPRConsent"}, {D::ROW, true, "ROWConsent"},
        {D::NONE, false, "ROWConsent"},
    };
    // Static state shared with the other tests, so it is put back after the loop.
    const auto before = Flags::currentUserDataRightsDesignation;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataRights);
        Flags::currentUserDataRightsDesignation = c.designation;
        if (c.optedOut) {
            Flags::CCPA_UserOptOut();
        } else {
            Flags::CCPA_UserOptIn();
        }
        KVT::Analytics::KVTAnalyticsDictionary data;
        game.PopulatePlayerData(data);
        const auto* value = data.Find("data_rights");
        // Stops here if the field is missing, since the next line follows the pointer.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(std::get<std::string>(*value), c.dataRights);
    }
    Flags::currentUserDataRightsDesignation = before;
    for (const bool on : {false, true}) {
        notifications.permissionStatus =
            on ? KVT::Common::KVTINotificationManager::PermissionStatus::Allowed
               : KVT::Common::KVTINotificationManager::PermissionStatus::Denied;
        manager->userSettings.eventsEnabled = on;
        KVT::Analytics::KVTAnalyticsDictionary data;
        game.PopulatePlayerData(data);
        ASSERT_TRUE(data.Contains("settings_notifications_enabled"));
        // Two kinds of value for two switches: the notification permission is a bool, the events
        // setting below is the text "On" or "Off". Reading a value as the wrong kind throws.
        EXPECT_EQ(std::get<bool>(*data.Find("settings_notifications_enabled")), on);
        ASSERT_TRUE(data.Contains("setting_event_popup"));
        EXPECT_EQ(std::get<std::string>(*data.Find("setting_event_popup")), on ? "On" : "Off");
    }
    manager->DetachAnalytics();
}

// The player data carries the emotes sent so far while there is an emote
// manager.
TEST_F(GameManagerTest, ThePlayerDataCarriesTheEmotesUsedWhileThereIsAnEmoteManager) {
    Rummy::Analytics::RummyAnalytics game;
    game.OnCreated();
    manager->AttachAnalytics(game);
    {
        KVT::Analytics::KVTAnalyticsDictionary data;
        game.PopulatePlayerData(data);
        // Without an emote manager the field is left out, which keeps "no emotes in this app"
        // apart from "none sent yet".
        EXPECT_FALSE(data.Contains("stat_emotes_used"));
    }
    {
        // Nothing hands this object to the analytics: while it exists it is the emote manager they
        // find. The overrides give it a seat and a number of players without a game.
        struct Emotes : TBX::Emotes::TBXEmoteManager {
            Emotes() : TBXEmoteManager(std::make_shared<TBX::Emotes::TBXEmoteConfiguration>()) {}
            int GetAppUserIndex() const override { return 0; }
            int GetCurrentNumberOfPlayers() const override { return 2; }
        } emotes;
        emotes.TotalAmountEmotesUsedAllTime = 7;
        KVT::Analytics::KVTAnalyticsDictionary data;
        game.PopulatePlayerData(data);
        ASSERT_TRUE(data.Contains("stat_emotes_used"));
        // Read as a 32-bit integer; a value stored as another type would throw here.
        EXPECT_EQ(std::get<std::int32_t>(*data.Find("stat_emotes_used")), 7);
    }
    manager->DetachAnalytics();
}

// The app-analytics client is told the person's league tier only while a
// leagues manager is in the app.
TEST_F(GameManagerTest, TheLeagueTierIsAUserPropertyWhileThereAreLeagues) {
    Rummy::Analytics::RummyAnalytics game;
    game.OnCreated();
    std::map<std::string, std::string, std::less<>> properties;
    // Copies name and value into strings, because the views need not stay valid after the call.
    game.setUserProperty = [&properties](std::string_view name, std::string_view value) {
        properties[std::string(name)] = std::string(value);
    };
    manager->AttachAnalytics(game);
    game.ReportFirebaseUserProperties();
    // No leagues manager exists yet, so the property is left out rather than sent with an empty or
    // zero tier.
    EXPECT_EQ(properties.count("parameter_leaguetier"), 0u);
    {
        // Present for this block alone. Its being there is enough for the report to include the
        // tier, sent as the text "3".
        LeaguesTest::FakeLeaguesManager<> leagues;
        leagues.tier = 3;
        game.ReportFirebaseUserProperties();
        EXPECT_EQ(properties["parameter_leaguetier"], "3");
    }
    // Emptied first, or the "3" from the block above would still be in the map and hide a property
    // that was no longer sent.
    properties.clear();
    game.ReportFirebaseUserProperties();
    EXPECT_EQ(properties.count("parameter_leaguetier"), 0u);
    manager->DetachAnalytics();
}

TEST_F(GameManagerTest, SaveChainOrderAndItsRules) {
    // The stored data is loaded during the first update. Before that even a forced save is
    // refused, so the store is not replaced by state that has not been loaded.
    EXPECT_FALSE(Save(true)) << "no save before the first update";
    manager->Frame(0.016f);
    manager->leaguesEnabled = false;
    const Log saveOrder = {
        "KVTCloudSaveManager", "KVTUserDataRightsManager", "KVTNotificationManager",
        "KVTCrossPromoManager", "KVTCrossPromoPlayMenuManager", "KVTGoalsManager",
        "KVTDailyStreakManager", "KVTFrameRateLimiter", "KVTAuthenticationManager",
        "TBXAvatarManager", "KVTThreadManager", "KVTPlayerProfile", "KVTProgressionManager",
        "KVTAnalyticsManager", "KVTABTestManager", "KVTAdManager", "KVTAppRater",
        "TBXAssetBundleAssetManager",
        // leagues data is written back even while leagues are off
        "TBXLeaguesManager", "TBXIOnlineGameManager", "KVTSocialManager", "TBXBoostManager",
        "TBXPlayerProfileManager"};
    EXPECT_EQ(Saved(), saveOrder);
    // A second save within a second is dropped unless forced; quitting is never dropped.
    EXPECT_FALSE(Save());
    manager->OnQuit();
    // The quit comes within the same second and still counts as a save.
    EXPECT_EQ(manager->quitSaves, 1);
    // Going to the background saves once; the quit that follows does not save again.
    log.clear();
    manager->OnPause(true);
    // The whole chain runs once although a save was written a moment ago, so going to the
    // background is exempt from the one-second rule too.
    EXPECT_EQ(log, saveOrder);
    manager->OnQuit();
    // Still 1: the pause has saved already, so the quit after it adds nothing.
    EXPECT_EQ(manager->quitSaves, 1);
    // A repeated pause notice does not save again.
    log.clear();
    manager->OnPause(true);
    EXPECT_TRUE(log.empty());
}

TEST_F(GameManagerTest, TheOneSecondRuleRunsOnRealTimeWhateverTheWallClockDoes) {
    KVT::System::DateTime wall(2026, 6, 1, 12, 0, 0);
    struct WallClock {
        // Installs the test's clock for the scope and takes it away at the end. It is declared
        // after the time it refers to, so the source is removed while that time still exists.
        explicit WallClock(KVT::System::DateTime& now) {
            KVT::Common::KVTDateTime::SetUtcSourceForTests([&now] { return now; });
        }
        ~WallClock() { KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr); }
    } clock(wall);
    double real = 10.0;
    // Real time is now moved by hand, apart from the wall clock, so the rule can be tried on
    // either one.
    manager->realTimeSinceStartup = [&real] { return real; };
    manager->Frame(0.016f);
    // Written at real time 10.0, which is where the first step counts from.
    ASSERT_TRUE(Save(true));
    // Each step moves real time and the wall clock, then asks for an
    // ordinary save; more than a second of real time since the last written
    // save lets it through.
    const struct {
        double realSeconds;
        int wallHours;
        bool saves;
    } steps[] = {
        {0.5, 2, false}, {1.0, -1, true}, {0.6, -24, false}, {0.5, 0, true}, {0.9, 0, false}};
    // Real time runs 10.5, 11.5, 12.1, 12.6, 13.5. Since the last written save that is 0.5
    // (refused), 1.5 (written), 0.6 (refused), 1.1 (written) and 0.9 (refused). The hours the wall
    // clock jumps forward and back change none of it.
    for (const auto& step : steps) {
        real += step.realSeconds;
        wall = wall.AddHours(step.wallHours);
        EXPECT_EQ(Save(), step.saves) << "real time " << real;
    }
}

TEST_F(GameManagerTest, ARequestedSaveHeldBackByTheOneSecondRuleIsWrittenOnceTheSecondHasPassed) {
    double real = 10.0;
    manager->realTimeSinceStartup = [&real] { return real; };
    manager->Frame(0.016f);
    ASSERT_TRUE(Save(true));
    // The counter is read after the forced save, so the checks below count from here.
    const int written = manager->savesWritten;
    // Asked for within the second: held back, not dropped.
    real += 0.4;
    // Only notes the wish; the frames that follow decide when it is written.
    manager->RequestSave();
    manager->Frame(0.016f);
    EXPECT_EQ(manager->savesWritten, written);
    // 0.4 and 0.5 make 0.9 s, still within the second.
    real += 0.5;
    manager->Frame(0.016f);
    EXPECT_EQ(manager->savesWritten, written);
    // Past the second the next frame writes it, once.
    real += 0.2;
    manager->Frame(0.016f);
    EXPECT_EQ(manager->savesWritten, written + 1);
    // More than enough time for another save, but the request has been used up, so none is
    // written.
    real += 5.0;
    manager->Frame(0.016f);
    EXPECT_EQ(manager->savesWritten, written + 1);
    // A save made for another reason serves a request made before it.
    manager->RequestSave();
    ASSERT_TRUE(Save(true));
    real += 5.0;
    manager->Frame(0.016f);
    // Exactly one more than before: the forced save took the request with it, and the frame 5 s
    // later found nothing waiting.
    EXPECT_EQ(manager->savesWritten, written + 2);
}

TEST_F(GameManagerTest, ASaveWithACloudRuleIsNeverHeldBackAndAsksForTheCloudCopy) {
    using CloudSaveType = KVT::Common::KVTGameManagerBase::CloudSaveType;
    manager->Frame(0.016f);
    std::vector<CloudSaveType> cloud;
    // Takes the place of the cloud step, so the rules it would be given are collected and no cloud
    // is touched.
    manager->cloudSaveLoadLatestAndSaveToCloud = [&](CloudSaveType rule) { cloud.push_back(rule); };
    ASSERT_TRUE(Save(true));
    EXPECT_FALSE(Save()) << "a second save within a second without a cloud rule";
    // Falls within the same second in which the plain save was just refused; the cloud rule is
    // what lets it through.
    EXPECT_TRUE(manager->SavePreferences(false, false, CloudSaveType::SaveWithoutLoading));
    EXPECT_EQ(cloud, std::vector<CloudSaveType>{CloudSaveType::SaveWithoutLoading});
    // Without cloud save the store is still written and nothing else starts.
    manager->managers.Detach("KVTCloudSaveManager");
    EXPECT_TRUE(manager->SavePreferences(false, false, CloudSaveType::SaveWithoutRules));
    // The save itself succeeded, but with no cloud-save manager attached the hook is not called
    // again.
    EXPECT_EQ(cloud.size(), 1u);
}

TEST_F(GameManagerTest, ASaveAskedForDuringASaveKeepsTheStrongestWaitingCloudRule) {
    using CloudSaveType = KVT::Common::KVTGameManagerBase::CloudSaveType;
    manager->Frame(0.016f);
    std::vector<CloudSaveType> cloud;
    manager->cloudSaveLoadLatestAndSaveToCloud = [&](CloudSaveType rule) { cloud.push_back(rule); };
    // A manager that asks for saves while the chain writes it.
    struct Asker : RecordingManager {
        using RecordingManager::RecordingManager;
        void SaveMyData(KVTIStorageWriter& w) override {
            RecordingManager::SaveMyData(w);
            // The wishes are moved out before the saves are asked for. The waiting save runs this
            // method again, and with the list still full it would ask once more after every save.
            const auto asks = std::move(asked);
            for (CloudSaveType rule : asks) gm->SavePreferences(false, false, rule);
        }
        // Set before the asker is attached, as its first save already uses it.
        Rummy::App::RummyGameManager* gm = nullptr;
        std::vector<CloudSaveType> asked;
    } asker("KVTSocialManager", log);
    asker.gm = manager.get();
    // The asker takes the social manager's place, which is in the middle of the chain, so its
    // requests arrive while a save is running.
    manager->managers.Attach("KVTSocialManager", asker);
    struct Case {
        CloudSaveType outer;
        std::vector<CloudSaveType> waiting;
        std::vector<CloudSaveType> expected;
    };
    // However many saves are asked for meanwhile, at most one cloud copy follows, under the
    // stronger of the outer and the waiting rules. DontSave does not weaken a rule, and DontSave
    // on both sides asks for no copy at all.
    const Case cases[] = {
        {CloudSaveType::DontSave,
         {CloudSaveType::SaveWithoutLoading},
         {CloudSaveType::SaveWithoutLoading}},
        {CloudSaveType::DontSave,
         {CloudSaveType::SaveWithRules, CloudSaveType::DontSave},
         {CloudSaveType::SaveWithRules}},
        {CloudSaveType::SaveWithRules,
         {CloudSaveType::SaveForAccountSwitch},
         {CloudSaveType::SaveForAccountSwitch}},
        {CloudSaveType::SaveWithoutRules,
         {CloudSaveType::DontSave},
         {CloudSaveType::SaveWithoutRules}},
        {CloudSaveType::DontSave, {CloudSaveType::DontSave}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outer));
        cloud.clear();
        // Filled again for each case, because the save chain empties it.
        asker.asked = c.waiting;
        const int written = manager->savesWritten;
        ASSERT_TRUE(manager->SavePreferences(true, false, c.outer));
        // One for the outer save and one for those that waited. The second case asks twice and
        // still adds a single save.
        EXPECT_EQ(manager->savesWritten, written + 2) << "the waiting save ran once after";
        EXPECT_EQ(cloud, c.expected);
    }
    // A save held back by the won flow's hold keeps its rule too.
    cloud.clear();
    {
        // While the hold lives, saves are kept back and return false; the end of this block
        // releases it and the waiting save is made.
        KVT::Common::KVTGameManagerBase::SaveHold hold(manager.get());
        EXPECT_FALSE(manager->SavePreferences(false, false, CloudSaveType::SaveWithoutLoading));
        // Force does not get past the hold, and its DontSave must not wipe out the rule that is
        // already waiting.
        EXPECT_FALSE(manager->SavePreferences(true, false, CloudSaveType::DontSave));
        EXPECT_TRUE(cloud.empty());
    }
    EXPECT_EQ(cloud, std::vector<CloudSaveType>{CloudSaveType::SaveWithoutLoading});
    // The rule is used once: the next plain save asks for no cloud copy.
    cloud.clear();
    // A rule that stayed behind after its use would show up here as an unwanted cloud request.
    ASSERT_TRUE(Save(true));
    EXPECT_TRUE(cloud.empty());
    // The asker is local to the test, so it is detached before it goes, while the manager still
    // exists.
    manager->managers.Detach("KVTSocialManager");
}

TEST_F(GameManagerTest, ARestoreLinkWaitsForTheFirstUpdateAndUsesTheConfiguredSalt) {
    KVT::Platform::KVTAppConfiguration config = KVT::Platform::KVTAppConfiguration::Current();
    config.SetString("MultiRestoreSalt", "pepper");
    // Installed before the link is handled, so that the salt is there when the check is made.
    KVT::Platform::KVTAppConfiguration::Install(config);
    std::map<std::string, std::string, std::less<>> restored;
    FakeEventsHub hub;
    // Keeps the pairs and reports them as handled.
    hub.handle = [&](const auto& pairs) {
        restored = pairs;
        return true;
    };
    // The bar between the two pairs is encoded twice: %257C decodes to %7C and that to a bar,
    // which gives coins:10 and gems:5. The link comes before the first frame, so it has to wait.
    manager->HandleDeepLink(
        "rummy://launch?mrst=coins:10%257Cgems:5&mrsth=800a40429a53b669c71d77610419bf90");
    EXPECT_TRUE(restored.empty());
    manager->Frame(0.016f);
    // Two pairs arrived, so the waiting link was handled during the first update and its check
    // value matched.
    EXPECT_EQ(restored.size(), 2u);
    // After the first update a link restores at once; a bad check changes nothing.
    restored.clear();
    manager->LaunchUrl("rummy://launch?mrst=coins:11&mrsth=00");
    EXPECT_TRUE(restored.empty());
}

TEST_F(GameManagerTest, BookkeepingKeysAcrossRuns) {
    manager->Frame(0.016f);
    EXPECT_TRUE(manager->isFreshInstall());
    // Kept aside to compare with the next run, because the manager that holds it is replaced.
    const auto installed = manager->freshInstallDateTime;
    ASSERT_TRUE(Save(true));

    Start();
    manager->Frame(0.016f);
    // The same folder now holds a store, which is what ends the fresh install.
    EXPECT_FALSE(manager->isFreshInstall());
    EXPECT_EQ(manager->freshInstallDateTime, installed);
    EXPECT_EQ(manager->oldestAppVersionRan, Rummy::App::RummyGameManager::APP_VERSION);
    // Leagues are off in both runs, yet the recorder's 7 comes back. Had the save left leagues
    // out, their keys would be lost and the load would give -1.
    EXPECT_EQ(Recorder("TBXLeaguesManager").loaded, 7) << "leagues keys survived the save";
    EXPECT_TRUE(manager->hasEverPerformedATTPromptStartupDelay);
}

TEST_F(GameManagerTest, LeaderboardTabsAndLocalBoardsSurviveARestart) {
    using KVT::UI::KVTLeaderboardController;
    using KVT::UI::KVTLocalLeaderboard;
    using Scope = KVTLocalLeaderboard::TimeScope;
    const auto won = KVT::System::DateTime(2026, 3, 4, 5, 6, 7);
    {
        // This manager lives for the block alone, so the second one below starts empty and can get
        // its entries from the store only.
        KVT::UI::KVTLocalLeaderboardsManager boards;
        // The board is registered before the frame, so that it exists when the first update loads
        // the stored data.
        boards.RegisterLeaderboard(3, Scope::AllTime);
        manager->Frame(0.016f);
        boards.GetLeaderboard(3, Scope::AllTime)->InsertNewEntry({won, 250, 61, 12});
        boards.hasUnviewedEntries = true;
        KVTLeaderboardController::lastSelectedWinningDealLeaderboardIndex = 2;
        KVTLeaderboardController::lastSelectedLocalLeaderboardIndex = 1;
        ASSERT_TRUE(Save(true));
    }
    // These are static and survive Start(), which stays within one process. Setting them to -1
    // makes sure that the values found later were read from the store.
    KVTLeaderboardController::lastSelectedWinningDealLeaderboardIndex = -1;
    KVTLeaderboardController::lastSelectedLocalLeaderboardIndex = -1;

    Start();
    KVT::UI::KVTLocalLeaderboardsManager boards;
    boards.RegisterLeaderboard(3, Scope::AllTime);
    manager->Frame(0.016f);
    EXPECT_EQ(KVTLeaderboardController::lastSelectedWinningDealLeaderboardIndex, 2);
    EXPECT_EQ(KVTLeaderboardController::lastSelectedLocalLeaderboardIndex, 1);
    const KVTLocalLeaderboard* board = boards.GetLeaderboard(3, Scope::AllTime);
    // Stops here if the entry did not come back, since the next lines read it.
    ASSERT_EQ(board->Count(), 1u);
    EXPECT_EQ((*board)[0]->score, 250);
    EXPECT_EQ((*board)[0]->date, won);
    EXPECT_TRUE(boards.hasUnviewedEntries);
}

// Every step of the first update and of a frame by name, in order. A name
// that no step runs is refused, so a misspelt action or prompt attempt fails
// at once instead of never running.
const std::vector<std::string> kFirstUpdateSteps = {
    "KVTThreadManager",
    "KVTABTestManager",
    "TBXGameManager.AttachRequiredSubManagers",
    "KVTGameManagerBase.LoadUserData",
    "KVTGameManagerBase.SetupRemoteConfig",
    "KVTGameManagerBase.LoadFirebaseRemoteConfigValue",
    "AndroidAppSetIdProvider.Initialize",
    "QVESManager.Initialize",
    "KVTAnalyticsManager.AddAllInitializedListener",
    "KVTNotificationManager.ClearAll",
    "KVTCloudSaveManager",
    "KVTAuthenticationManager",
    "KVTGameManagerBase.NotificationLaunchTimer",
    "KVTGameManagerBase.HideDebugLabel",
    "KVTAdManager.AddAdParamsReadyCallbacks",
    "KVTGameManagerBase.LoadingScreenTimeout",
    "KVTServerTimeManager.RequestLatestTime",
    "KVTGameManagerBase.SetupAppRaterPromptSchedule",
    "KVTFrameRateLimiter",
    "KVTTapMovePrompt.StartTrackingIfNeeded",
    "KVTAndroidInstallReferrer.DoFirstUpdate",
    "TBXGameManager.SubManagersFirstUpdate",
    "KVTAdManager",
    "KVTAdManager.InitializeAds",
    "KVTDynamicContentManager",
    "KVTAdManager.DoUpdate",
    "KVTAnalyticsManager",
    "KVTABTestManager.InitializeTests",
    "KVTTimerManager",
    "KVTTweenManager",
    "KVTUIManager",
    "KVTTouchInputManager",
    "TBXEmoteManager",
    "TBXBoostManager",
    "KVTProgressionManager",
    "KVTProgressionManager.SetProfile",
    "gameLogic",
    "KVTAudioManager",
    "KVTNotificationManager",
    "KVTGoalsManager",
    "KVTUIManager.ShowDealBasedToolbarButtons",
    "TBXLeaguesManager",
    "TBXIOnlineGameManager",
    "KVTDailyStreakManager",
    "KVTCrossPromoManager",
    "KVTCrossPromoPlayMenuManager",
    "KVTSocialManager",
    "TBXPlayerProfileManager",
    "KVTUtil.AndroidCreateProcessKiller",
    "UpdateFabricKeyValues",
    "IsCustomerServiceResponseWaiting",
    "KVTUserDataRightsManager",
    "RummyAnalytics.SendStartupUserSettingsTimer",
    "RummyAnalytics.SendRummyStartEvents",
    "ScheduleUserAuthentication",
    "gameLogic.CacheWinningAnimation",
    "KVTEmailCustomerServiceProvider",
};
// Unlike kUpdate this lists the steps of features that are switched off or missing too, such as
// gameLogic and the dynamic content, since a step keeps its name and place even when it has
// nothing to run.
const std::vector<std::string> kUpdateSteps = {
    "KVTAuthenticationManager",
    "TBXGameManager.SubManagersUpdate",
    "KVTThreadManager",
    "KVTTimerManager",
    "KVTTweenManager",
    "KVTTouchInputManager",
    "gameLogic",
    "KVTUIManager",
    "KVTAudioManager",
    "KVTAdManager",
    "KVTDynamicContentManager",
    "KVTProgressionManager",
    "KVTGoalsManager",
    "TBXEmoteManager",
    "TBXLeaguesManager",
    "TBXIOnlineGameManager",
    "KVTSocialManager",
    "TBXBoostManager",
    "KVTDailyStreakManager",
    "TBXPlayerProfileManager",
    "KVTFrameRateLimiter",
};

TEST_F(GameManagerTest, EveryStepIsNamedInOrderAndAMisspeltNameIsRefused) {
    // Whoever adds, moves or renames a step has to change these lists with it.
    EXPECT_EQ(manager->FirstUpdateStepNames(), kFirstUpdateSteps);
    EXPECT_EQ(manager->UpdateStepNames(), kUpdateSteps);
    // One letter away from the real name that is accepted further down.
    EXPECT_THROW(manager->SetAction("KVTUIManager.ShowQuitPopop", [] {}), std::invalid_argument);
    EXPECT_THROW(manager->SetPromptAttempt("KVTUIManager.ShowPlayMenus", [] { return true; }),
                 std::invalid_argument);
    // The Rummy game manager's own names are known beside the card game's.
    EXPECT_NO_THROW(manager->SetAction("KVTUIManager.ShowQuitPopup", [] {}));
    EXPECT_NO_THROW(
        manager->SetPromptAttempt("KVTUIManager.HandleBackButton", [] { return false; }));
}

}  // namespace

TEST_F(GameManagerTest, ASaveChainThatFailsWritesNothingAndLaterSavesWork) {
    manager->Frame(0.016f);
    // Gives the files a known content to compare with.
    ASSERT_TRUE(Save(true));
    KVT::Common::KVTSaveWriter::WaitForAll();
    const auto file = folder / "KVTPlayerPrefsA.txt";
    const auto other = folder / "KVTPlayerPrefsB.txt";
    // A file that does not exist reads as empty text, so the comparison also works when just one
    // of the two has been written.
    auto text = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // Both files are compared together, so it does not matter which of them a save would have
    // written.
    const std::string before = text(file) + "|" + text(other);
    struct Thrower : RecordingManager {
        using RecordingManager::RecordingManager;
        void SaveMyData(KVTIStorageWriter& w) override {
            // One key is set before the throw, so the writer holds half of this manager's data.
            // That half must not reach the disk.
            w.SetInt("half", 1);
            throw std::runtime_error("disk of the mind is full");
        }
    } thrower("KVTAppRater", log);
    manager->managers.Attach("KVTAppRater", thrower);
    log.clear();
    EXPECT_FALSE(Save(true));
    // Every manager was still asked, and nothing reached the disk.
    EXPECT_NE(std::find(log.begin(), log.end(), "TBXPlayerProfileManager"), log.end());
    // Without the wait a write still under way could be missed by the comparison.
    KVT::Common::KVTSaveWriter::WaitForAll();
    EXPECT_EQ(text(file) + "|" + text(other), before);
    // Once the manager saves again, so does the chain, with every manager's keys.
    manager->managers.Attach("KVTAppRater", Recorder("KVTAppRater"));
    EXPECT_TRUE(Save(true));
    KVT::Common::KVTSaveWriter::WaitForAll();
    Start();
    manager->Frame(0.016f);
    // The key written by the ordinary recorder is read back in a new run, so the earlier failure
    // has not spoilt later saves.
    EXPECT_EQ(Recorder("KVTAppRater").loaded, 7);

    // A prompt of the framework's own chain that fails stops the write too.
    struct ThrowingTapMovePrompt : KVT::Common::KVTTapMovePrompt {
        using KVTTapMovePrompt::KVTTapMovePrompt;
        // This prompt is a member of the game manager and not one of the attached managers, so it
        // fails at a different place in the save.
        void SaveMyData(KVTIStorageWriter&) override { throw std::runtime_error("no room"); }
    };
    ASSERT_TRUE(Save(true));
    KVT::Common::KVTSaveWriter::WaitForAll();
    // Taken again, because the files have changed since the first comparison.
    const std::string saved = text(file) + "|" + text(other);
    manager->tapMovePrompt = std::make_unique<ThrowingTapMovePrompt>(manager->promptServices);
    EXPECT_FALSE(Save(true));
    KVT::Common::KVTSaveWriter::WaitForAll();
    EXPECT_EQ(text(file) + "|" + text(other), saved);
}

namespace {

// A scene whose cloud-save manager keeps the clients it is given.
class KeepingCloudSaveManager : public KVT::Common::KVTCloudSaveManager {
public:
    using KVTCloudSaveManager::KVTCloudSaveManager;

protected:
    // Lets a scripted client remain, so that the cloud path can run in a test.
    bool KeepsClientsAfterCreation() const override { return true; }
};

TEST_F(GameManagerTest, CloudSaveStaysAbsentHereWhileAKeptManagerTakesItsPlaceInTheOrders) {
    using CloudSaveType = KVT::Common::KVTGameManagerBase::CloudSaveType;
    using Rummy::App::RummyPlayCloudSave;
    // Frees the name held by the fixture's recorder, so that what is seen below comes from the
    // real cloud save.
    manager->managers.Detach("KVTCloudSaveManager");
    // Emptied, so that a hook found later must have been set by the cloud save under test.
    manager->cloudSaveLoadLatestAndSaveToCloud = nullptr;
    {
        RummyPlayCloudSave cloud(*manager, RummyPlayCloudSave::MakeManager());
        // The app's own cloud-save manager does not stay, so nothing is attached, no instance
        // remains and the hook stays empty.
        EXPECT_EQ(cloud.manager(), nullptr);
        EXPECT_FALSE(manager->IsCloudSaveAvailable());
        EXPECT_EQ(KVT::Common::KVTCloudSaveManager::instance(), nullptr);
        EXPECT_FALSE(manager->cloudSaveLoadLatestAndSaveToCloud);
    }

    KVT::Common::KVTCloudSaveManager::Clients clients;
    auto scripted = std::make_unique<CloudTest::ScriptedClient>();
    // The client is owned by the list and later by the manager. This plain pointer is for looking
    // at it and is valid only as long as that manager lives.
    CloudTest::ScriptedClient* client = scripted.get();
    client->filesFolder = folder.string();
    clients.push_back(std::move(scripted));
    {
        RummyPlayCloudSave cloud(*manager,
                                 std::make_unique<KeepingCloudSaveManager>(std::move(clients)));
        ASSERT_NE(cloud.manager(), nullptr);
        EXPECT_TRUE(manager->IsCloudSaveAvailable());
        manager->Frame(0.016f);
        ASSERT_EQ(client->reads, 1) << "the first update reads the cloud copy";
        // Completes the read that the first update began before a save is asked for.
        client->AnswerRead(false, CloudTest::CloudCopy(1));
        EXPECT_TRUE(manager->SavePreferences(true, false, CloudSaveType::SaveWithoutLoading));
        EXPECT_EQ(client->writes.size(), 1u) << "a written save with a cloud rule uploads";
    }
    // The end of the block destroyed the cloud save, which must take itself out of the game
    // manager; a hook left behind would refer to a destroyed object.
    EXPECT_FALSE(manager->IsCloudSaveAvailable());
    EXPECT_FALSE(manager->cloudSaveLoadLatestAndSaveToCloud);
}

TEST_F(GameManagerTest, AFreshInstallDropsTheCloudCopiesAKeptClientFindsOnTheDisk) {
    manager->managers.Detach("KVTCloudSaveManager");
    // Left on the disk by an earlier install whose save store is gone.
    for (const char* name : {"last.txt", "submitted.txt"})
        std::ofstream(folder / name) << CloudTest::CloudCopy(7);
    KVT::Common::KVTCloudSaveManager::Clients clients;
    auto scripted = std::make_unique<CloudTest::ScriptedClient>();
    CloudTest::ScriptedClient* client = scripted.get();
    client->filesFolder = folder.string();
    clients.push_back(std::move(scripted));
    Rummy::App::RummyPlayCloudSave cloud(
        *manager, std::make_unique<KeepingCloudSaveManager>(std::move(clients)));
    // The folder holds no save store, so this first update takes the run for a fresh install
    // despite the two files.
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->isFreshInstall());
    // Both the copy in memory and the file on the disk must go. Either one left behind would bring
    // the earlier install's progress into the new one.
    EXPECT_EQ(client->lastConfirmedRemoteOnCloud, "");
    EXPECT_EQ(client->submittedDataSentToCloud, "");
    EXPECT_FALSE(std::filesystem::exists(folder / "last.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "submitted.txt"));
}

// The game server's cloud client of a scene that keeps it.
class KeptServerCloudClient : public KVT::Common::KVTCloudSaveClientQVCloud {
public:
    // Keeps this client alive, so that the hooks it was given can be looked at.
    bool CheckIfShouldBeDestroyed() const override { return false; }
};

TEST_F(GameManagerTest, AKeptServerCloudClientAsksTheGameForItsFreshInstallAndNonEventWins) {
    manager->managers.Detach("KVTCloudSaveManager");
    KVT::Common::KVTCloudSaveManager::Clients clients;
    auto kept = std::make_unique<KeptServerCloudClient>();
    auto* client = kept.get();
    clients.push_back(std::move(kept));
    Rummy::App::RummyPlayCloudSave cloud(
        *manager, std::make_unique<KeepingCloudSaveManager>(std::move(clients)));
    ASSERT_NE(cloud.manager(), nullptr);
    // Checked before use, because calling an empty function object throws.
    ASSERT_TRUE(client->hooks.isFreshInstall && client->hooks.nonEventGamesEverWon);
    // The hook is compared with the manager's own answer instead of a fixed value, since what
    // counts is that it asks the game.
    EXPECT_EQ(client->hooks.isFreshInstall(), manager->isFreshInstall());
    // Without the card-game statistics no game was won.
    const auto* statistics = manager->GetStatistics();
    // There may be no statistics object in this app; the hook must then answer 0 instead of
    // following a null pointer.
    EXPECT_EQ(client->hooks.nonEventGamesEverWon(),
              statistics ? statistics->GetNonEventGamesEverWon() : 0);
}

class KeepingAuthenticationManager : public KVT::Common::KVTAuthenticationManager {
protected:
    // Lets the manager stay in place, so that the sign-in path can run in these tests.
    bool KeepsManagerAfterCreation() const override { return true; }
};

// The data-rights screens a test sees: only the final ones are recorded.
class FinalScreensUI : public KVT::Common::KVTIUserDataRightsUI {
public:
    unsigned StartLoading() override { return 1; }
    void StopLoading(unsigned) override {}
    void ShowMessageBox(const MessageBox&) override {}
    void ShowConfirmation(const Confirmation&) override {}
    void ShowRequestStatus(const std::string&, const std::string&) override {}
    void ShowRevoked(const std::string& titleKey, const std::string& bodyKey) override {
        // Title and body keys are joined with a bar, so one comparison checks both and also how
        // many screens were shown.
        revoked.push_back(titleKey + "|" + bodyKey);
    }
    void ShowCaliforniaRights() override {}
    void OpenUrl(const std::string&) override {}
    bool IsInternetReachable() override { return true; }
    std::vector<std::string> revoked;
};

// A kept identity manager against a game server on the loopback address,
// with the platform sign-in answering from a worker thread.
class KeptIdentityTest : public GameManagerTest {
protected:
    void SetUp() override {
        // The base goes first, because it makes the game manager that the identity is attached to.
        GameManagerTest::SetUp();
        manager->managers.Detach("KVTAuthenticationManager");
        KVT::Common::KVTAndroidGoogleSignIn::SetPlugin(&plugin);
        identity = std::make_unique<Rummy::App::RummyPlayIdentity>(
            *manager, std::make_unique<KeepingAuthenticationManager>());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // manager without checking it again.
        ASSERT_NE(identity->manager(), nullptr);
        auto& auth = *identity->manager();
        auth.quorvantServerAppIdSetting = "rummy-app";
        auth.quorvantLoginURL = server.BaseUrl() + "/login";
        auth.quorvantLinkURL = server.BaseUrl() + "/link";
        auth.googleSignInWebClientID = "web-client";
        // A login needs this id: without one the manager sends nothing, as the last test of the
        // file shows.
        auth.hooks.qvxid = [] { return std::string("qvx-1"); };
    }
    void TearDown() override {
        // Goes before the base's TearDown, so it leaves the game manager while that still exists.
        identity.reset();
        KVT::Common::KVTAndroidGoogleSignIn::SetPlugin(nullptr);
        GameManagerTest::TearDown();
    }
    template <typename Pred>
    bool PumpUntil(Pred done) {
        // A reply that does not come ends in a failed check after 30 seconds rather than in a test
        // that hangs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Replies and results from worker threads are delivered from these two calls on the
            // test's own thread, so nothing moves on unless they are repeated.
            http.Update();
            threads.DoUpdate(KVTTimeVals::ZERO);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    KVT::Testing::RecordingUIManager ui;
    FinalScreensUI dataRightsUI;
    // Refers to the screens declared just above, which therefore have to exist first.
    KVT::Common::KVTUserDataRightsManager dataRights{dataRightsUI,
                                                     KVT::Platform::KVTAppConfiguration::Current()};
    Services::Testing::ScriptedHttpServer server;
    Engine::Net::HttpClient http;
    KVT::Common::KVTNetworkingManager networking{&http};
    KVT::Common::KVTThreadManager threads;
    KVT::Platform::RecordingGoogleSignInPlugin plugin;
    // Declared last, so it is also the first to go should a test end without the reset in
    // TearDown.
    std::unique_ptr<Rummy::App::RummyPlayIdentity> identity;
};

TEST_F(KeptIdentityTest, ADeletedPlayersLoginReplyEndsAtTheFinalMessage) {
    server.Reply("/login", {403, R"({"errorCode":"GDPRDeletion"})"});
    // Stays empty until the login's callback runs, which is how the wait below knows that the
    // reply has been dealt with.
    std::optional<KVT::Common::KVTCloudLoadResult> loaded;
    identity->manager()->LoginToGameServer(false, [&](auto result) { loaded = result; });
    ASSERT_TRUE(PumpUntil([&] { return loaded.has_value(); }));
    // Exactly one final screen: the error code in the 403 reply leads to the deletion message and
    // not to an ordinary failed login.
    EXPECT_EQ(dataRightsUI.revoked,
              (std::vector<std::string>{"GDPR_SETTINGS_RTBF|GDPR_RTBF_FINAL_BODY"}));
}

TEST_F(KeptIdentityTest, AnAcceptedAccountSwitchEndsAtThePlayMenu) {
    auto& auth = *identity->manager();
    server.Reply("/login", {200, R"({"GamePlayerId":"player-1","SessionToken":"session-1"})"});
    auth.LoginToGameServer(false, nullptr);
    // Linking follows a completed login, so the session token must be there before the account
    // switch is tried.
    ASSERT_TRUE(PumpUntil([&] { return auth.HasValidSessionToken(); }));
    // Signed in with a platform account before; the new one is linked to
    // another player.
    auth.UpdateLastProviderInfo("earlier-token", "APPLE");
    // The login gave player-1, and the link's reply names player-9. The account thus belongs to
    // another player, and the person has to be asked before anything changes.
    server.Reply("/link", {200, R"({"GamePlayerId":"player-9"})"});
    std::function<void(bool)> decide;
    // The second callback receives a function that takes the person's answer. It is kept for
    // later, so the test can wait for the question and then reply.
    auth.AttemptGoogleAuthLogin(
        false, [](bool, const std::string&, float) {},
        [&](std::function<void(bool)> d) { decide = std::move(d); });
    // The platform's answer comes from another thread; the pumping below brings it over to this
    // one.
    plugin.AnswerFromWorker(true, "google-user", "header.e30.sig", "");
    ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(decide); }));
    // Accepting the switch is what leads to the play menu checked next.
    decide(true);
    EXPECT_NE(std::find(ui.calls.begin(), ui.calls.end(), "ShowPlayMenu"), ui.calls.end());
}

TEST(RummyPlayIdentitySettings, TheSignInClientsComeFromTheAppConfiguration) {
    using Rummy::App::RummyPlayIdentity;
    // The configuration belongs to the whole process, so the original is kept to be put back.
    const KVT::Platform::KVTAppConfiguration before = KVT::Platform::KVTAppConfiguration::Current();
    KVT::Platform::KVTAppConfiguration config = before;
    config.SetString(RummyPlayIdentity::GOOGLE_WEB_CLIENT_ID_SETTING, "web-client");
    config.SetString(RummyPlayIdentity::APPLE_CLIENT_ID_SETTING, "apple-client");
    config.SetString(RummyPlayIdentity::APPLE_REDIRECT_URL_SETTING, "https://example.test/back");
    KVT::Platform::KVTAppConfiguration::Install(config);
    const auto made = RummyPlayIdentity::MakeManager();
    // Put back before the checks, so that a failing one does not leave the test's values
    // installed. The manager took its settings when it was made and is not affected.
    KVT::Platform::KVTAppConfiguration::Install(before);
    EXPECT_EQ(made->googleSignInWebClientID, "web-client");
    EXPECT_EQ(made->appleSignInAndroidClientID, "apple-client");
    EXPECT_EQ(made->appleSignInRedirectURL, "https://example.test/back");
}

TEST_F(GameManagerTest, TheIdentityManagerGoesAwayHereWhileAKeptOneJoinsTheOrders) {
    using Rummy::App::RummyPlayIdentity;
    manager->managers.Detach("KVTAuthenticationManager");
    {
        // The app's own identity manager does not stay, which leaves the sign-in feature
        // unavailable.
        RummyPlayIdentity identity(*manager, RummyPlayIdentity::MakeManager());
        EXPECT_EQ(identity.manager(), nullptr);
        EXPECT_FALSE(KVT::Common::KVTIAuthenticationManager::IsFeatureAvailable());
    }
    {
        RummyPlayIdentity identity(*manager, std::make_unique<KeepingAuthenticationManager>());
        ASSERT_NE(identity.manager(), nullptr);
        EXPECT_EQ(KVT::Common::KVTIAuthenticationManager::instance(), identity.manager());
        // The identity's files go into the game's own storage folder, which in these tests is the
        // one removed at the end.
        EXPECT_EQ(identity.manager()->filesFolder, manager->storageFolder);
        // Without a cross-app id its first update sends nothing.
        manager->Frame(0.016f);
        EXPECT_FALSE(identity.manager()->isLoggingIn());
    }
    // Leaving the block must take the kept manager out again, so the feature does not appear
    // available with nothing behind it.
    EXPECT_FALSE(KVT::Common::KVTIAuthenticationManager::IsFeatureAvailable());
}

}  // namespace
