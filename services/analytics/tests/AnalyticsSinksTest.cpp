// The app-analytics and attribution sinks: names, value kinds, held events,
// the delayed start, the customer id, conversion data and deep links.
#include "game/base/services/KVTLinkManager.h"
#include "services/analytics/tests/AnalyticsTestFixture.h"

namespace AnalyticsTest {
namespace {

using KVT::Analytics::KVTAppsFlyerManager;
using KVT::Analytics::KVTFirebaseAnalyticsManager;
using ::testing::ElementsAre;

// A space becomes an underscore, while a colon, a leading digit or an empty name refuses the whole
// name instead of repairing it. The two long names fix the length limit: 40 characters pass and 41
// are refused, not cut.
TEST(AppAnalyticsNames, TheClientsNameRules) {
    const struct {
        const char* name;
        std::optional<std::string> sent;
    } cases[] = {
        {"Game won", "Game_won"},
        {"Games Won: 25", std::nullopt},
        {"1st", std::nullopt},
        {"", std::nullopt},
        {"a234567890123456789012345678901234567890", "a234567890123456789012345678901234567890"},
        {"a2345678901234567890123456789012345678901", std::nullopt},
        {"imp_20", "imp_20"}};
    for (const auto& c : cases)
        EXPECT_EQ(KVTFirebaseAnalyticsManager::SanitizeFirebaseEventName(c.name), c.sent) << c.name;
}

// The parameters arrive sorted by name, not in the order given: float, none, small, text. On the
// way the 32-bit integer is widened to 64 bits and the float to a double, and an entry without a
// value stays in as an empty optional string.
TEST_F(AnalyticsFixture, AppAnalyticsValueKindsAndParameterNames) {
    Start();
    analytics->LogEventWithTypedParameters(AnalyticsServices::Firebase, "Kinds",
                                           {{"text", std::string("t")},
                                            {"small", std::int32_t{2}},
                                            {"float", 1.5f},
                                            {"9lives", std::string("x")},
                                            {"none", std::monostate{}}});
    ASSERT_EQ(appClient.events.size(), 1u);
    const auto& p = appClient.events[0].parameters;
    ASSERT_EQ(p.size(), 4u);  // the name that starts with a digit is left out
    EXPECT_EQ(p[0].name, "float");
    EXPECT_EQ(std::get<double>(p[0].value), 1.5);
    EXPECT_EQ(p[1].name, "none");
    EXPECT_EQ(std::get<std::optional<std::string>>(p[1].value), std::nullopt);
    EXPECT_EQ(std::get<std::int64_t>(p[2].value), 2);
    EXPECT_EQ(std::get<std::optional<std::string>>(p[3].value), "t");
    EXPECT_THAT(appClient.collection, ElementsAre(true));
    EXPECT_THAT(appClient.consent, ElementsAre(true));
    EXPECT_EQ(analytics->GetFirebaseAnalyticsID(), "instance-1");
}

// This handler is not initialized yet, and it is put in place before Start so that the sink finds
// a client that is not ready.
TEST_F(AnalyticsFixture, AppAnalyticsHoldsEventsUntilTheClientIsReady) {
    KVT::Platform::KVTDesktopFirebaseHandler later;
    KVT::Platform::KVTIFirebaseHandler::SetInstance(&later);
    Start();
    analytics->LogEvent(AnalyticsServices::Firebase, "First", nullptr);
    analytics->LogEvent(AnalyticsServices::Firebase, "Second", nullptr);
    EXPECT_TRUE(appClient.events.empty());
    // Becoming ready is what releases the held events, in the order they were logged.
    later.Initialize();
    EXPECT_THAT(AppAnalyticsNames(), ElementsAre("First", "Second"));
    // The local handler ends with this body, while the managers live on until TearDown, so the
    // shared instance must point back to the fixture's handler first.
    KVT::Platform::KVTIFirebaseHandler::SetInstance(&handler);
}

// The two updates add up to 7.1 seconds, and nothing reaches the client at 6.9, so the first run's
// delay ends between the two. The client is then set up before it is started, and the held event
// follows.
TEST_F(AnalyticsFixture, AttributionStartsLateOnTheFirstRunAndAtOnceAfter) {
    Start();
    analytics->LogEvent(AnalyticsServices::AppsFlyer, "Held", nullptr);
    EXPECT_TRUE(attributionClient.calls.empty());
    attribution->Update(6.9f);
    EXPECT_TRUE(attributionClient.calls.empty());
    attribution->Update(0.2f);
    EXPECT_THAT(attributionClient.calls, ElementsAre("InitSDK  ", "SetMinTimeBetweenSessions 30",
                                                     "SetSharingFilterForPartners ", "StartSDK"));
    EXPECT_THAT(AttributionNames(), ElementsAre("Held"));
    // Once the one-time event was sent the next run starts at once.
    analytics->appsFlyerQVIDEventSent = true;
    // Saving comes before Make, which discards this manager, and loading comes before Start, which
    // has to see the restored flag. The recording client is shared by both runs, so its calls are
    // cleared in between.
    Save();
    attributionClient.calls.clear();
    Make();
    Load();
    Start();
    EXPECT_FALSE(attributionClient.calls.empty());
}

// The cross-app id is empty at first, and the callback that would bring it is kept in a local so
// that the test decides when it arrives. Until then events are held; afterwards they go out in
// order, followed by the one-time "QVID_Set".
TEST_F(AnalyticsFixture, AttributionWaitsForTheCrossAppIdWhenAdsAreOn) {
    std::function<void(std::string)> deliver;
    attribution->adsEnabled = [] { return true; };
    attribution->crossAppUserId = [] { return std::string(); };
    attribution->onCrossAppUserIdCached = [&](std::function<void(std::string)> f) {
        deliver = std::move(f);
    };
    // With no start delay, the missing id is the only thing left that can hold the events back.
    attribution->appsFlyerSDKStartDelay = 0.0f;
    Start();
    analytics->LogEvent(AnalyticsServices::AppsFlyer, "One", nullptr);
    analytics->LogEvent(AnalyticsServices::AppsFlyer, "Two", nullptr);
    EXPECT_TRUE(attributionClient.events.empty());
    // Calling an empty std::function throws, so the test stops here if no callback was registered.
    ASSERT_TRUE(deliver);
    deliver("qvx-1");
    EXPECT_THAT(AttributionNames(), ElementsAre("One", "Two", "QVID_Set"));
    EXPECT_TRUE(analytics->appsFlyerQVIDEventSent);
}

// The sink is called directly and never started. Three events more than the limit leave the queue
// exactly full, and the other three are counted as dropped.
TEST_F(AnalyticsFixture, WithTheAttributionBitOffHeldEventsAreBounded) {
    ads.adParams["appsflyer"] = "false";
    analytics->OnAdParamsReady();
    for (std::size_t i = 0; i < KVTAppsFlyerManager::MAX_QUEUED_EVENTS + 3; ++i)
        attribution->LogEvent("E", nullptr);
    EXPECT_EQ(attribution->queuedEvents(), KVTAppsFlyerManager::MAX_QUEUED_EVENTS);
    EXPECT_EQ(attribution->droppedEvents(), 3u);
}

// The link router reports every link it is given as "DeepLinkOpen" with its open type.
std::vector<nlohmann::json> LinksOpened(const std::vector<nlohmann::json>& events) {
    std::vector<nlohmann::json> opened;
    for (const auto& e : events)
        if (e.at("td_session_event") == "DeepLinkOpen") opened.push_back(e);
    return opened;
}

TEST_F(AnalyticsFixture, ADeferredLinkOfAFirstNonOrganicLaunchReachesTheRouterOnce) {
    // The test sees the router only through the "DeepLinkOpen" events it logs.
    KVT::Common::KVTLinkManager links;
    Start();
    // The odd capitals show that the status is matched without regard to case, while the text kept
    // in appsFlyerStatus stays as received.
    attribution->onConversionDataSuccess(
        R"({"af_status":"non-ORGANIC","is_first_launch":true,"campaign":"spring","media_source":"ads"})");
    EXPECT_EQ(analytics->appsFlyerStatus, "non-ORGANIC");
    EXPECT_EQ(analytics->appsFlyerCampaign, "spring");
    // A deferred unified link after it is ignored; a direct one is not.
    KVT::Platform::KVTAttributionDeepLink deferred;
    deferred.status = KVT::Platform::KVTAttributionDeepLink::Status::Found;
    deferred.isDeferred = true;
    deferred.parameters = std::map<std::string, std::string>{{"deep_link_value", "welcomeback"}};
    attribution->OnUnifiedDeepLinkReceived(&deferred);
    // Of the three links given, two are opened. The conversion data carries no deep_link_value, so
    // its "c" is the campaign, "spring"; the direct link's "c" is its deep_link_value,
    // "welcomeback".
    auto direct = deferred;
    direct.isDeferred = false;
    attribution->OnUnifiedDeepLinkReceived(&direct);
    const auto opened = LinksOpened(ServiceEvents());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].at("parameter_deep_link_type"), "AppsFlyer_Deferred_GCD");
    EXPECT_EQ(opened[0].at("parameter_c"), "spring");
    EXPECT_EQ(opened[1].at("parameter_deep_link_type"), "AppsFlyer_Direct");
    EXPECT_EQ(opened[1].at("parameter_c"), "welcomeback");
}

