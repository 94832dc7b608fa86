// The analytics manager's routing, kill switches, block lists, advertising
// id, sink start-up and session count.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/config/KVTAppConfiguration.h"
#include "platform/system/KVTDesktopPackageManager.h"
#include "services/analytics/KVTPostbackAnalyticsConfig.h"
#include "services/analytics/tests/AnalyticsTestFixture.h"
#include "services/crosspromo/KVTCrossPromoGameList.h"
#include "services/remoteconfig/KVTABTestManager.h"

namespace AnalyticsTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(AnalyticsFixture, EachSinkGetsTheEventsItsFlagsName) {
    Start();
    attribution->Update(10.0f);  // the first run's delayed start
    // One key lacks the parameter_ prefix and one already has it. At the event service a becomes
    // parameter_a, while parameter_b stays as it is and is not prefixed twice.
    const AnalyticsParameters p{{"a", "1"}, {"parameter_b", "2"}};
    // The four calls separate the sinks. FlurryAndTD reaches the event service, Flurry alone
    // leaves just a breadcrumb, FirebaseAndAppsFlyer reaches app analytics and attribution, and
    // All reaches all three. A breadcrumb is expected for each of them, also for the one sent
    // without the Flurry flag.
    analytics->LogEvent(AnalyticsServices::FlurryAndTD, "Td", &p);
    analytics->LogEvent(AnalyticsServices::Flurry, "OnlyCrumb", &p);
    analytics->LogEvent(AnalyticsServices::FirebaseAndAppsFlyer, "Both", &p);
    analytics->LogEvent(AnalyticsServices::All, "Everywhere", nullptr);
    EXPECT_THAT(ServiceEventNames(), ElementsAre("Td", "Everywhere"));
    EXPECT_THAT(AppAnalyticsNames(), ElementsAre("Both", "Everywhere"));
    EXPECT_THAT(AttributionNames(), ElementsAre("Both", "Everywhere"));
    const auto crumbs = Breadcrumbs();
    // The breadcrumbs are searched one by one instead of compared as a list, so crumbs from the
    // start-up do not disturb the check.
    for (const char* name : {"Td", "OnlyCrumb", "Both", "Everywhere"})
        EXPECT_NE(std::find(crumbs.begin(), crumbs.end(), std::string("[Analytics] ") + name),
                  crumbs.end())
            << name;
    // At the event service: the prefix rule, the name, the queue's entries
    // and the common parameters; the caller's own keys at the other sinks.
    const auto td = ServiceEvents().at(0);
    EXPECT_EQ(td.at("parameter_a"), "1");
    EXPECT_EQ(td.at("parameter_b"), "2");
    EXPECT_FALSE(td.contains("a"));
    EXPECT_EQ(td.at("td_session_event"), "Td");
    EXPECT_EQ(td.at("qves_session_event"), "Td");
    EXPECT_EQ(td.at("DataSource_Name"), "BOTH_TD_QVES_ON");
    EXPECT_EQ(td.at("idfa"), "ad-id");
    // The first update's installed-game check took number 0.
    EXPECT_EQ(td.at("eventsequence"), 1);
    EXPECT_EQ(ServiceEvents().at(1).at("eventsequence"), 2);
    // Both was the first event for these two sinks, so index 0 holds the caller's two parameters,
    // here with a still unprefixed.
    EXPECT_EQ(appClient.events.at(0).parameters.at(0).name, "a");
    EXPECT_EQ(attributionClient.events.at(0).second.at("parameter_b"), "2");
}

// Once the app-analytics client is up, the A/B tests (when the app has them)
// report their user segment as a user property.
TEST_F(AnalyticsFixture, TheABTestsReportTheirSegmentWhenTheAppAnalyticsClientStarts) {
    // The tests' manager has to exist before Start, because the segment is reported when the
    // app-analytics client comes up. ElementsAre also requires that it is reported just once.
    KVT::Common::KVTABTestManager abTests;
    abTests.shouldReportUserSegmentToFirebase = true;
    std::vector<std::string> reported;
    abTests.setAppAnalyticsUserProperty = [&reported](std::string_view name, std::string_view) {
        reported.emplace_back(name);
    };
    Start();
    EXPECT_THAT(reported, ElementsAre("user_remote_segment"));
}

