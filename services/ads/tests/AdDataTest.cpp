/*
 * Checks how the ad manager turns an ad-data message into analytics events: the ad event for
 * TreasureData, the ad view for AppsFlyer and the impression for Firebase. The fixture tests call
 * Started(), pass a message to HandleAdData and look up what was recorded with LastEvent. The last
 * test enters through the library's listener instead, where the event appears only after the main
 * thread's update.
 */
#include "services/ads/tests/AdManagerFixture.h"

using namespace AdsTest;
using KVT::Platform::AnalyticsServices;

namespace {
// Writes the entries in the order given, which the price and floor test depends on. Keys and
// values go in unescaped, so they must not contain quotes or backslashes.
std::string Message(std::initializer_list<std::pair<const char*, const char*>> entries) {
    std::string text = R"({"eventdata":[)";
    bool first = true;
    for (const auto& [k, v] : entries) {
        text += std::string(first ? "" : ",") + R"({"key":")" + k + R"(","value":")" + v + R"("})";
        first = false;
    }
    return text + "]}";
}
}  // namespace

TEST(AdRevenue, FormatsWithEightDecimalsAndNoTrailingZeros) {
    EXPECT_EQ(KVTAdManager::FormatRevenue(0.0025), "0.0025");
    // Only zeros are trimmed and the decimal point stays: 2.00000000 becomes "2.", while
    // 0.00125000 becomes "0.00125".
    EXPECT_EQ(KVTAdManager::FormatRevenue(2.0), "2.");
    EXPECT_EQ(KVTAdManager::FormatRevenue(0.0), "0.");
    EXPECT_EQ(KVTAdManager::FormatRevenue(0.00125), "0.00125");
}

TEST_F(AdManagerFixture, AnAdDataMessageBecomesTheAdEventAndTheRevenueEvents) {
    Started();
    ads->HandleAdData(Message({{"td_session_event", "Rewarded"},
                               {"Network", "NetA"},
                               {"qvx_global_id", "id"},
                               {"placementId", "P1"},
                               {"price", "2.5"},
                               {"", "skipped"}}));
    const auto* ad = LastEvent("Rewarded", AnalyticsServices::TreasureData);
    ASSERT_NE(ad, nullptr);
    // Keys are expected in lower case behind "parameter_", so "Network" becomes
    // "parameter_network". The event name, the global id and the entry with an empty key must not
    // appear, and the exact comparison would catch them.
    EXPECT_EQ(ad->parameters, (KVT::Platform::AnalyticsParameters{{"parameter_network", "NetA"},
                                                                  {"parameter_placementid", "P1"},
                                                                  {"parameter_price", "2.5"}}));
    const auto* view = LastEvent("af_ad_view", AnalyticsServices::AppsFlyer);
    ASSERT_NE(view, nullptr);
    // The revenue is the price divided by 1000, so 2.5 gives "0.0025", while revenue_ac2 carries
    // the price undivided.
    EXPECT_EQ(view->parameters, (KVT::Platform::AnalyticsParameters{{"af_adrev_ad_type", "RWD"},
                                                                    {"placement_id", "P1"},
                                                                    {"af_currency", "USD"},
                                                                    {"af_revenue", "0.0025"},
                                                                    {"revenue_source", "price"},
                                                                    {"revenue_ac2", "2.5"}}));
    const auto* impression = LastEvent("ad_impression", AnalyticsServices::Firebase);
    ASSERT_NE(impression, nullptr);
    EXPECT_EQ(std::get<std::string>(impression->typedParameters.at("ad_format")), "RWD");
    EXPECT_EQ(std::get<double>(impression->typedParameters.at("value")), 2.5 / 1000.0);
}

