// The conversion milestones, their Dx variants and what is kept of them.
#include "foundations/time/KVTDateTime.h"
#include "services/analytics/KVTConversionValueAnalytics.h"
#include "services/analytics/tests/AnalyticsTestFixture.h"

namespace AnalyticsTest {
namespace {

using Type = KVT::Common::KVTConversionEventType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Starts every test with both sinks running and the app-analytics list empty, so that the names
// checked are those the test caused.
class ConversionValues : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // The hook reads the member at each call, so a test can move the install date later simply
        // by assigning to it.
        analytics->facts.freshInstallDateTime = [this] { return install; };
        Start();
        // Marking the one-time event as sent keeps "QVID_Set" out of the attribution names, and
        // ten seconds are enough to get past the delayed start.
        analytics->appsFlyerQVIDEventSent = true;
        attribution->Update(10.0f);
        appClient.events.clear();
    }
    KVT::Common::KVTIConversionValueAnalytics& conversion() {
        return *KVT::Common::KVTIConversionValueAnalytics::instance();
    }
    KVT::System::DateTime install = KVT::Common::KVTDateTime::Now();
};

// Only the exact value counts: 21 sends nothing although it is beyond 20, and 20 is still sent
// when it comes after 21. The second 20 is a repeat and stays silent, as does 11, which is no
// milestone for games dealt.
TEST_F(ConversionValues, AMilestoneIsSentOnceWhenTheCounterPassesThroughIt) {
    conversion().LogEvent(Type::InterstitialImpression, 19);
    conversion().LogEvent(Type::InterstitialImpression, 21);
    conversion().LogEvent(Type::InterstitialImpression, 20);
    conversion().LogEvent(Type::InterstitialImpression, 20);
    conversion().LogEvent(Type::GamesDealt, 11);
    conversion().LogEvent(Type::GamesDealt, 12);
    EXPECT_THAT(AppAnalyticsNames(), ElementsAre("imp_19", "imp_20", "games_dealt_12"));
    EXPECT_THAT(AttributionNames(), ElementsAre("imp_19", "imp_20", "games_dealt_12"));
    EXPECT_THAT(ServiceEventNames(), IsEmpty());
}

// Both types have a milestone at 30, but only the paid one also goes to the event service.
TEST_F(ConversionValues, TheSharedImpressionSetAndTheEventService) {
    conversion().LogEvent(Type::PaidInterstitialAndRVImpression, 30);
    conversion().LogEvent(Type::InterstitialImpression, 30);
    EXPECT_THAT(AppAnalyticsNames(), ElementsAre("paid_imp_30", "imp_30"));
    EXPECT_THAT(ServiceEventNames(), ElementsAre("paid_imp_30"));
}

// The days are inclusive: "xd1" goes out on days 0 and 1 but not on day 2, and "xd3" still on day
// 3. One value can send several variants, as level 9 does on day 3, when both "xd3" and "xd7"
// apply; on day 5 only "xd7" is left.
TEST_F(ConversionValues, DxEventsCountWithinTheirDays) {
    const struct {
        int daysSinceInstall;
        Type type;
        int value;
        std::vector<std::string> sent;
    } cases[] = {{0, Type::PaidInterstitialAndRVImpression, 19, {"paid_imp_19", "paid_imp_19xd1"}},
                 {1, Type::PaidInterstitialAndRVImpression, 19, {"paid_imp_19", "paid_imp_19xd1"}},
                 {2, Type::PaidInterstitialAndRVImpression, 19, {"paid_imp_19"}},
                 {5, Type::LevelUp, 9, {"Level_9", "Level_9xd7"}},
                 {3, Type::LevelUp, 9, {"Level_9", "Level_9xd3", "Level_9xd7"}}};
    for (const auto& c : cases) {
        // A new manager without a Load has no milestones marked as sent, so the same value can be
        // used again in each case. The install hook belonged to the old manager and has to be set
        // again.
        Make();
        analytics->facts.freshInstallDateTime = [this] { return install; };
        install = KVT::Common::KVTDateTime::Now().AddDays(-c.daysSinceInstall);
        appClient.events.clear();
        conversion().LogEvent(c.type, c.value);
        EXPECT_EQ(AppAnalyticsNames(), c.sent) << c.daysSinceInstall << " " << c.value;
    }
}

