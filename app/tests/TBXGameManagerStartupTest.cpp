// The game manager's start and the platform services of its first update:
// the launch link and the links that arrive while the app runs reach the
// deep-link handler, the survey and introduction prompters are made and the
// after-game asks reach them, and the first update starts the app-set id
// lookup and the maker's event service with the scene's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/RummyGameManager.h"
#include "app/tests/GameManagerFixture.h"
#include "engine/backend/Backend.h"
#include "engine/backend/DeepLinks.h"
#include "engine/backend/Host.h"
#include "engine/core/World.h"
#include "events/framework/tests/RemoteValuesFake.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIABTestManager.h"
#include "game/base/services/KVTLinkManager.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/base/tests/recorders/RecordingEventsHubManager.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "platform/android/AndroidAppSetIdProvider.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidGMSUtils.h"
#include "platform/android/KVTAndroidBridge.h"
#include "platform/android/KVTIAndroidCallBridge.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/events/QVESManager.h"
#include "platform/system/KVTIUrlOpener.h"
#include "platform/tests/recorders/RecordingAndroidCallBridge.h"
#include "platform/tests/recorders/RecordingAndroidPlugin.h"
#include "platform/tests/recorders/RecordingQVESClient.h"

namespace {

using Links = std::vector<std::string>;
using KVT::Platform::Events::QVESManager;

struct Progression : KVT::Testing::RecordingProgressionManager {
    explicit Progression(Links& l) : links(l) {}
    void AttemptRestoreFromUrl(const std::string& c, const std::string& h) override {
        links.push_back("prgrst " + c + " " + h);
    }
    Links& links;
};
struct ABTests : KVT::Common::KVTIABTestManager {
    explicit ABTests(Links& l) : links(l) {}
    void HandleLaunchUrl(std::string_view test, std::string_view bucket) override {
        links.push_back("abtest " + std::string(test) + " " + std::string(bucket));
    }
    void InitializeTests(bool) override {}
    Links& links;
};

class GameManagerStartup : public AppTest::GameManagerFixture {
protected:
    void SetUp() override {
        QVESManager::instance().Reset();
        QVESManager::instance().SetClientFactory([this] {
            return std::make_unique<KVT::Platform::Events::RecordingQVESClient>(events);
        });
        KVT::Platform::Android::AndroidBridge::Reset();
        KVT::Platform::Android::AndroidGMSUtils::InvalidateCache();
        KVT::Platform::Android::AndroidAppSetIdProvider::Reset();
        Start("rummy-startup-test-");
    }
    void TearDown() override {
        GameManagerFixture::TearDown();
        Engine::DeepLinks::SetLaunchUrl("");
        QVESManager::instance().Reset();
        QVESManager::instance().SetClientFactory(nullptr);
        KVT::Platform::Android::KVTAndroidBridge::Uninstall();
        KVT::Platform::Android::KVTIAndroidCallBridge::SetInstance(nullptr);
        KVT::Platform::Android::AndroidBridge::Reset();
        KVT::Platform::Android::AndroidGMSUtils::InvalidateCache();
        KVT::Platform::Android::AndroidAppSetIdProvider::Reset();
    }

    Links links;
    KVT::Platform::Events::RecordingQVESClient::Answers events;
};

TEST_F(GameManagerStartup, TheLaunchLinkAndLinksWhileRunningReachTheDeepLinkHandler) {
    KVT::Common::KVTLinkManager router;
    Progression progression(links);
    ABTests abTests(links);
    Engine::DeepLinks::SetLaunchUrl("rummy%3A%2F%2Flaunch%3Fabtest%3Dcards%26abbucket%3Db");
    manager->OnStart();
    EXPECT_EQ(links, Links{"abtest cards b"}) << "handled at once when the manager starts";

    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    links.clear();
    // A restore link dropped on the window while the game runs: the host
    // raises it before its next frame.
    Engine::World world;
    Engine::Host host(Engine::CreateHeadlessBackend({64, 64, 0, "links"}), world);
    host.GetBackend().NoteDeepLink("rummy://launch?prgrst=12&prgrsth=h1");
    host.RunFrame(nullptr);
    EXPECT_EQ(links, Links{"prgrst 12 h1"});

    // Any other link goes to the link router instead (reported as opened by
    // the app); the restore links never reach it.
    auto opened = [this] {
        std::vector<std::string> out;
        for (const auto& e : analytics.events)
            if (e.name == "DeepLinkOpen")
                out.push_back(e.parameters.at("link") + " " +
                              e.parameters.at("parameter_deep_link_type"));
        return out;
    };
    EXPECT_TRUE(opened().empty());
    links.clear();
    host.GetBackend().NoteDeepLink("rummy://open?c=spring");
    host.RunFrame(nullptr);
    EXPECT_TRUE(links.empty());
    EXPECT_EQ(opened(), std::vector<std::string>{"rummy://open?c=spring Application"});

    // Once the manager is gone its handler is too.
    manager.reset();
    links.clear();
    Engine::DeepLinks::Raise("rummy://launch?prgrst=12&prgrsth=h1");
    EXPECT_TRUE(links.empty());
}

TEST_F(GameManagerStartup, StartMakesThePromptersAndTheAfterGameAsksReachThem) {
    KVT::Testing::RecordingAdManager ads;
    EXPECT_FALSE(manager->AttemptToShowSurvey()) << "no prompter before the start";
    manager->OnStart();
    ASSERT_TRUE(manager->surveyPrompter);
    ASSERT_TRUE(manager->dailyChallengesIntroPrompter);
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());