TEST_F(AnalyticsFixture, ProgressionEntriesFollowTheMigrationAndPrecedeTheTestBuckets) {
    // Both hooks write into the same player data. Where their entries land in the event is decided
    // by the analytics, not by the order in which the hooks are set here.
    analytics->facts.progressionPlayerData = [](KVT::Common::KVTPlayerData& d) {
        d["stat_level"] = std::string("4");
        d["stat_totalxp"] = std::string("900");
    };
    analytics->facts.remoteConfigTestBuckets = [](KVT::Common::KVTPlayerData& d) {
        d["test_bucket"] = std::string("b");
    };
    Start();
    analytics->LogEvent(AnalyticsServices::TreasureData, "Td", nullptr);
    // After the first update's installed-game check.
    ASSERT_EQ(qves.events.size(), 2u);
    const std::string& text = qves.events[1];
    std::vector<std::size_t> at;
    // The two progression entries are searched together with their values, which also pins that
    // they are written as quoted text and not as numbers.
    for (const char* key : {"\"migrated_user\":", "\"stat_level\":\"4\"",
                            "\"stat_totalxp\":\"900\"", "\"test_bucket\":", "\"idfa\":"}) {
        at.push_back(text.find(key));
        EXPECT_NE(at.back(), std::string::npos) << key;
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << text;
}

// The daily puzzle's counts join the player data only while the app gives
// them (a puzzle manager with puzzles on).
TEST_F(AnalyticsFixture, PuzzleCountsArePlayerDataOnlyWhileThePuzzlesAreOn) {
    std::optional<std::pair<std::int32_t, std::int32_t>> puzzles;
    // The hook reads the local variable by reference, so each case below changes what the app
    // gives without setting the hook again.
    analytics->facts.puzzleProgress = [&puzzles] { return puzzles; };
    Start();
    struct Case {
        std::optional<std::pair<std::int32_t, std::int32_t>> counts;
        const char* unlocked;
        const char* pieces;
    };
    // Null texts mark the case with the puzzles off, where no key starting with puzzle_ may
    // appear. In the other case the pair's first number, 3, is the unlocked backgrounds and its
    // second, 57, the earned pieces.
    for (const Case& c : {Case{std::nullopt, nullptr, nullptr},
                          Case{std::make_pair(3, 57), "\"puzzle_backgroundsunlocked\":3",
                               "\"puzzle_piecesearned\":57"}}) {
        puzzles = c.counts;
        analytics->LogEvent(AnalyticsServices::TreasureData, "Td", nullptr);
        // The queue is not cleared between the cases, so the event just logged is the last one.
        const std::string& text = qves.events.back();
        if (c.unlocked == nullptr) {
            EXPECT_EQ(text.find("puzzle_"), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find(c.unlocked), std::string::npos) << text;
            EXPECT_NE(text.find(c.pieces), std::string::npos) << text;
        }
    }
}

TEST_F(AnalyticsFixture, BlockAndAllowListsFromTheAdParams) {
    // Both names are blocked by default. The allow list from the ad params lifts the block for
    // Allowed, while Quiet stays blocked.
    analytics->defaultBlockedAnalyticsEvents = {"Quiet", "Allowed"};
    // The list is split at commas, each name is trimmed and blank ones are dropped, so this value
    // gives A, B and C.
    ads.adParams["RemoteAnalyticsBlocked"] = " A, B , ,C";
    ads.adParams["RemoteAnalyticsAllowed"] = "Allowed";
    Start();
    ads.NotifyAdParamsReceived();
    EXPECT_THAT(analytics->remoteBlockedAnalyticsEvents, ElementsAre("A", "B", "C"));
    // Of the six names, the remote list stops A, B and C and the default list stops Quiet. A
    // blocked string event leaves no breadcrumb either, as the loop below checks for A.
    for (const char* name : {"A", "B", "C", "Quiet", "Allowed", "Other"})
        analytics->LogEvent(AnalyticsServices::All, name, nullptr);
    EXPECT_THAT(ServiceEventNames(), ElementsAre("Allowed", "Other"));
    EXPECT_THAT(AppAnalyticsNames(), ElementsAre("Allowed", "Other"));
    for (const auto& crumb : Breadcrumbs()) EXPECT_NE(crumb, "[Analytics] A");
    // A typed event reaches the event service and the app-analytics client
    // though its name is blocked; the filter holds only for what goes on as
    // a string event (attribution, with the Flurry flag).
    attribution->Update(10.0f);
    analytics->LogEventWithTypedParameters(AnalyticsServices::TreasureData, "A",
                                           {{"n", std::int32_t{1}}});
    // With All set, B reaches the event service and app analytics but is filtered on its way to
    // attribution. A was sent for the event service alone, so app analytics gains only B.
    analytics->LogEventWithTypedParameters(AnalyticsServices::All, "B", {{"n", std::int32_t{1}}});
    EXPECT_THAT(ServiceEventNames(), ElementsAre("Allowed", "Other", "A", "B"));
    EXPECT_THAT(AppAnalyticsNames(), ElementsAre("Allowed", "Other", "B"));
    EXPECT_THAT(AttributionNames(), ElementsAre("Allowed", "Other"));
    // A list that is not one is ignored.
    ads.adParams["RemoteAnalyticsBlocked"] = R"(["Other"])";
    analytics->OnAdParamsReady();
    EXPECT_FALSE(analytics->ShouldFilterOutEvent("Other"));
}

TEST_F(AnalyticsFixture, TypedEventsKeepTheirTypesAndReachAttributionOnlyWithFlurry) {
    Start();
    attribution->Update(10.0f);
    // The shifted one is a 64-bit value because 1 << 40 does not fit in 32 bits. It is there to
    // show that a large count is not cut short on its way to the event service.
    const KVT::Platform::TypedAnalyticsParameters typed{{"count", std::int32_t{3}},
                                                        {"big", std::int64_t{1} << 40},
                                                        {"ratio", 0.5},
                                                        {"name", std::string("x")}};
    analytics->LogEventWithTypedParameters(AnalyticsServices::All, "Typed", typed);
    // FirebaseAndAppsFlyer names attribution but lacks the Flurry flag, so this event is expected
    // at app analytics alone.
    analytics->LogEventWithTypedParameters(AnalyticsServices::FirebaseAndAppsFlyer, "NoFlurry",
                                           typed);
    const auto td = ServiceEvents().at(0);
    EXPECT_EQ(td.at("parameter_count"), 3);
    EXPECT_EQ(td.at("parameter_big"), std::int64_t{1} << 40);
    EXPECT_EQ(td.at("parameter_ratio"), 0.5);
    EXPECT_THAT(ServiceEventNames(), ElementsAre("Typed"));
    EXPECT_THAT(AppAnalyticsNames(), ElementsAre("Typed", "NoFlurry"));
    ASSERT_THAT(AttributionNames(), ElementsAre("Typed"));
    // Attribution receives the event in its string form: the count that is the number 3 at the
    // event service is the text 3 here, under its unprefixed name.
    EXPECT_EQ(attributionClient.events[0].second.at("count"), "3");
}

TEST_F(AnalyticsFixture, KillSwitchesClearTheirBitsAndAreKeptForTheNextLaunch) {
    ads.adParams["treasuredata"] = "false";
    ads.adParams["appsflyer"] = "yes";  // not a boolean: the default stays
    Start();
    ads.NotifyAdParamsReceived();
    analytics->LogEvent(AnalyticsServices::All, "AfterSwitch", nullptr);
    // The empty case is tested first because back() on an empty vector is undefined.
    const auto names = ServiceEventNames();
    EXPECT_TRUE(names.empty() || names.back() != "AfterSwitch");
    EXPECT_FALSE(analytics->IsServiceEnabled(AnalyticsServices::TreasureData));
    EXPECT_TRUE(analytics->IsServiceEnabled(AnalyticsServices::AppsFlyer));
    Save();
    // The next launch starts without the event-collection client, before any ad params.
    ads.adParams.clear();
    ads.paramsReceived = false;
    qves.events.clear();
    // Make gives the fixture a new manager and Load fills it from the store. Load has to come
    // before Start, since the stored switch decides whether the event-collection client is created
    // at all.
    Make();
    Load();
    Start();
    EXPECT_EQ(analytics->treasureDataManager, nullptr);
    EXPECT_FALSE(treasureData->IsInitialized());
    analytics->LogEvent(AnalyticsServices::FlurryAndTD, "Silent", nullptr);
    EXPECT_TRUE(qves.events.empty());
}

TEST_F(AnalyticsFixture, InstallWindowFlagsFromTheAdParam) {
    // Each character stands for the flag at its own position, and 1 sets it. Characters beyond the
    // fifth are ignored, and positions the text does not reach are false, so 01 sets only the
    // second flag.
    const struct {
        const char* value;
        std::array<bool, 5> flags;
    } cases[] = {{"10101", {true, false, true, false, true}},
                 {"1111111", {true, true, true, true, true}},
                 {"", {false, false, false, false, false}},
                 {"01", {false, true, false, false, false}}};
    // All cases run on the same manager, so a new value must replace the flags and not add to
    // them. The empty text comes right after all five were set and has to clear them.
    for (const auto& c : cases) {
        ads.adParams["KochavaEHMI"] = c.value;
        analytics->OnAdParamsReady();
        EXPECT_EQ(analytics->EHMIEventFlags, c.flags) << c.value;
    }
}

TEST_F(AnalyticsFixture, SessionsAreCountedWhenTheServiceSessionChanges) {
    Start();
    // The first event finds a session not yet counted and raises the counter to 1. The second runs
    // in the same session and leaves it there. Only the new session id below raises it to 2.
    analytics->LogEvent(AnalyticsServices::TreasureData, "One", nullptr);
    analytics->LogEvent(AnalyticsServices::TreasureData, "Two", nullptr);
    EXPECT_EQ(analytics->sessionHasChangedCounter, 1);
    qves.sessionId = "session-2";
    analytics->LogEvent(AnalyticsServices::TreasureData, "Three", nullptr);
    EXPECT_EQ(analytics->sessionHasChangedCounter, 2);
    // The count is kept; the next run's first event counts one more.
    analytics->sessionHasChangedCounter = 12;
    Save();
    Make();
    Load();
    Start();
    analytics->LogEvent(AnalyticsServices::TreasureData, "Four", nullptr);
    EXPECT_EQ(analytics->sessionHasChangedCounter, 13);
    // The 13th session is a milestone of the game's table.
    EXPECT_NE(std::find(ServiceEventNames().begin(), ServiceEventNames().end(), "Four"),
              ServiceEventNames().end());
    // The other events here were sent for the event service only, so the milestone is the single
    // name in this list.
    EXPECT_THAT(AppAnalyticsNames(), ElementsAre("sessions_13"));
}

TEST_F(AnalyticsFixture, AdvertisingIdAndTheCallbacksWaitingForTheSinks) {
    // The two counters tell apart a callback added before the id is known and one added
    // afterwards.
    int before = 0, after = 0;
    analytics->AddCallbackForAdvertisingIdFetched([&] { ++before; });
    // The first update alone does not run the waiting callback. It runs once the id request has
    // been answered.
    analytics->DoFirstUpdate();
    EXPECT_EQ(before, 0);
    // Events before the start are held by the queue.
    analytics->LogEvent(AnalyticsServices::TreasureData, "Early", nullptr);
    EXPECT_TRUE(qves.events.empty());
    // This one answer runs the waiting callback and also starts the event service's sink, which
    // then sends the event held since before the start.
    ids.Answer("");
    EXPECT_EQ(before, 1);
    EXPECT_EQ(analytics->advertisingID(), "00000000-0000-0000-0000-000000000000");
    // The id is already settled, so this callback runs at once, inside the call. The earlier one
    // is not run a second time.
    analytics->AddCallbackForAdvertisingIdFetched([&] { ++after; });
    EXPECT_EQ(after, 1);
    EXPECT_EQ(before, 1);
    EXPECT_THAT(ServiceEventNames(), ElementsAre("Early"));
}

// The first update reports which of the maker's other apps are installed,
// leaving this app out, to the event service alone.
TEST_F(AnalyticsFixture, TheFirstUpdateReportsTheMakersOtherInstalledApps) {
    // The process id in the file name keeps test runs at the same time from overwriting each
    // other's table.
    const auto table = std::filesystem::temp_directory_path() /
                       ("analytics-games-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary that ends with this statement, so the table is written out and
    // closed before the game list is pointed at it.
    std::ofstream(table) << R"({"games": [
        {"appName": "Rummy", "androidPackageName": "com.example.rummy"},
        {"appName": "FreeCell", "androidPackageName": "com.example.freecell"},
        {"appName": "Spades", "androidPackageName": "com.example.spades"}]})";
    KVT::CrossPromotion::KVTCrossPromoGameList::SetSourceFile(table);
    // This names Rummy as the running app. Its entry must never be reported, although it is
    // installed in both cases.
    analytics->facts.ownPackageId = [] { return std::string("com.example.rummy"); };
    struct Case {
        std::vector<std::string> installed;
        KVT::Platform::AnalyticsParameters expected;
    };
    // With only the app itself installed, the check says parameter_nogames. With FreeCell added it
    // names that game instead, using the app name in lower case behind the prefix: FreeCell
    // becomes parameter_freecell.
    for (const Case& c :
         {Case{{"com.example.rummy"}, {{"parameter_nogames", "Yes"}}},
          Case{{"com.example.rummy", "com.example.freecell"}, {{"parameter_freecell", "Yes"}}}}) {
        KVT::Platform::KVTDesktopPackageManager packages(c.installed);
        KVT::Platform::KVTIPackageManager::SetInstance(&packages);
        qves.events.clear();
        appClient.events.clear();
        Start();
        // The package manager is a local of this loop turn, so the global pointer is cleared
        // before it goes. This stands ahead of the ASSERT, which may leave the test early.
        KVT::Platform::KVTIPackageManager::SetInstance(nullptr);
        ASSERT_EQ(qves.events.size(), 1u);
        const auto check = nlohmann::json::parse(qves.events[0]);
        EXPECT_EQ(check.at("td_session_event"), "InstalledGameCheck");
        // value() gives an empty string for a missing key, so an absent entry fails the comparison
        // instead of throwing.
        for (const auto& [key, value] : c.expected) EXPECT_EQ(check.value(key, ""), value) << key;
        EXPECT_FALSE(check.contains("parameter_rummy"));
        // The two answers exclude each other: the key that belongs to the other case must not be
        // there.
        EXPECT_FALSE(check.contains(c.expected.count("parameter_nogames") ? "parameter_freecell"
                                                                          : "parameter_nogames"));
        EXPECT_TRUE(appClient.events.empty());
    }
    // The source file is set for the whole process, so it is reset for the tests that follow
    // before the table is deleted.
    KVT::CrossPromotion::KVTCrossPromoGameList::SetSourceFile({});
    std::filesystem::remove(table);
}

