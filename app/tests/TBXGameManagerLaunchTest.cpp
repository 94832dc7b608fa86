// The game manager's launch paths: a launch from a notification, the
// low-memory warning with the performance reporter fed by the frame loop,
// the steps after the loading screen, the crash reporter's customer text and
// the settings menu's refresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/RummyGameManager.h"
#include "app/tests/GameManagerTestFolder.h"
#include "app/tests/SilentDataRightsUI.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/services/KVTILinkHandler.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTLinkManager.h"
#include "game/base/tests/recorders/RecordingNotificationManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/system/KVTDesktopLaunchIntent.h"
#include "platform/system/KVTLowMemoryNotice.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "platform/tests/recorders/RecordingCrashReportClient.h"
#include "services/privacy/KVTUserDataRightsManager.h"
#include "ui/menus/social/KVTSocialManager.h"

namespace {

using Data = std::map<std::string, std::string, std::less<>>;
using KVT::Common::KVTINotificationManager;

// The real link router with one handler that keeps every notification link
// the game manager passed on waiting, so that they can be read back.
struct WaitingLinks : KVT::Common::KVTILinkHandler {
    using Links = KVT::Common::KVTLinkManager;
    // Four parameter names are claimed because the tests below send links with these keys. The
    // usage is unlimited since several links with the same key arrive within one test.
    WaitingLinks() {
        for (const char* name : {"deeplink", "parameter_notification_id", "a", "b"})
            Links::RegisterLinkHandler(*this, Links::LinkType::Notification, name, 63u,
                                       Links::LinkUsageLimit::Unlimited);
    }
    // The registrations are static and point at their handler, so they have to be withdrawn before
    // this object goes. The router, a member, is still alive while this body runs.
    ~WaitingLinks() override { Links::UnregisterLinkHandler(*this); }
    // Answering Wait leaves the link in the router's pending list. That list is the record the
    // tests read, so any other answer could take the link out before it is looked at.
    Links::LinkStatus AttemptHandleLink(Links::PendingLink&, Links::HandlingContext) override {
        return Links::LinkStatus::Wait;
    }
    // Returns copies in the order of the pending list, which stay usable when the router changes
    // afterwards. Links are not removed by reading, so the count grows over a test.
    std::vector<Data> received() const {
        std::vector<Data> out;
        for (const auto& link : router.pendingLinks()) out.push_back(link.queryParameters);
        return out;
    }
    Links router;
};

// Permission is allowed and the smart scheduler is on by default, so that opening a notification
// reaches both recorders: the boost is counted and the opened data kept.
struct FakeNotifications : KVT::Testing::RecordingNotificationManager {
    FakeNotifications() { permissionStatus = PermissionStatus::Allowed; }
    bool IsSmartNotificationSchedulerEnabled() const override { return smart; }
    void RecordOpenNotificationBoost(const KVT::System::DateTime&) override { ++boosts; }
    void RecordNotificationOpened(const Data& data) override { opened.push_back(data); }
    bool smart = true;
    int boosts = 0;
    std::vector<Data> opened;
};

using AppTest::SilentDataRightsUI;

// A data-rights manager that only records what the launch sign-in tells it.
struct FakeDataRights : KVT::Common::KVTUserDataRightsManager {
    FakeDataRights() : KVTUserDataRightsManager(ui, KVT::Platform::KVTAppConfiguration{}) {}
    void UserAuthenticatedFromSocialManager(bool signedIn) override { told.push_back(signedIn); }
    // Static because it is passed to the base class constructor, which runs before any ordinary
    // member of this class would have been constructed.
    static inline SilentDataRightsUI ui;
    std::vector<bool> told;
};

class GameManagerLaunch : public ::testing::Test {
protected:
    // The analytics recorder is installed before the game manager is built, so events sent from
    // its constructor on are caught. The launch intent and the reporter are replaced by the
    // fixture's own, and the reporter's clock stands still at 90 seconds.
    void SetUp() override {
        folder = AppTest::MakeGameManagerTestFolder("rummy-launch-test-");
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        manager = std::make_unique<Rummy::App::RummyGameManager>(folder.string());
        manager->launchIntent = &intent;
        manager->performanceReporter = &reporter;
        reporter.timeSinceStartup = [] { return 90.0; };
    }
    // Save writes are finished before the manager and the folder go. The analytics pointer is
    // cleared only after the manager is destroyed, so that an event sent while it shuts down still
    // has a live receiver.
    void TearDown() override {
        KVT::Common::KVTSaveWriter::WaitForAll();
        manager.reset();
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        std::filesystem::remove_all(folder);
    }
    // The pointers lead into analytics.events and are good only until that list is changed or
    // cleared. Ask again after each step that may log an event, as the tests do.
    std::vector<const KVT::Platform::RecordingAnalyticsManager::Event*> Events(
        std::string_view name) const {
        std::vector<const KVT::Platform::RecordingAnalyticsManager::Event*> found;
        for (const auto& e : analytics.events)
            if (e.name == name) found.push_back(&e);
        return found;
    }