// The impression's value is the double formed from the price, exactly.
TEST_F(AdManagerFixture, TheImpressionValueIsTheRevenueAsADouble) {
    Started();
    // These prices and 1000 are exact as doubles, so a single division rounds to the same double
    // as the literal beside it, and an exact comparison is sound.
    const struct {
        const char* price;
        double value;
    } cases[] = {{"1.25", 0.00125}, {"0.5", 0.0005}, {"3", 0.003}};
    for (const auto& c : cases) {
        ads->HandleAdData(Message({{"td_session_event", "Rewarded"}, {"price", c.price}}));
        const auto* impression = LastEvent("ad_impression", AnalyticsServices::Firebase);
        ASSERT_NE(impression, nullptr);
        // get_if gives null for another type, so the test fails with the price in its message
        // instead of throwing.
        const auto* value = std::get_if<double>(&impression->typedParameters.at("value"));
        ASSERT_NE(value, nullptr) << c.price << " went out as another type";
        EXPECT_EQ(*value, c.value) << c.price;
    }
}

TEST_F(AdManagerFixture, TheLaterPriceOrFloorDecides) {
    Started();
    struct Case {
        std::string message;
        const char* revenue;
        const char* source;
    };
    // With 1.5 and 3 in the message, whichever comes last sets both revenue and source: floor last
    // gives 0.003, price last 0.0015. A zero price with an unreadable floor leaves "0." and
    // "None". The comma in "1,000.5" is a thousands separator, so 1000.5 / 1000 gives 1.0005.
    const Case cases[] = {
        {Message({{"price", "1.5"}, {"pricefloor", "3"}}), "0.003", "floor"},
        {Message({{"pricefloor", "3"}, {"price", "1.5"}}), "0.0015", "price"},
        {Message({{"price", "0"}, {"pricefloor", "abc"}}), "0.", "None"},
        {Message({{"price", "1,000.5"}}), "1.0005", "price"},
    };
    for (const auto& c : cases) {
        ads->HandleAdData(c.message);
        const auto* view = LastEvent("af_ad_view", AnalyticsServices::AppsFlyer);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->parameters.at("af_revenue"), c.revenue) << c.message;
        EXPECT_EQ(view->parameters.at("revenue_source"), c.source) << c.message;
    }
}

TEST_F(AdManagerFixture, WithoutAnEventNameTheMessageIsAdDataOfAnInterstitial) {
    Started();
    ads->HandleAdData(Message({{"price", "1"}}));
    ASSERT_NE(LastEvent("AdData", AnalyticsServices::TreasureData), nullptr);
    EXPECT_EQ(
        LastEvent("af_ad_view", AnalyticsServices::AppsFlyer)->parameters.at("af_adrev_ad_type"),
        "INT");
    // The "Internal" tier turns the ad type into "CP". The placement is expected to be "Playfield"
    // although the message names none.
    ads->HandleAdData(Message({{"td_session_event", "Banner"}, {"tier", "Internal"}}));
    const auto* banner = LastEvent("Banner", AnalyticsServices::TreasureData);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->parameters.at("parameter_banner_placement"), "Playfield");
    EXPECT_EQ(
        LastEvent("af_ad_view", AnalyticsServices::AppsFlyer)->parameters.at("af_adrev_ad_type"),
        "CP");
}

TEST_F(AdManagerFixture, AMessageThatDoesNotReadSendsNothing) {
    Started();
    // In turn: no text, broken JSON, eventdata that is not a list, and an object without
    // eventdata.
    for (const char* text : {"", "{bad", R"({"eventdata":3})", R"({"other":[]})"}) {
        // Clearing inside the loop keeps events from the start or from the previous text out of
        // the check.
        analytics.events.clear();
        ads->HandleAdData(text);
        EXPECT_TRUE(analytics.events.empty()) << text;
    }
}

TEST_F(AdManagerFixture, TheLibrarysAdDataReachesTheMainThread) {
    Started();
    client().FireFromLibraryThread([](IAdControl2Listener& l) {
        l.FireLogAdData(R"({"eventdata":[{"key":"td_session_event","value":"Ad"}]})");
    });
    // Nothing may be logged yet: the message came in on the library's thread and waits until
    // DoUpdate runs on the main thread.
    EXPECT_EQ(LastEvent("Ad", AnalyticsServices::TreasureData), nullptr);
    threads.DoUpdate(KVTTimeVals(0.0f, 0.0f));
    EXPECT_NE(LastEvent("Ad", AnalyticsServices::TreasureData), nullptr);
}