TEST_F(AnalyticsFixture, WithoutAnAdvertisingIdTheSinksNeverStart) {
    // The id request is left unanswered on purpose. The event service and attribution wait for it,
    // so neither may show any sign of the event.
    analytics->DoFirstUpdate();
    analytics->LogEvent(AnalyticsServices::All, "Waiting", nullptr);
    EXPECT_TRUE(qves.events.empty());
    EXPECT_TRUE(attributionClient.calls.empty());
    // The app-analytics sink sends as soon as its own client is ready.
    EXPECT_THAT(AppAnalyticsNames(), ElementsAre("Waiting"));
}

TEST_F(AnalyticsFixture, AreAnalyticsServicesEnabled) {
    const std::vector<AnalyticsServices> none;
    const std::vector<AnalyticsServices> both{AnalyticsServices::TreasureData,
                                              AnalyticsServices::Firebase};
    // A null list and an empty list both count as not enabled. An empty list is not taken as
    // trivially satisfied.
    EXPECT_FALSE(analytics->AreAnalyticsServicesEnabled(nullptr));
    EXPECT_FALSE(analytics->AreAnalyticsServicesEnabled(&none));
    EXPECT_TRUE(analytics->AreAnalyticsServicesEnabled(&both));
    // Only one of the two services is switched off, yet the answer for the pair turns false: all
    // the listed services must be enabled.
    ads.adParams["firebaseAnalytics"] = "false";
    analytics->OnAdParamsReady();
    EXPECT_FALSE(analytics->AreAnalyticsServicesEnabled(&both));
}

