// What the analytics read of other features' managers: their entries of the
// common player parameters in order, the ad library's facts through the ad
// manager, the user-acquisition source handed to it, the jigsaw event's
// popup parameters and online play's user property and entries.
#include <algorithm>
#include <string>
#include <vector>

#include "game/base/tests/recorders/RecordingAuthenticationManager.h"
#include "game/base/tests/recorders/RecordingGoalsManager.h"
#include "game/base/tests/recorders/RecordingHolidayEventsManager.h"
#include "game/base/tests/recorders/RecordingJigsawEventsManager.h"
#include "game/base/tests/recorders/RecordingTimedEventLibraryManager.h"
#include "game/base/tests/recorders/RecordingWeeklyEventsManager.h"
#include "meta/achievements/tests/AchievementsTestSupport.h"
#include "online/TBXIOnlineGameManager.h"
#include "services/analytics/tests/AnalyticsTestFixture.h"

namespace AnalyticsTest {
namespace {

using KVT::Common::KVTPlayerData;

// The positions of the keys in the event's text, in the given order (npos
// for a missing key).
std::vector<std::size_t> Positions(const std::string& text, std::vector<std::string> keys) {
    std::vector<std::size_t> at;
    // Searching for the quotes and the colon along with the name finds a key only, not a value
    // with the same text nor a longer key that merely contains it.
    for (const auto& key : keys) at.push_back(text.find("\"" + key + "\":"));
    return at;
}

TEST_F(AnalyticsFixture, TheFeatureManagersAddTheirEntriesInTheirOrderWhileAvailable) {
    // None of these managers is handed to the analytics by the test. Each entry has to arrive
    // because its manager exists and its feature is on.
    KVT::Testing::RecordingTimedEventLibraryManager timedEvents;
    timedEvents.playerData["timed_event"] = std::string("on");
    KVT::Testing::RecordingWeeklyEventsManager weekly;
    weekly.playerData["weekly_event"] = std::int32_t{3};
    KVT::Testing::RecordingHolidayEventsManager holiday;
    holiday.playerData["holiday_event"] = true;
    // The entry above stays filled in while the feature is off, so its absence from the event must
    // come from the switch and not from an empty map.
    holiday.featureEnabled = false;
    KVT::Testing::RecordingJigsawEventsManager jigsaw;
    jigsaw.playerData["jigsaw_event"] = std::string("pieces");
    KVT::Testing::RecordingGoalsManager goals;
    goals.playerData["parameter_badge_num_showed_toolbar"] = std::string("9+");
    KVT::Testing::RecordingAuthenticationManager account;
    account.playerData["account_signed_in"] = false;
    analytics->facts.remoteConfigTestBuckets = [](KVTPlayerData& d) {
        d["test_bucket"] = std::string("b");
    };
    Start();
    analytics->LogEvent(AnalyticsServices::TreasureData, "Td", nullptr);
    // After the first update's installed-game check.
    ASSERT_EQ(qves.events.size(), 2u);
    const std::string& text = qves.events[1];
    // The list is the expected order of the event's keys, and a key's index here is also its index
    // in the loop below. A new entry placed before setting_event_popup shifts the index that the
    // loop skips.
    const auto at = Positions(text, {"migrated_user", "timed_event", "weekly_event", "jigsaw_event",
                                     "test_bucket", "parameter_badge_num_showed_toolbar", "idfa",
                                     "setting_event_popup", "td_locale_lang", "account_signed_in"});
    // Index 7 is setting_event_popup, the one key that may be missing. When it is there, it still
    // has to stand in its place, because the order check below includes it.
    for (std::size_t i = 0; i < at.size(); ++i)
        if (i != 7) {
            EXPECT_NE(at[i], std::string::npos) << i << " in " << text;
        }
    // Missing keys are taken out before the order check. npos is the largest size_t value, so
    // positions such as 10, npos, 30 would look unsorted although the two keys found are in order.
    std::vector<std::size_t> present;
    std::copy_if(at.begin(), at.end(), std::back_inserter(present),
                 [](std::size_t p) { return p != std::string::npos; });
    EXPECT_TRUE(std::is_sorted(present.begin(), present.end())) << text;
    EXPECT_EQ(text.find("holiday_event"), std::string::npos) << "its feature is off";

    // Off or gone, a feature adds nothing.
    qves.events.clear();
    // Two features are withdrawn in different ways, one by its switch and one by its availability.
    // The jigsaw entry is left alone and must still appear, which shows that each feature is asked
    // separately.
    weekly.featureEnabled = false;
    account.SetAvailable(false);
    analytics->LogEvent(AnalyticsServices::TreasureData, "Td", nullptr);
    ASSERT_EQ(qves.events.size(), 1u);
    EXPECT_EQ(qves.events[0].find("weekly_event"), std::string::npos);
    EXPECT_EQ(qves.events[0].find("account_signed_in"), std::string::npos);
    EXPECT_NE(qves.events[0].find("jigsaw_event"), std::string::npos);
}

TEST_F(AnalyticsFixture, TheAdLibrarysFactsComeThroughTheAdManager) {
    ads.qvxId = "qv-1";
    ads.gender = "f";
    ads.trackingStatus = 2;
    Start("ad-id");
    analytics->LogEvent(AnalyticsServices::TreasureData, "Td", nullptr);
    // ServiceEvents does not list the installed-game check sent at the start, so index 0 is the
    // event logged here. The raw queue in qves.events does hold that check.
    auto event = ServiceEvents().at(0);
    EXPECT_EQ(event.at("qv_global_id"), "qv-1");
    EXPECT_EQ(event.at("demo_gender_2"), "f");
    EXPECT_FALSE(event.contains("demo_age_range_2")) << "an empty value is left out";
    // The tracking status arrives as the number 2, not as text like the two entries above.
    EXPECT_EQ(event.at("ad_user_tracking_status"), 2);
}

TEST_F(AnalyticsFixture, AttributionsMediaSourceReachesTheAdLibrary) {
    Start();
    // Each report passes one source on, in order. The second has no media source and hands over an
    // empty string, so a source from an earlier report does not linger in the ad library.
    analytics->HandleAppsFlyerConversionData("Non-organic", "paid_network", "spring");
    analytics->HandleAppsFlyerConversionData("Organic", std::nullopt, std::nullopt);
    EXPECT_EQ(ads.uaSources, (std::vector<std::string>{"paid_network", ""}));
}

TEST_F(AnalyticsFixture, TheJigsawFirstPromptCarriesTheEventsParametersWhileItIsAvailable) {
    KVT::Testing::RecordingJigsawEventsManager jigsaw;
    Start();
    // The calls below make four events whose order the checks rely on: 0 is the prompt with the
    // feature on, 1 another popup, 2 the prompt with the feature off, 3 the prompt's click after
    // the feature is on again.
    analytics->FirePopupShownEvent("JigsawEventFirstPrompt");
    analytics->FirePopupShownEvent("LeaguesChange");
    jigsaw.featureEnabled = false;
    analytics->FirePopupShownEvent("JigsawEventFirstPrompt");
    jigsaw.featureEnabled = true;
    analytics->FirePopupClickedEvent("JigsawEventFirstPrompt", "Play");
    const auto events = ServiceEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].at("parameter_popup_name"), "JigsawEventFirstPrompt");
    EXPECT_EQ(events[0].at("parameter_jigsaw_event"), "Active");
    EXPECT_FALSE(events[1].contains("parameter_jigsaw_event")) << "another popup";
    EXPECT_FALSE(events[2].contains("parameter_jigsaw_event")) << "the feature is off";
    EXPECT_EQ(events[3].at("parameter_popup_option"), "Play");
    EXPECT_EQ(events[3].at("parameter_jigsaw_event"), "Active") << "the prompt's click";
}