TEST_F(ConversionValues, SentMilestonesAreKeptAcrossRuns) {
    conversion().LogEvent(Type::GamesWon, 15);
    conversion().LogEvent(Type::LevelUp, 9);
    Save();
    // Plain values are each followed by a space, while the variants are stored as value, "x" and
    // days, joined by commas: level 9 within 3 and 7 days gives "9x3,9x7".
    EXPECT_EQ(store.GetString("CVA_GamesWon_LoggedValues", std::nullopt), "15 ");
    EXPECT_EQ(store.GetString("CVA_LevelUp_LoggedDxValues", std::nullopt), "9x3,9x7");
    Make();
    Load();
    appClient.events.clear();
    conversion().LogEvent(Type::GamesWon, 15);
    conversion().LogEvent(Type::LevelUp, 9);
    EXPECT_THAT(AppAnalyticsNames(), IsEmpty());
    // Stored lists that do not parse start empty (bad numbers count as 0).
    store.SetString("CVA_GamesWon_LoggedValues", "x y 22");
    // Loading into the same manager replaces what it remembered. 15 is not in the new text, so it
    // counts as unsent and goes out again.
    Load();
    conversion().LogEvent(Type::GamesWon, 15);
    EXPECT_THAT(AppAnalyticsNames(), ElementsAre("games_won_15"));
}

TEST_F(ConversionValues, ANameOverrideAndAnEmptyOne) {
    // The name override is called on the concrete class; the cast to a reference throws if the
    // instance is of another kind.
    auto& table = dynamic_cast<KVT::Analytics::KVTConversionValueAnalytics&>(conversion());
    table.LogEventWithNameOverride(Type::LeaguesTierReached, 3, "LeaguesTier_Gold_III");
    // An empty override falls back to the default name with the value appended, here
    // "LeaguesTier_4".
    table.LogEventWithNameOverride(Type::LeaguesTierReached, 4, "");
    EXPECT_THAT(AppAnalyticsNames(), ElementsAre("LeaguesTier_Gold_III", "LeaguesTier_4"));
}

// Day 5 is sent although "FifthDay" is on the block list, and the second day 5 sends nothing. Day
// 4 has no event of its own.
TEST_F(ConversionValues, RetentionDaysAreSentOnceAndBypassTheBlockList) {
    ads.adParams["RemoteAnalyticsBlocked"] = "FifthDay";
    analytics->OnAdParamsReady();
    const struct {
        int day;
        std::vector<std::string> sent;
    } days[] = {{1, {"FirstDay"}}, {4, {}}, {5, {"FifthDay"}}, {5, {}}};
    for (const auto& d : days) {
        // The install date moves along with the day passed in, so the two agree.
        install = KVT::Common::KVTDateTime::Now().AddDays(-d.day);
        appClient.events.clear();
        analytics->FireDailyAnalyticsEvents(d.day, 0, 0);
        EXPECT_EQ(AppAnalyticsNames(), d.sent) << d.day;
    }
    EXPECT_THAT(ServiceEventNames(), IsEmpty());
}

TEST_F(ConversionValues, InstallWindowEvents) {
    ads.adParams["KochavaEHMI"] = "11001";
    analytics->OnAdParamsReady();
    // Five counts give just two events, one for each bucket, so a bucket is not reported again as
    // the count grows.
    for (int n : {5, 6, 10, 11, 12}) analytics->FireGamesPlayedEvent(n);
    // The crown call with 3 sends nothing; the one with 2 does, and its number travels as the text
    // "2".
    analytics->FireDailyChallengeCrownCompletedEvent(3);
    analytics->FireDailyChallengeCrownCompletedEvent(2);
    analytics->FireGamesWonEvent();  // its flag is off
    EXPECT_THAT(AppAnalyticsNames(), ElementsAre("games_dealt_med_bucket",
                                                 "games_dealt_high_bucket", "daily_challenge_num"));
    EXPECT_EQ(std::get<std::optional<std::string>>(appClient.events[2].parameters.at(0).value),
              "2");
    // After 48 hours nothing is sent whatever the flags.
    install = KVT::Common::KVTDateTime::Now().AddHours(-49);
    // The install now lies 49 hours back, one hour past the window, while the flags are unchanged,
    // so the silence below comes from the time alone.
    appClient.events.clear();
    analytics->FireDailyChallengeCrownCompletedEvent(1);
    EXPECT_THAT(AppAnalyticsNames(), IsEmpty());
}

}  // namespace
}  // namespace AnalyticsTest