TEST_F(AnalyticsFixture, SinkFailuresStayWithTheirSink) {
    Start();
    attribution->Update(10.0f);
    // A boolean is no value of the app-analytics client: that event is lost there only.
    analytics->LogEventWithTypedParameters(AnalyticsServices::All, "WithFlag", {{"on", true}});
    EXPECT_THAT(ServiceEventNames(), ElementsAre("WithFlag"));
    EXPECT_THAT(AppAnalyticsNames(), IsEmpty());
    EXPECT_THAT(AttributionNames(), ElementsAre("WithFlag"));
}

TEST_F(AnalyticsFixture, PopupEventsInTheirStandardForm) {
    Start();
    // With the prefix rule the caller's popup_name would land on the standard
    // parameter_popup_name. The standard value wins, so ignored must not show up, while tier
    // passes through as parameter_tier.
    const AnalyticsParameters extra{{"popup_name", "ignored"}, {"tier", "3"}};
    analytics->FirePopupShownEvent("LeaguesChange", &extra);
    analytics->FirePopupClickedEvent("LeaguesChange", "LeaguesOkay");
    const auto events = ServiceEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].at("td_session_event"), "PopupShown");
    EXPECT_EQ(events[0].at("parameter_popup_name"), "LeaguesChange");
    EXPECT_EQ(events[0].at("parameter_tier"), "3");
    EXPECT_EQ(events[1].at("td_session_event"), "PopupClicked");
    EXPECT_EQ(events[1].at("parameter_popup_option"), "LeaguesOkay");
}