// The achievements' lifetime counts go with every event while achievements
// are on (a card-game goals manager with lifetime achievements).
TEST_F(AnalyticsFixture, TheAchievementsAddTheirCountsWhileTheyAreOn) {
    // The goals manager is declared first and so outlives the achievements. Its
    // lifetimeAchievements flag is the only thing changed between the two events, which ties the
    // missing counts to that flag.
    AchievementsTest::TestCardGameGoalsManager goals;
    TBX::Achievements::TBXAchievementsManager achievements(nullptr);
    Start();
    analytics->LogEvent(AnalyticsServices::TreasureData, "On", nullptr);
    goals.lifetimeAchievements = false;
    analytics->LogEvent(AnalyticsServices::TreasureData, "Off", nullptr);
    const auto events = ServiceEvents();
    ASSERT_EQ(events.size(), 2u);
    // With nothing completed the count is still sent, as 0. Only switching the achievements off
    // removes the key.
    EXPECT_EQ(events[0].at("stat_total_achievements_completed"), 0);
    EXPECT_TRUE(events[0].contains("stat_total_achievements_claimed"));
    EXPECT_FALSE(events[1].contains("stat_total_achievements_completed"));
}

struct Online : TBX::Online::TBXIOnlineGameManager {
    bool IsOnlinePlayAvailable() const override { return available; }
    bool IsGameRoomActive() const override { return false; }
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override { return nullptr; }
    std::int32_t onlineGamesStarted() const override { return 5; }
    // This writes its entry without looking at the available flag. When the entry is missing from
    // an event, the caller must have asked IsOnlinePlayAvailable first.
    void PopulatePlayerData(std::map<std::string, std::string, std::less<>>& d) const override {
        d["parameter_online_rank"] = "7";
    }
    bool available = true;
};

TEST_F(AnalyticsFixture, OnlinePlayReportsItsGamesAndItsEntriesWhileEnabled) {
    std::vector<std::pair<std::string, std::string>> properties;
    analytics->setUserProperty = [&](std::string_view name, std::string_view value) {
        properties.emplace_back(name, value);
    };
    analytics->ReportFirebaseUserProperties();
    // Counting by name alone shows that the property is not reported at all without an online
    // manager, not even with a zero or empty value.
    const auto named = [&](const std::string& name) {
        return std::count_if(properties.begin(), properties.end(),
                             [&](const auto& p) { return p.first == name; });
    };
    EXPECT_EQ(named("stat_num_mp_games"), 0) << "no online manager";
    Online online;
    // The first report is dropped here, so the search below can only find what was sent after the
    // online manager came to exist.
    properties.clear();
    analytics->ReportFirebaseUserProperties();
    // The pair is compared whole: the 5 games started must arrive as the text 5 under this very
    // name.
    EXPECT_NE(std::find(properties.begin(), properties.end(),
                        std::pair<std::string, std::string>{"stat_num_mp_games", "5"}),
              properties.end());
    Start();
    analytics->LogEvent(AnalyticsServices::TreasureData, "Td", nullptr);
    // The same manager stays in place and only its availability changes, so the second event tests
    // the switch and not the manager's absence.
    online.available = false;
    analytics->LogEvent(AnalyticsServices::TreasureData, "Td", nullptr);
    const auto events = ServiceEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].at("parameter_online_rank"), "7");
    EXPECT_FALSE(events[1].contains("parameter_online_rank")) << "online play is off";
}

}  // namespace
}  // namespace AnalyticsTest