    std::vector<KVT::Common::KVTMessageBoxConfig> boxes;
    manager->promptServices.showMessageBox = [&boxes](KVT::Common::KVTMessageBoxConfig box) {
        boxes.push_back(std::move(box));
    };
    auto info = KVT::Common::KVTEngineContext::SystemInfo();
    const auto restoreInfo = info;
    info.systemLanguage = "English";
    KVT::Common::KVTEngineContext::SetSystemInfo(info);
    manager->currVersionInstallDateTime = KVT::Common::KVTDateTime::Now().AddDays(-4);

    // No survey until the ad params have arrived and name one on an allowed host.
    const KVT::Platform::KVTAppConfiguration configBefore =
        KVT::Platform::KVTAppConfiguration::Current();
    KVT::Platform::KVTAppConfiguration config = configBefore;
    config.SetString("SurveyAllowedHosts", "survey.example");
    KVT::Platform::KVTAppConfiguration::Install(config);
    ads.adParams["surveyUrl"] = "https://survey.example/rummy";
    EXPECT_FALSE(manager->AttemptToShowSurvey());
    ads.paramsReceived = true;
    EXPECT_TRUE(manager->AttemptToShowSurvey());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "SURVEY_PROMPT_TITLE");
    // No daily challenges here: the introduction never shows.
    EXPECT_FALSE(manager->AttemptToShowDailyChallengeIntroPrompt());
    KVT::Common::KVTEngineContext::SetSystemInfo(restoreInfo);
    KVT::Platform::KVTAppConfiguration::Install(configBefore);

    // A second start keeps the prompters (and what they loaded).
    auto* survey = manager->surveyPrompter.get();
    manager->OnStart();
    EXPECT_EQ(manager->surveyPrompter.get(), survey);
}

TEST_F(GameManagerStartup, TheFirstUpdateStartsTheEventServiceAndTheAppSetIdLookup) {
    KVT::Platform::Android::Testing::RecordingAndroidCallBridge device;
    device.ScriptPlayServices();
    KVT::Platform::Android::KVTIAndroidCallBridge::SetInstance(&device);
    manager->qvesApplicationName.platformSchemeStrings.front().value = "Rummy";
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    // Google Play services answer on a thread of their own; the id is kept
    // at the next frame's pass of the bridge's runner.
    device.FireAppSetIdSuccess("install-id", 1);
    EXPECT_EQ(KVT::Platform::Android::AndroidAppSetIdProvider::AppSetId(), std::nullopt);
    KVT::Platform::Android::AndroidBridge::AndroidBridgeRunner::DrainOnce();

    ASSERT_EQ(events.starts.size(), 1u);
    EXPECT_EQ(events.starts[0].substr(events.starts[0].rfind(',') + 1), "Rummy");
    EXPECT_TRUE(QVESManager::instance().isInitialized());
    EXPECT_EQ(QVESManager::instance().GetQVESSessionID(), "session-1");
    EXPECT_EQ(KVT::Platform::Android::AndroidAppSetIdProvider::AppSetId(), "install-id");
    EXPECT_EQ(KVT::Platform::Android::AndroidAppSetIdProvider::Scope(), "SCOPE_APP");
}

TEST_F(GameManagerStartup, ASceneWithoutAnEventServiceNameStillStarts) {
    // The service refuses an empty name; the first update goes on without it
    // instead of failing on every frame.
    manager->Frame(0.016f);
    EXPECT_TRUE(manager->initialized());
    EXPECT_EQ(manager->numFailedInitializations, 0u);
    EXPECT_FALSE(QVESManager::instance().isInitialized());
}

}  // namespace

// The weekly and travel-souvenir events, where the app has them, read their
// remote values in the first update: the souvenirs whenever present, the
// weekly events only while their feature is available (not beside a hub).
TEST_F(GameManagerStartup, TheFirstUpdateLetsTheWeeklyAndSouvenirEventsReadTheirRemoteValues) {
    for (const bool hub : {false, true}) {
        SCOPED_TRACE(hub ? "beside an events hub" : "no events hub");
        KVT::Events::Testing::InstalledRemoteValues remote;
        KVT::Testing::RecordingEventsHubManager eventsHub;
        eventsHub.featureEnabled = hub;
        KVT::Events::KVTWeeklyEventsManager weekly;
        KVT::Events::TravelSouvenir::KVTTravelSouvenirEventsManager souvenirs;
        manager.reset();
        manager = std::make_unique<Rummy::App::RummyGameManager>(folder.string());
        manager->Frame(0.016f);
        ASSERT_TRUE(manager->initialized());
        const auto reads = [&](std::string_view key) {
            return std::count(remote.read.begin(), remote.read.end(), key);
        };
        EXPECT_EQ(reads("sagamap_blocker_duration_hours"), hub ? 0 : 1);
        EXPECT_EQ(reads("travel_souvenir_events_enabled"), 1);
        EXPECT_TRUE(souvenirs.firebaseIsTravelSouvenirEnabled) << "the remote default: on";
    }
}