TEST_F(AnalyticsFixture, ThePersistedKeysReadBack) {
    Start();
    // The media source is left out here to show that an absent value is still absent after the
    // reload, not an empty string.
    analytics->HandleAppsFlyerConversionData("Organic", std::nullopt, "spring");
    analytics->userAcquisitionCampaign = "camp";
    analytics->retentionEventFired[2] = true;
    Save();
    // These two reads go to the store directly and pin the key names. A save and load through the
    // manager alone would still agree after a key was renamed, but values kept under the old name
    // would no longer be found. Retention flag 2 belongs to the FifthDay key.
    EXPECT_TRUE(store.GetBool("KOCHAVA_RETENTION_FifthDay", false));
    EXPECT_EQ(store.GetString("appsflyer_status", std::nullopt), "Organic");
    Make();
    Load();
    EXPECT_TRUE(analytics->hasReceivedAppsFlyerConversionData);
    EXPECT_EQ(analytics->appsFlyerCampaign, "spring");
    EXPECT_EQ(analytics->appsFlyerMediaSource, std::nullopt);
    // The user-acquisition campaign and the attribution campaign are stored separately; camp and
    // spring must not overwrite each other.
    EXPECT_EQ(analytics->userAcquisitionCampaign, "camp");
    EXPECT_TRUE(analytics->retentionEventFired[2]);
}

}  // namespace
}  // namespace AnalyticsTest