// The reverse order of the test above: of the two sources of a deferred link, the one that arrives
// first wins, so a single launch does not open two links.
TEST_F(AnalyticsFixture, AUnifiedDeferredLinkFirstBlocksTheConversionDataLink) {
    KVT::Common::KVTLinkManager links;
    Start();
    KVT::Platform::KVTAttributionDeepLink deferred;
    deferred.status = KVT::Platform::KVTAttributionDeepLink::Status::Found;
    deferred.isDeferred = true;
    deferred.parameters = std::map<std::string, std::string>{{"deep_link_value", "welcomeback"}};
    attribution->OnUnifiedDeepLinkReceived(&deferred);
    attribution->onConversionDataSuccess(
        R"({"af_status":"Non-organic","is_first_launch":"true","campaign":"spring"})");
    const auto opened = LinksOpened(ServiceEvents());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].at("parameter_deep_link_type"), "AppsFlyer_Deferred_UDL");
    EXPECT_EQ(attribution->udlOutcome(), KVTAppsFlyerManager::UdlOutcome::FoundWithDeepLink);
}

// Parameters without a known name, such as "x", and those with an empty value are left out. "c" is
// added as a copy of deep_link_value if there is one, otherwise of campaign: with "v" and "spring"
// both present it is "v". An empty campaign alone gives no entries at all, not even "c".
TEST(AttributionDeepLinks, TheParametersPassedOn) {
    using P = KVTAppsFlyerManager::DeepLinkParameters;
    EXPECT_EQ(KVTAppsFlyerManager::GetDeeplinkParameters({{"campaign", "spring"}, {"x", "y"}}),
              (P{{"campaign", "spring"}, {"c", "spring"}}));
    EXPECT_EQ(KVTAppsFlyerManager::GetDeeplinkParameters(
                  {{"deep_link_value", "v"}, {"campaign", "spring"}, {"media_source", ""}}),
              (P{{"deep_link_value", "v"}, {"campaign", "spring"}, {"c", "v"}}));
    EXPECT_EQ(KVTAppsFlyerManager::GetDeeplinkParameters({{"campaign", ""}}), P{});
}

// The four texts fail at different points: no JSON, an array instead of an object, a first-launch
// flag that is neither true nor false, and valid data with neither a campaign nor a
// deep_link_value to pass on. None of them may throw out of the callback either, since that would
// fail the test.
TEST_F(AnalyticsFixture, ConversionDataThatDoesNotParsePassesNothing) {
    KVT::Common::KVTLinkManager links;
    Start();
    for (const char* text :
         {"not json", "[1,2]",
          R"({"is_first_launch":"maybe","af_status":"Non-organic","campaign":"x"})",
          R"({"is_first_launch":true,"af_status":"Non-organic"})"})
        attribution->onConversionDataSuccess(text);
    EXPECT_TRUE(LinksOpened(ServiceEvents()).empty());
}

}  // namespace
}  // namespace AnalyticsTest
