// The run's wiring of the game manager's support, device and rater calls,
// as the app composes them over the play screen, its menus and its helpdesk:
// opening Support takes the badges off its entry and the settings button;
// with the device's do-not-keep-activities option on, the prompt to turn it
// off takes the helpdesk's place, and the ad manager is given the same
// option and prompt; the rater asks the review client, and its own box shows
// when the desktop's review flow fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/play/RummyPlayAds.h"
#include "app/play/RummyPlayMenus.h"
#include "app/play/RummyPlayProgression.h"
#include "app/play/RummyPlayServiceHooks.h"
#include "app/play/RummyPlaySupport.h"
#include "app/tests/PlayScreenWorld.h"
#include "content/audio/RummyAudioManager.h"
#include "content/cards/KVTCardAtlasLoader.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Object.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/controller/RummyGameLogic.h"
#include "meta/progression/KVTProgressionManager.h"
#include "platform/android/KVTAndroidBridge.h"
#include "platform/android/KVTDesktopAndroid.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "player/statistics/RummyStatistics.h"
#include "services/ads/KVTAdManager.h"
#include "services/ads/KVTAdManagerServices.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/menus/listview/KVTListViewController.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace {

// The desktop's Android stand-ins with the do-not-keep-activities option as
// asked, for as long as the object lives.
struct DesktopDevice {
    DesktopDevice(const std::filesystem::path& folder, bool dontKeepActivities) {
        const auto file = folder / "device.json";
        std::ofstream(file) << R"({"dontKeepActivities": )"
                            << (dontKeepActivities ? "true" : "false") << "}";
        KVT::Platform::Android::InstallDesktopAndroid(
            {file.string(), (folder / "data").string(), (folder / "prefs").string(), ""});
    }
    ~DesktopDevice() { KVT::Platform::Android::KVTAndroidBridge::Uninstall(); }
    DesktopDevice(const DesktopDevice&) = delete;
    DesktopDevice& operator=(const DesktopDevice&) = delete;
};

struct ServiceHooks : ::testing::Test {
    AppTest::PlayScreenWorld play{"rummy-service-hooks"};
    Rummy::UI::RummyUIManager& ui = play.shell.ui();
    Rummy::Audio::RummyAudioManager audio{std::make_unique<Engine::Audio::SilentAudioBackend>(),
                                          std::make_unique<Rummy::Audio::RummyAudioHooks>()};
    Rummy::App::RummyPlayMenus menus{play.world, play.manager, play.table,
                                     play.shell, audio,        AppTest::PlayScreenWorld::Assets()};
    Rummy::App::RummyPlaySupport support{play.manager, ui, AppTest::PlayScreenWorld::Assets()};

    // The badges on the settings menu's Support entries.
    int SupportBadges() {
        int badges = 0;
        auto* list = dynamic_cast<KVT::UI::KVTListViewController*>(ui.settingsMenu);
        if (list == nullptr) return -1;
        list->ForEachEntryWithID("Support", [&badges](KVT::UI::KVTListViewEntryBase& e) {
            if (e.GetObject().FindInChildren<KVT::UI::KVTBadge>(true)) ++badges;
        });
        return badges;
    }
};

TEST_F(ServiceHooks, OpeningSupportTakesTheBadgesOffItsEntryAndTheSettingsButton) {
    const DesktopDevice device(play.folder.path, false);
    const Rummy::App::RummyPlayServiceHooks hooks(play.world, play.manager, ui);
    ui.ShowSettingsMenu();
    ui.UpdateCustomerServiceBadging(true);
    ASSERT_GT(SupportBadges(), 0) << "the support entry was never badged";
    ASSERT_TRUE(ui.isSettingsBadged);

    play.manager.ShowHelpshiftFromSettings();
    EXPECT_EQ(SupportBadges(), 0);
    EXPECT_FALSE(ui.isSettingsBadged);
}