namespace AnalyticsTest {
namespace {

TEST(PostbackAnalyticsConfig, TheKeyIsASettingWithTheReadersDefaultWhenBlank) {
    using Config = KVT::Analytics::KVTPostbackAnalyticsConfig;
    // Install replaces the configuration of the whole process, so the current one is kept here and
    // put back at the end of the test.
    const auto previous = KVT::Platform::KVTAppConfiguration::Current();
    KVT::Platform::KVTAppConfiguration::Install(KVT::Platform::KVTAppConfiguration::FromText(""));
    // With no settings at all Load gives nothing, and ApiKeyOr has to accept that empty result and
    // return the default.
    EXPECT_FALSE(Config::Load().has_value());
    EXPECT_EQ(Config::ApiKeyOr(Config::Load(), "default"), "default");
    // The identifier is enough for Load to give a config. The key holds only blanks, which counts
    // as not set, so the default is still used.
    KVT::Platform::KVTAppConfiguration::Install(KVT::Platform::KVTAppConfiguration::FromText(
        "PostbackAnalyticsGameIdentifier = rummy\nPostbackAnalyticsApiKey =  \n"));
    ASSERT_TRUE(Config::Load());
    EXPECT_EQ(Config::Load()->gameIdentifier, "rummy");
    EXPECT_EQ(Config::ApiKeyOr(Config::Load(), "default"), "default");
    // The key alone, without a game identifier, is enough for Load to give a config, and a key
    // that is set takes precedence over the default.
    KVT::Platform::KVTAppConfiguration::Install(
        KVT::Platform::KVTAppConfiguration::FromText("PostbackAnalyticsApiKey = k1\n"));
    EXPECT_EQ(Config::ApiKeyOr(Config::Load(), "default"), "k1");
    KVT::Platform::KVTAppConfiguration::Install(previous);
}

}  // namespace
}  // namespace AnalyticsTest