    std::filesystem::path folder;
    KVT::Common::KVTStorageManager storage;
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Platform::KVTDesktopLaunchIntent intent;
    KVT::Common::KVTPerformanceReporter reporter;
    std::unique_ptr<Rummy::App::RummyGameManager> manager;
};

// Without the opt-in, leaving runs only the plain pause and quit steps. With it, each of the two
// is followed by clearing the notifications and one refresh, in that order, so that old
// notifications do not remain beside the new ones.
TEST_F(GameManagerLaunch, OptedInNotificationsAreScheduledAgainWhenTheAppLeaves) {
    FakeNotifications notifications;
    std::vector<std::string> steps;
    manager->SetAction("KVTNotificationManager.ClearAll", [&] { steps.push_back("ClearAll"); });
    manager->SetAction("KVTNotificationManager.OnPause", [&] { steps.push_back("OnPause"); });
    manager->SetAction("KVTNotificationManager.OnQuit", [&] { steps.push_back("OnQuit"); });
    manager->OnPause(true);
    manager->OnPause(false);
    manager->OnQuit();
    EXPECT_EQ(steps, (std::vector<std::string>{"OnPause", "OnQuit"}));
    EXPECT_EQ(notifications.refreshes, 0);
    steps.clear();
    manager->OptInRefreshNotificationsOnPause = true;
    manager->OnPause(true);
    EXPECT_EQ(steps, (std::vector<std::string>{"OnPause", "ClearAll"}));
    EXPECT_EQ(notifications.refreshes, 1);
    // The app comes back first, so that the quit below is checked as a way of leaving of its own
    // and not as the tail of the pause.
    manager->OnPause(false);
    steps.clear();
    manager->OnQuit();
    EXPECT_EQ(steps, (std::vector<std::string>{"OnQuit", "ClearAll"}));
    EXPECT_EQ(notifications.refreshes, 2);
}

TEST_F(GameManagerLaunch, AfterTheFirstUpdateTheDailyEventsFireAndNotificationsAreScheduledAfresh) {
    // Keeps just the first argument, the time since the install. The size of the list then tells
    // how often the events were fired.
    struct DailyAnalytics : KVT::Platform::RecordingAnalyticsManager {
        void FireDailyAnalyticsEvents(double sinceInstall, double, double) override {
            fired.push_back(sinceInstall);
        }
        std::vector<double> fired;
    } daily;
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&daily);
    FakeNotifications notifications;
    std::vector<std::string> steps;
    manager->SetAction("KVTNotificationManager.ClearAll", [&] { steps.push_back("ClearAll"); });
    manager->Frame(0.016f);
    // Put back before the first assertion that can end the test, because daily is a local and
    // would otherwise be gone while still installed.
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    ASSERT_TRUE(manager->initialized());
    ASSERT_EQ(daily.fired.size(), 1u);  // a fresh install: no day has passed
    EXPECT_LT(daily.fired[0], 1.0);
    // Cleared by the first update's own step, then again before the schedule.
    EXPECT_EQ(steps, (std::vector<std::string>{"ClearAll", "ClearAll"}));
    EXPECT_EQ(notifications.refreshes, 1);
}