TEST_F(ServiceHooks, TheDontKeepActivitiesOptionShowsThePromptToTurnItOffInsteadOfTheHelpdesk) {
    const DesktopDevice device(play.folder.path, true);
    const Rummy::App::RummyPlayServiceHooks hooks(play.world, play.manager, ui);
    ui.SetSettingsButtonBadgeVisible(true);
    ASSERT_FALSE(ui.IsViewDisplayed());
    play.manager.ShowHelpshiftFromSettings();
    EXPECT_TRUE(ui.IsViewDisplayed()) << "no prompt showed";
    EXPECT_TRUE(ui.isSettingsBadged) << "the helpdesk's path ran";

    // The ad manager's services ask the same option and show the same prompt.
    ui.DismissAllViewsImmediately();
    KVT::Common::KVTAdManagerServices ads;
    Rummy::App::RummyPlayServiceHooks::AddDeviceOptions(ads);
    ASSERT_TRUE(ads.isDontKeepActivitiesEnabled && ads.showDisableDontKeepActivitiesPrompt);
    EXPECT_TRUE(ads.isDontKeepActivitiesEnabled());
    ads.showDisableDontKeepActivitiesPrompt({});
    EXPECT_TRUE(ui.IsViewDisplayed());
}

TEST_F(ServiceHooks, TheRaterAsksTheReviewClientAndShowsItsBoxWhenTheFlowFails) {
    const DesktopDevice device(play.folder.path, false);
    const Rummy::App::RummyPlayServiceHooks hooks(play.world, play.manager, ui);
    auto& rater = play.manager.appRater;
    std::vector<std::string> boxes;
    play.manager.promptServices.showMessageBox = [&boxes](KVT::Common::KVTMessageBoxConfig box) {
        boxes.push_back(box.title);
    };
    ASSERT_TRUE(rater.IsGoogleReviewsSupported());
    rater.SetupWithListOfPromptDays(3, 365, {0, 3, 7});
    const auto now = KVT::Common::KVTDateTime::Now();
    rater.Reset(now);
    ASSERT_TRUE(rater.Show(now));
    EXPECT_EQ(boxes.size(), 1u) << "the fallback box did not show";
}

// A broken card atlas is made again a second after it broke, on the
// engine's clock that the game logic reads through the card loader.
TEST_F(ServiceHooks, ABrokenCardAtlasIsRetriedOnTheEnginesClock) {
    using Loader = KVT::Common::KVTCardLoader;
    const Rummy::App::RummyPlayServiceHooks hooks(play.world, play.manager, ui);
    ASSERT_NE(play.manager.cardLoader, nullptr);
    const Loader& loader = *play.manager.cardLoader;
    const bool detection = Loader::optInInvalidAtlasDetection;
    Loader::optInInvalidAtlasDetection = true;
    Loader::needsRetryOfGeneratingCardAtlas = true;
    Loader::generatingCardAtlasNumberOfAttemptedRetries = 0;
    play.world.RunFrame(0.5);
    Loader::timeStampOfLastInvalidCardAtlasGeneration = loader.AppClock();
    EXPECT_FALSE(Loader::CheckIfShouldRetryGeneratingAtlasToFixInvalidTexture(loader.AppClock()));
    play.world.RunFrame(1.2);
    EXPECT_TRUE(Loader::CheckIfShouldRetryGeneratingAtlasToFixInvalidTexture(loader.AppClock()));
    Loader::optInInvalidAtlasDetection = detection;
    Loader::needsRetryOfGeneratingCardAtlas = false;
    Loader::generatingCardAtlasNumberOfAttemptedRetries = 0;
    Loader::timeStampOfLastInvalidCardAtlasGeneration = 0.0f;
}