// A row is handled only if its text parses as a JSON object: plain text, an array and a bare
// string are dropped. A click is logged only if the object also has a notification id, so the row
// with just a deep link is handled without one.
TEST_F(GameManagerLaunch, NotificationDataIsTakenOnceAndOnlyAnObjectIsHandled) {
    WaitingLinks links;
    FakeNotifications notifications;
    struct Case {
        const char* data;
        bool handled;
        std::optional<std::string> clickedId;
    };
    const Case cases[] = {
        {"", false, std::nullopt},
        {"not json", false, std::nullopt},
        {"[1, 2]", false, std::nullopt},
        {"\"text\"", false, std::nullopt},
        {R"({"deeplink": "rummy://play"})", true, std::nullopt},
        {R"({"parameter_notification_id": "daily_3", "parameter_notification_time_interval": 86400})",
         true, "daily_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // Waiting links stay in the router from row to row, so the rows compare the growth since
        // this point. The two recorders cleared below can be compared directly.
        const std::size_t before = links.received().size();
        notifications.opened.clear();
        analytics.events.clear();
        intent.PutStringExtra("data", c.data);
        manager->HandleLaunchFromNotification();
        EXPECT_EQ(links.received().size() - before, c.handled ? 1u : 0u);
        EXPECT_EQ(notifications.opened.size(), c.handled ? 1u : 0u);
        const auto clicked = Events("NotificationClicked");
        // An assertion that stops the test, since the first element is read below.
        ASSERT_EQ(clicked.size(), c.clickedId ? 1u : 0u);
        if (c.clickedId) {
            EXPECT_EQ(clicked[0]->services, KVT::Platform::AnalyticsServices::TreasureData);
            EXPECT_EQ(clicked[0]->parameters, (KVT::Platform::AnalyticsParameters{
                                                  {"parameter_notification_id", *c.clickedId},
                                                  {"settings_notifications_enabled", "True"}}));
            // The interval is a number in the JSON but text here, because link parameters are
            // strings: 86400 becomes "86400".
            EXPECT_EQ(links.received().back().at("parameter_notification_time_interval"), "86400");
        }
        // The launch is handled once: the data has left the intent.
        manager->HandleLaunchFromNotification();
        EXPECT_EQ(links.received().size() - before, c.handled ? 1u : 0u);
    }
    // Two of the rows hold an object, and each is boosted once although the handler was called
    // twice for it.
    EXPECT_EQ(notifications.boosts, 2);
}

// The first frame does the first update, the second passes with nothing handled, and the third
// hands the link on. Once running, no such wait applies: the link is there as soon as the resume
// call returns, and going into the pause does not take it.
TEST_F(GameManagerLaunch, ALaunchIsHandledTwoFramesAfterTheFirstUpdateAndOnResume) {
    WaitingLinks links;
    intent.PutStringExtra("data", R"({"a": "1"})");
    manager->Frame(0.016f);  // the first update
    ASSERT_TRUE(manager->initialized());
    manager->Frame(0.016f);
    EXPECT_TRUE(links.received().empty());
    manager->Frame(0.016f);
    EXPECT_EQ(links.received().size(), 1u);

    intent.PutStringExtra("data", R"({"b": "2"})");
    manager->OnPause(true);
    EXPECT_EQ(links.received().size(), 1u);
    manager->OnPause(false);
    ASSERT_EQ(links.received().size(), 2u);
    EXPECT_EQ(links.received()[1].at("b"), "2");
}

TEST_F(GameManagerLaunch, TheReporterIsFedEveryFrameOnceTheRemoteSwitchIsOn) {
    int lowMemoryToasts = 0;
    manager->SetAction("KVTUIManager.HandleLowMemoryCallback", [&] { ++lowMemoryToasts; });
    std::map<std::string, std::string, std::less<>> params;
    // Looks into the local map by reference, so assigning new params below is enough to change
    // what the manager reads at its next call. A missing key gives no value, which leaves the
    // default in force.
    manager->adParams = [&params](std::string_view key) -> std::optional<std::string> {
        auto it = params.find(key);
        if (it == params.end()) return std::nullopt;
        return it->second;
    };
    // Two frames are skipped to keep the test short. The counting after the switch is turned on
    // depends on this number.
    reporter.NUM_FRAMES_FROM_INITIALIZATION_TO_WAIT = 2;
    manager->Frame(0.016f);

    // Switched off (the default): nothing is recorded.
    manager->OnAdParamsReady();
    EXPECT_FALSE(reporter.isInitialized);
    // Two seconds of slow frames, longer than the slice used later, so a reporter that ran in
    // spite of the switch would have had time to report.
    for (int i = 0; i < 8; ++i) manager->Frame(0.25f);
    KVT::Platform::KVTLowMemoryNotice::Raise();
    EXPECT_EQ(reporter.numMemoryEvents, 0);
    EXPECT_EQ(lowMemoryToasts, 1);  // the UI's warning does not depend on the switch
    EXPECT_TRUE(Events("GamePerformanceReport").empty());

    // Switched on: a one-second slice after the two frames to skip.
    params = {{"SendPerformanceEvents", "true"}, {"PerformanceSliceTimeSecs", "1"}};
    // The params are read again only when this is called; changing the map alone would not start
    // the reporter.
    manager->OnAdParamsReady();
    ASSERT_TRUE(reporter.isInitialized);
    manager->Frame(0.25f);
    KVT::Platform::KVTLowMemoryNotice::Raise();  // still skipping: not counted
    manager->Frame(0.25f);
    // Both skipped frames have passed by now, so this warning is the first one counted. The one
    // raised after the first skipped frame is left out, which makes the report say 1 and not 2.
    KVT::Platform::KVTLowMemoryNotice::Raise();
    EXPECT_EQ(reporter.numMemoryEvents, 1);
    manager->Frame(0.016f);
    // The 0.016 frame before these is fast enough not to count as missed, so the report's four
    // missed frames are these four.
    for (int i = 0; i < 4; ++i) manager->Frame(0.25f);  // game time clamped to 0.2: missed
    const auto reports = Events("GamePerformanceReport");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->parameters.at("MissedFrames"), "4");
    EXPECT_EQ(reports[0]->parameters.at("LowMemoryWarnings"), "1");
    // One for each of the three warnings raised, including the one with the reporter off and the
    // one during the skipped frames.
    EXPECT_EQ(lowMemoryToasts, 3);
}

TEST_F(GameManagerLaunch, AfterTheLoadingScreenMemoryIsFreedTheSignInRunsAndTheBannerIsOffered) {
    FakeDataRights dataRights;
    int bannerOffers = 0;
    manager->SetAction("KVTUIManager.AttemptToShowPlayfieldBannerAd", [&] { ++bannerOffers; });

    // No sign-in scheduled: the data-rights manager hears that nobody signed in.
    manager->HandleLoadingScreenGone();
    EXPECT_EQ(manager->numFramesBeforeMemoryCleanup, 3);
    EXPECT_EQ(dataRights.told, std::vector<bool>{false});
    EXPECT_EQ(bannerOffers, 1);

    // Scheduled with the game service on: the silent sign-in half a second later.
    KVT::Social::KVTSocialManager social;
    // Answers true for whatever key is asked, which turns the game service on without naming its
    // param. It has to be set before the first update, which is run next.
    social.adParamBool = [](const std::string&, bool) { return true; };
    social.DoFirstUpdate();
    ASSERT_TRUE(social.socialEnabled());
    KVT::Timer::KVTTimerManager timers;
    // The game manager looks its timers up by this name, so the delayed sign-in is put on the
    // test's own clock and moves only when DoUpdate is called.
    manager->managers.Attach("KVTTimerManager", timers);
    manager->userAuthenticationScheduled = true;
    dataRights.told.clear();
    manager->HandleLoadingScreenGone();
    EXPECT_FALSE(manager->userAuthenticationScheduled);
    // The first step reaches 0.3 seconds, short of the half second, and nothing is told. The
    // second reaches 0.6 and the timer fires.
    timers.DoUpdate(KVT::Common::KVTTimeVals(0.3f, 0.3f));
    EXPECT_TRUE(dataRights.told.empty());
    timers.DoUpdate(KVT::Common::KVTTimeVals(0.3f, 0.3f));
    EXPECT_EQ(dataRights.told.size(), 1u);  // the sign-in's result, told once
    // The timers are a local and go before the fixture's manager does, so the manager must let go
    // of them here.
    manager->managers.Detach("KVTTimerManager");
}

// The networks are written only together with an ad version: the first row names admob but has no
// version, and its text ends after the sound line.
TEST_F(GameManagerLaunch, CustomerInfoHoldsTheGeneralTextAndTheGamesLines) {
    auto crash = std::make_shared<KVT::Platform::RecordingCrashReportClient>();
    KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(crash);
    struct Case {
        bool sound;
        const char* adControl;
        const char* networks;
        const char* lines;
    };
    const Case cases[] = {
        {true, "", "admob", "Sounds=On\n"},
        {false, "", "", "Sounds=Off\n"},
        {true, "9.2.1", "", "Sounds=On\nAdControl=9.2.1\n"},
        {true, "9.2.1", "admob,unity", "Sounds=On\nAdControl=9.2.1\nAd net=admob,unity\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        manager->baseSettings.isAudioEnabled = c.sound;
        // The two callbacks hold a reference to the row of this round. They are replaced at the
        // start of the next round, before the text is built again.
        manager->adControlVersion = [&c] { return std::string(c.adControl); };
        manager->lastAdNetworks = [&c] { return std::string(c.networks); };
        crash->customKeys.clear();
        manager->UpdateFabricKeyValues();
        ASSERT_FALSE(crash->customKeys.empty());
        // Checked as the last key written, so a key added after the customer text in
        // UpdateFabricKeyValues would make this fail.
        EXPECT_EQ(crash->customKeys.back(),
                  std::make_pair(std::string("customer_info"),
                                 KVT::Common::KVTUtil::GetGeneralCustomerSupportInfo() + c.lines));
    }
    // The client is set for the whole process, so it is taken out again before the next test.
    KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(nullptr);
}

// Both callbacks are optional, as the first call shows by running with neither set. When set, the
// list is refreshed before the game's own entries are updated.
TEST_F(GameManagerLaunch, TheSettingsMenuRefreshesTheListThenTheGamesEntries) {
    std::vector<std::string> calls;
    manager->UpdateSettingsMenu();  // nothing attached: nothing to do
    manager->refreshSettingsListView = [&] { calls.push_back("list"); };
    manager->updateRummySettingsEntries = [&] { calls.push_back("goals entries"); };
    manager->UpdateSettingsMenu();
    EXPECT_EQ(calls, (std::vector<std::string>{"list", "goals entries"}));

    // A dismissed view with another still showing, or with no table, changes nothing.
    int glows = 0;
    manager->startPlayButtonGlow = [&] { ++glows; };
    manager->isViewDisplayed = [] { return true; };
    manager->OnBlockingViewDismissed();
    // With no view left the glow could start, but no table was set up in this test, and that alone
    // is enough to hold it back. The two calls thus cover two separate reasons.
    manager->isViewDisplayed = [] { return false; };
    manager->OnBlockingViewDismissed();
    EXPECT_EQ(glows, 0);
}

}  // namespace

namespace {

TEST_F(GameManagerLaunch, TheLaunchSourceIsLoggedWithItsSource) {
    manager->LaunchSource("Widget");
    const auto found = Events("LaunchSource");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->services, KVT::Platform::AnalyticsServices::FlurryAndTD);
    EXPECT_EQ(found[0]->parameters.at("Source"), "Widget");
}

}  // namespace