// A frame rate that drops during a game is reported with what the app's ad
// library has cached, as the ad manager tells it.
TEST_F(ServiceHooks, ASlowGameIsReportedWithTheAdLibrarysCachedInfo) {
    Rummy::App::RummyPlayAds ads(play.world, play.manager, AppTest::PlayScreenWorld::Assets(),
                                 play.folder.path / "data", false, play.table.camera());
    ads.adManager().InitializeAds(true, false);
    const std::string cached = ads.adManager().GetCachedAdInfo();
    ASSERT_FALSE(cached.empty()) << "the ad library caches nothing to report";
    const Rummy::App::RummyPlayServiceHooks hooks(play.world, play.manager, ui);

    KVT::Platform::RecordingAnalyticsManager analytics;
    auto* previous = KVT::Platform::KVTIAnalyticsManager::Instance();
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    auto& limiter = play.manager.frameRateLimiter;
    limiter.OnAdParamsReady([](std::string_view key) -> std::optional<std::string> {
        if (key == "bad_ad_tracking") return "true";
        if (key == "bad_ad_grace_period") return "0";
        if (key == "bad_ad_rolling_window_time") return "1";
        return std::nullopt;
    });
    limiter.watchdog.timeSinceStartup = [] { return 100.0; };
    limiter.watchdog.isGameInProgress = [] { return true; };
    limiter.ResetTimer(1000.0f);
    for (int i = 0; i < 61; ++i) limiter.DoUpdate({0.016f, 0.016f});
    for (int i = 0; i < 120; ++i) limiter.DoUpdate({0.05f, 0.05f});
    KVT::Platform::KVTIAnalyticsManager::SetInstance(previous);
    const KVT::Platform::RecordingAnalyticsManager::Event* bad = nullptr;
    for (const auto& e : analytics.events)
        if (e.name == "BadAd") bad = &e;
    ASSERT_NE(bad, nullptr) << "no slow frames were reported";
    EXPECT_EQ(bad->parameters.at("CachedAdInfo"), cached);
}

TEST_F(ServiceHooks, TheStatisticsEndWithThePlayersLevelWhileProgressionIsOn) {
    ASSERT_TRUE(ui.statisticsEntries);
    const auto find = [this](const std::string& id) -> std::string {
        for (const auto& e : ui.statisticsEntries())
            if (e.id == id) return e.getValue ? e.getValue() : std::string("(header)");
        return {};
    };
    EXPECT_TRUE(find("LEVELING").empty()) << "a leveling section without progression";

    const auto progression =
        Rummy::App::RummyPlayProgression::Attach(play.manager, AppTest::PlayScreenWorld::Assets());
    ASSERT_NE(progression, nullptr);
    auto* levels = KVT::Progression::KVTProgressionManager::instance();
    levels->SetProgressionProfile(&play.manager.playerProfile());
    levels->DoFirstUpdate();
    ASSERT_TRUE(KVT::Common::KVTIProgressionManager::IsProgressionEnabled());
    play.manager.playerProfile().SetPlayerProgressionLevel(7);
    EXPECT_EQ(find("LEVELING"), "(header)");
    EXPECT_EQ(find("LEVEL"), "7");
    // In the "N0" form: with the culture's group separators; the XP earned
    // since level 1, where a new profile starts.
    std::string totalXp = find("TOTAL_XP");
    std::erase(totalXp, ',');
    EXPECT_EQ(totalXp, std::to_string(levels->GetTotalPlayerExp() -
                                      levels->GetTotalExperiencePointsNeededForLevel(1)));
}

}  // namespace

namespace {

// The statistics ask the cloud save how it merges: with no cloud save (as in
// this game) neither the server-hosted merge nor the free transfer is under
// way; the hooks go when the menus do.
TEST_F(ServiceHooks, TheStatisticsAskTheCloudSaveHowItMerges) {
    const auto& statistics = menus.statistics();
    ASSERT_TRUE(statistics.isServerHostedCloudMerging);
    ASSERT_TRUE(statistics.isPerformingFreeTransferMerge);
    EXPECT_FALSE(statistics.isServerHostedCloudMerging());
    EXPECT_FALSE(statistics.IsPerformingFreeTransferMerge());
}

}  // namespace

namespace {

// The card atlas's rebuilds ask the world's resources to let go of what
// nothing holds any more.
TEST_F(ServiceHooks, TheCardAtlasRebuildsReleaseTheWorldsUnusedAssets) {
    const auto* loader =
        dynamic_cast<const KVT::Common::KVTCardAtlasLoader*>(play.manager.cardLoader);
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->atlasLogic(), nullptr);
    const auto& release = loader->atlasLogic()->settings().releaseUnusedAssets;
    ASSERT_TRUE(release);
    release();
}

}  // namespace