namespace {

TEST_F(GameManagerLaunch, TheGameManagerHandlesCampaignLinksAndPassesTheReferrerOn) {
    using Links = KVT::Common::KVTLinkManager;
    KVT::Common::KVTSaveWriter::WaitForAll();
    // The manager made by the fixture is replaced by one built after the link manager exists. Its
    // saves are finished first, because the new one opens the same folder.
    manager.reset();
    Links links;
    manager = std::make_unique<Rummy::App::RummyGameManager>(folder.string());
    // A reference into the shared registrations, good only while the manager is registered. It
    // must not be read after the manager is reset below.
    const Links::LinkConfig& campaign = Links::Registrations().at("c");
    // The cast gives the address of the link handler part of the manager, which can differ from
    // the address of the manager itself when a class has several bases.
    EXPECT_EQ(campaign.linkHandler, static_cast<KVT::Common::KVTILinkHandler*>(manager.get()));
    EXPECT_EQ(campaign.handledContexts, 16u | 32u);
    EXPECT_EQ(campaign.usageLimit, Links::LinkUsageLimit::OncePerSession);
    manager->Frame(0.016f);
    EXPECT_TRUE(links.hasFirstUpdateFinished());
    // Drops what the first update logged, so the lookups below see only the events that come from
    // the referrer.
    analytics.events.clear();
    manager->OnInstallReferrerDataReceived("");
    EXPECT_TRUE(Events("DeepLinkOpen").empty());
    // The referrer arrives as a deep link of its own open type; the fresh
    // install's campaign is then logged once, a frame later.
    manager->OnInstallReferrerDataReceived("c=spring&pid=store");
    const auto opened = Events("DeepLinkOpen");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->parameters.at("parameter_deep_link_type"), "InstallReferrer");
    // The open type is set just for the time the referrer is passed on and is back to None
    // afterwards, so a later link is not logged as coming from the install.
    EXPECT_EQ(links.currentDeeplinkOpenType, Links::DeeplinkOpenType::None);
    // More frames than the campaign needs, so that a second logging of the same install would be
    // seen as well.
    for (int i = 0; i < 3; ++i) manager->Frame(0.016f);
    EXPECT_EQ(Events("CampaignInstall").size(), 1u);
    EXPECT_TRUE(links.pendingLinks().empty());
    KVT::Common::KVTSaveWriter::WaitForAll();
    // Done here and not left to the teardown for two reasons: links is a local and would go before
    // the manager, and the check below needs the manager gone.
    manager.reset();
    EXPECT_FALSE(Links::Registrations().contains("c")) << "a gone game manager stays registered";
}

}  // namespace

namespace {

TEST_F(GameManagerLaunch, ThePlayerDataCarriesTheAdVersionAndTheNetworksWhenKnown) {
    KVT::Common::KVTPlayerData data;
    manager->adControlVersion = [] { return std::string("7.1"); };
    manager->PopulatePlayerData(data);
    // The whole map is compared, so a networks entry written without a known network would make
    // this fail.
    EXPECT_EQ(data, (KVT::Common::KVTPlayerData{{"setting_adversion", std::string("7.1")}}));
    manager->lastAdNetworks = [] { return std::string("house"); };
    // Filled a second time into the same map: the networks are added beside the version that is
    // already there.
    manager->PopulatePlayerData(data);
    EXPECT_EQ(std::get<std::string>(data.at("setting_adnet")), "house");
}

}  // namespace
