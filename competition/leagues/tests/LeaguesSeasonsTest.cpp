// Seasons: their dates, the change of season with its badge and (where the
// game allows it) the reset, the hub's seasons step and its presentation,
// the season notifications, the badge restore, storage and cloud merge;
// and the badge archives under them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/tests/LeaguesFeaturesFixture.h"
#include "competition/leagues/tests/LeaguesRebalanceSounds.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/time/KVTDateTime.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace LeaguesTest {
namespace {

using KVT::Common::KVTDictionaryStorage;
using KVT::System::DateTime;
using TBX::Leagues::TBXLeaguesSeasonsBadgeArchives;
using TBX::Leagues::TBXLeaguesSeasonsManager;
using TBX::Leagues::TBXLeaguesSeasonsMonth;
using TBX::Leagues::TBXLeaguesSeasonsMonthArchive;
using Seasons = LeaguesFeaturesFixture;

// Puts the user at a tier and score directly, with no game or promotion in between, so the seasons
// code sees exactly these values when it next looks.
void SetTierAndPoints(FeatureLeaguesManager& m, int tier, int points) {
    m.humanPlayerCurrentLeagueTier = tier;
    const_cast<TBX::Leagues::TBXLeaguesParticipantData*>(m.GetHumanPlayerParticipantData())
        ->currentPoints = points;
}

// Runs the hub's step chain once; true when a step took over.
bool OpenHub(FeatureLeaguesManager& m, int* continued = nullptr) {
    // The counter is optional. Its pointer is copied into the callback, which may run as late as
    // the closing of a held popup, so the caller's int has to live until then.
    return m.OnLeaguesHubWaitingForPlayersAnimationFinished(
        [continued] {
            if (continued) ++*continued;
        },
        {});
}

TEST_F(Seasons, AFirstSeasonOnTheTwentiethEndsAtTheNextMonthsFirstMidnight) {
    SetLocal(2026, 3, 20, 15);
    auto m = Make(Ladder("AAAB"));
    SetTierAndPoints(*m, 1, 40);
    int continued = 0;
    EXPECT_TRUE(OpenHub(*m, &continued));  // the season starts; no first-time popup in Rummy
    EXPECT_EQ(continued, 1);
    auto& s = m->seasons();
    ASSERT_TRUE(s.HasStartedASeason());
    // The end date is midnight on the first of the following month, whatever the starting day:
    // begun on 20 March, this season lasts less than two weeks.
    EXPECT_EQ(s.currentSeasonEndsDate, DateTime(2026, 4, 1));
    // Tier and points are copied when the season starts, so later play can be measured against
    // them.
    EXPECT_EQ(s.leaguesTierAtStartOfSeason, 1);
    EXPECT_EQ(s.leaguesPointsAtStartOfSeason, 40);
    // The first-time popup counts as seen although none was shown, so it does not come up later.
    EXPECT_TRUE(s.hasSeenFTUESeasonsPopup);
    // One minute before the boundary and one minute after it: 23:59 on 31 March is still in the
    // season, 00:01 on 1 April is past it.
    SetLocal(2026, 3, 31, 23, 59);
    EXPECT_FALSE(s.IsReadyToChangeSeasons());
    SetLocal(2026, 4, 1, 0, 1);
    EXPECT_TRUE(s.IsReadyToChangeSeasons());
    // A leagues game in progress holds the change back.
    logic.leaguesDeal = true;
    EXPECT_FALSE(s.IsReadyToChangeSeasons());
}

TEST_F(Seasons, ASeasonWithAGameEarnsItsBadgeAndThePresentationRunsInOrder) {
    SetLocal(2026, 3, 5, 10);
    auto m = Make(Ladder("AAAB"));
    SetTierAndPoints(*m, 2, 150);
    OpenHub(*m);
    // A pending result that gets processed is what marks the season as played. Without that mark
    // the change of season would give no badge.
    m->SetPendingLeaguesGameResults(true);
    m->ProcessPendingLeaguesResultsIfNeeded({});  // a completed game marks the season
    EXPECT_TRUE(m->seasons().hasPlayedAGameThisSeason);
    // Raised from 150 to 170 so that the badge can be seen to hold both the final points and those
    // at the start of the season.
    SetTierAndPoints(*m, 2, 170);
    SetLocal(2026, 4, 2, 9);
    m->recordingUI->calls.clear();
    // Held popups stay open until Close, so the presentation moves on one step at a time and its
    // order can be recorded.
    m->recordingUI->holdPopups = true;
    m->recordingUI->showing = true;
    int continued = 0;
    EXPECT_TRUE(OpenHub(*m, &continued));
    // The badge is filed under March, the month the season covered, although the change happens on
    // 2 April. The last argument, false, asks for a lookup that does not create a missing entry.
    const auto* badge =
        m->seasons().archives().GetArchiveForMonth(TBXLeaguesSeasonsMonth::MAR, 2026, false);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->tierReached, 2);
    EXPECT_EQ(badge->points, 170);
    EXPECT_EQ(badge->leaguesPointsAtSeasonStart, 150);
    // One Close for each of the four popups in the list below; after the last one the hub has
    // continued exactly once.
    for (int i = 0; i < 4; ++i) m->recordingUI->Close();
    EXPECT_EQ(m->recordingUI->calls,
              (std::vector<std::string>{"SeasonCompleted", "SeasonSummary", "SummaryBadge",
                                        "BadgeCollection:2026/3"}));
    EXPECT_EQ(continued, 1);
    // Resets are off in Rummy: the tier stays; the new season starts now.
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 2);
    EXPECT_FALSE(m->seasons().hasPlayedAGameThisSeason);
    // The new season begins on 2 April, so it ends at the first midnight of May.
    EXPECT_EQ(m->seasons().currentSeasonEndsDate, DateTime(2026, 5, 1));
    // The badge is presented once.
    m->recordingUI->holdPopups = false;
    EXPECT_FALSE(OpenHub(*m));
}

TEST_F(Seasons, NoGameNoBadgeAndTwoMissedMonthsMakeOneChange) {
    SetLocal(2026, 1, 10, 10);
    auto m = Make(Ladder("AAAB"));
    SetTierAndPoints(*m, 1, 10);
    OpenHub(*m);
    SetLocal(2026, 2, 2, 10);
    // The hub reports that no step took over, yet the season has changed underneath: the game
    // marked next counts for February.
    EXPECT_FALSE(OpenHub(*m));  // no game in January: no badge, nothing to show
    EXPECT_FALSE(m->seasons().HasAtLeastOneBadge());
    m->seasons().AttemptToMarkGameAsCompletedThisSeason();
    // The clock jumps over two boundaries, 1 March and 1 April. They are handled as one change,
    // which files February's badge, gives March none and goes straight to a season ending on 1
    // May.
    SetLocal(2026, 4, 20, 10);
    EXPECT_TRUE(OpenHub(*m));
    const auto& years = m->seasons().archives().GetAllYearArchives();
    ASSERT_EQ(years.size(), 1u);
    EXPECT_EQ(years.begin()->second->badgeCount(), 1);
    EXPECT_NE(m->seasons().archives().GetArchiveForMonth(TBXLeaguesSeasonsMonth::FEB, 2026, false),
              nullptr);
    EXPECT_EQ(m->seasons().currentSeasonEndsDate, DateTime(2026, 5, 1));
}

TEST_F(Seasons, TheResetRuleFollowsTheChangeOfSeasons) {
    struct Case {
        int tier, expected;
    };
    // Gem categories start at 0, 2, 4 and 8; requirement 4.
    const std::vector<std::int32_t> starts{0, 2, 4, 8};
    // The rule takes the highest category start that is not above the tier: 9 goes to 8, 5 to 4,
    // and 4 is itself a start and stays.
    for (const Case c : {Case{9, 8}, Case{5, 4}, Case{4, 4},
                         // Below the requirement no season runs, so the tier stays (the
                         // rule answers the previous tier, not the requirement).
                         Case{3, 3}}) {
        EXPECT_EQ(TBXLeaguesSeasonsManager::CalculateNewLeaguesTierAfterSeason(c.tier, starts, 4),
                  c.expected)
            << c.tier;
    }
    // With resets on, a season with a game puts the user at the first tier
    // of his category.
    SetLocal(2026, 1, 10, 10);
    // Ten tiers in three categories: A covers 0 to 3, B 4 to 7 and C 8 to 9. Passing false gives a
    // manager that resets tiers and shows the first-time popup, neither of which the default one
    // does.
    auto m = Make(Ladder("AAAABBBBCC"), false);
    SetTierAndPoints(*m, 6, 650);
    m->seasons().firebaseTierRequirement = 4;
    OpenHub(*m);
    EXPECT_TRUE(m->recordingUI->calls.back() == "SeasonsFTUE");
    m->seasons().AttemptToMarkGameAsCompletedThisSeason();
    SetLocal(2026, 2, 2, 10);
    EXPECT_TRUE(OpenHub(*m));
    // Tier 6 lies in category B, whose first tier is 4.
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 4);
    // A user below the requirement has no change of season at all.
    SetTierAndPoints(*m, 3, 350);
    // An empty optional means that no change took place, which differs from a change that gave no
    // badge.
    EXPECT_FALSE(m->seasons().ChangeSeasons().has_value());
}

TEST_F(Seasons, TheStartedNotificationFollowsWhetherALeaguesGameIsInProgress) {
    SetLocal(2026, 3, 20, 12);
    auto m = Make(Ladder("AAAB"));
    SetTierAndPoints(*m, 1, 0);
    OpenHub(*m);
    auto list = m->seasons().GetLocalNotificationsToSchedule();
    // The end of the season is announced at 10:00 on its last day, 31 March, and the start of the
    // next at 10:00 on 1 April.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].requestCode, 101);
    EXPECT_EQ(list[0].fireDate, DateTime(2026, 3, 31, 10, 0, 0));
    EXPECT_EQ(list[1].requestCode, 103);
    EXPECT_EQ(list[1].fireDate, DateTime(2026, 4, 1, 10, 0, 0));
    EXPECT_EQ(list[1].notificationChannelID, "LeaguesSeasonsNotificationChannelID");
    logic.leaguesDeal = true;
    list = m->seasons().GetLocalNotificationsToSchedule();
    ASSERT_EQ(list.size(), 2u);
    // A game in progress swaps the start notification from code 103 to 102; the number of
    // notifications stays at two.
    EXPECT_EQ(list[1].requestCode, 102);
    // On the last day only the start is still ahead.
    SetLocal(2026, 3, 31, 11);
    // At 11:00 the 10:00 slot of the same day has passed, so the closing notification is left out
    // and not scheduled in the past.
    EXPECT_EQ(m->seasons().GetLocalNotificationsToSchedule().size(), 1u);
}

TEST_F(Seasons, BadgeRestoreLinksAreCheckedFieldByField) {
    SetLocal(2026, 5, 15, 12);
    auto m = Make(Ladder("AAAB"));
    struct Case {
        std::map<std::string, std::string, std::less<>> p;
        std::string message;
    };
    // Each link is refused for the reason beside it. "2.5" shows that the whole text must be an
    // integer, tier 4 is the first index outside the four-tier ladder, and 0 badges is refused
    // like a negative number.
    const Case bad[] = {
        {{{"badges", "3"}},
         "Skipping Seasons Badges Restore: Unable to find tier or badges from restore link"},
        {{{"badges", "x"}, {"tier", "2"}},
         "Skipping Seasons Badge Restore: number of badges is not an integer"},
        {{{"badges", "3"}, {"tier", "2.5"}},
         "Skipping Seasons Badge Restore: badge tier is not an integer"},
        {{{"badges", "3"}, {"tier", "4"}},
         "Skipping Seasons Badges Restore: Tier restore index invalid. Restore tier = 4."},
        {{{"badges", "0"}, {"tier", "2"}},
         "Skipping Seasons Badges Restore: Number of badges to restore is negative. badges = 0."},
        {{{"badges", "3"}, {"tier", "2"}, {"seasonsseries", "2"}},
         "Skipping Seasons Badges Restore: Trying to add series when champions feature isn't "
         "available"},
    };
    for (const auto& c : bad) {
        // A new capture in each round, so a message logged for an earlier link cannot satisfy this
        // one.
        KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
        EXPECT_FALSE(m->HandleMultiRestoreParameters(c.p));
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
    }
    // Checked before the good link is used: a refused link must leave no badge behind.
    EXPECT_FALSE(m->seasons().HasAtLeastOneBadge());
    EXPECT_TRUE(m->HandleMultiRestoreParameters({{"badges", "3"}, {"tier", "2"}}));
    auto& a = m->seasons().archives();
    for (const auto month :
         {TBXLeaguesSeasonsMonth::APR, TBXLeaguesSeasonsMonth::MAR, TBXLeaguesSeasonsMonth::FEB}) {
        const auto* badge = a.GetArchiveForMonth(month, 2026, false);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->tierReached, 2);
        EXPECT_EQ(badge->points, 300);
    }
    // Restoring counts back from the month before the current one. In mid-May three badges fill
    // April, March and February, so the running month and January stay empty.
    EXPECT_EQ(a.GetArchiveForMonth(TBXLeaguesSeasonsMonth::MAY, 2026, false), nullptr);
    EXPECT_EQ(a.GetArchiveForMonth(TBXLeaguesSeasonsMonth::JAN, 2026, false), nullptr);
}

TEST_F(Seasons, StateSurvivesARestartAndCloudCopiesMerge) {
    SetLocal(2026, 3, 5, 10);
    auto m = Make(Ladder("AAAB"));
    SetTierAndPoints(*m, 1, 30);
    OpenHub(*m);
    m->seasons().AttemptToMarkGameAsCompletedThisSeason();
    // A badge written straight into the archive, so the restart has to carry the archives as well
    // as the running season.
    m->seasons().archives().SetDataForMonth(TBXLeaguesSeasonsMonth::NOV, 2025, 1, 80, -1);
    Restart(m);
    auto& s = m->seasons();
    EXPECT_TRUE(s.HasStartedASeason());
    EXPECT_EQ(s.currentSeasonEndsDate, DateTime(2026, 4, 1));
    EXPECT_TRUE(s.hasPlayedAGameThisSeason);
    EXPECT_EQ(s.leaguesPointsAtStartOfSeason, 30);
    EXPECT_NE(s.archives().GetArchiveForMonth(TBXLeaguesSeasonsMonth::NOV, 2025, false), nullptr);

    // A cloud copy of a later season of the same month is adopted with the
    // larger start values; its badges join.
    KVTDictionaryStorage cloud, none;
    // The cloud copy starts as this user's own state, and the lines below change just what the
    // merge should pick up: a later start, more starting points and one badge.
    m->SaveMyData(cloud);
    cloud.SetLong("LEAGUES_SEASONS_CURRENT_STARTED_DATE", DateTime(2026, 3, 20, 12, 0, 0).Ticks());
    cloud.SetInt("KEY_LEAGUES_SEASONS_STARTING_POINTS", 70);
    // The key is built from the prefix, the year, the month and the field name. Months count from
    // 0 in it, so the 9 after 2025 is October.
    cloud.SetInt("SeasonsBadgeArchives20259TIER", 3);
    // The adjacent literals join into one key of the same form, ending in 20259POINTS.
    cloud.SetInt(
        "SeasonsBadgeArchives2025"
        "9"
        "POINTS",
        5);
    // Cleared after the cloud copy was saved with true, so the true expected after the merge can
    // come from the cloud alone.
    s.hasPlayedAGameThisSeason = false;
    m->MergeNewDataFromCloud(cloud, none);
    EXPECT_EQ(s.currentSeasonStartedForUserDate, DateTime(2026, 3, 20, 12, 0, 0));
    EXPECT_TRUE(s.hasPlayedAGameThisSeason);
    // The larger of 30 and 70 wins.
    EXPECT_EQ(s.leaguesPointsAtStartOfSeason, 70);
    const auto* october = s.archives().GetArchiveForMonth(TBXLeaguesSeasonsMonth::OCT, 2025, false);
    ASSERT_NE(october, nullptr);
    EXPECT_EQ(october->tierReached, 3);

    // A start date far ahead of the clock is pulled back and counted; an
    // impossible one is refused.
    KVTDictionaryStorage store;
    m->SaveMyData(store);
    // The clock stands at 5 March, so a start on 1 June lies ahead of it. Loading moves the season
    // back to the current month, ending on 1 April, and counts one reset.
    store.SetLong("LEAGUES_SEASONS_CURRENT_STARTED_DATE", DateTime(2026, 6, 1).Ticks());
    s.LoadMyData(store);
    EXPECT_EQ(s.numberOfFutureResets, 1);
    EXPECT_EQ(s.currentSeasonEndsDate, DateTime(2026, 4, 1));
    store.SetLong("LEAGUES_SEASONS_CURRENT_STARTED_DATE", -5);
    s.LoadMyData(store);
    // A negative tick count is no date at all, so the user is left without a season and no
    // correction is tried.
    EXPECT_FALSE(s.HasStartedASeason());
}

// Both rebalance notices play the rebalance sound as they appear and again
// at their button; the tier rebalance is logged as a shown popup.
TEST_F(Seasons, SeasonsSwitchedOffOrATierBelowTheRequirementEndTheSeason) {
    // Declared before the audio manager that writes to it, so it is destroyed after it.
    std::vector<std::string> played;
    RebalanceSounds sounds(played);
    // Registers itself as the analytics instance while the test runs and clears the instance on
    // destruction, so later tests do not reach a dead object.
    struct Analytics : KVT::Platform::RecordingAnalyticsManager {
        Analytics() { SetInstance(this); }
        ~Analytics() override { SetInstance(nullptr); }
    } analytics;
    // Reads the recorded events again on each call, so it reflects the popups shown up to that
    // moment.
    const auto popupsShown = [&analytics] {
        std::vector<std::string> names;
        for (const auto& e : analytics.events)
            if (e.name == "PopupShown") names.push_back(e.parameters.at("parameter_popup_name"));
        return names;
    };
    SetLocal(2026, 3, 5, 10);
    auto m = Make(Ladder("AAAB"));
    SetTierAndPoints(*m, 1, 30);
    OpenHub(*m);
    m->seasons().firebaseAppSupportsSeasons = false;
    // Holding the notice open separates its two sounds: the first plays as it appears, the second
    // once Close stands in for the button.
    m->recordingUI->holdPopups = true;
    EXPECT_TRUE(OpenHub(*m));
    EXPECT_EQ(played, std::vector<std::string>{"rebalanceTiersPopupAppear"});
    m->recordingUI->Close();
    EXPECT_EQ(m->recordingUI->calls.back(),
              "Message:" + TBX::Leagues::LeaguesText("LEAGUES_SEASONS_REMOVAL_TITLE"));
    EXPECT_FALSE(m->seasons().HasStartedASeason());
    EXPECT_EQ(played,
              (std::vector<std::string>{"rebalanceTiersPopupAppear", "rebalanceTiersPopupDone"}));
    // The removal notice leaves no PopupShown event, unlike the tier rebalance at the end of this
    // test.
    EXPECT_TRUE(popupsShown().empty());
    played.clear();
    m->recordingUI->holdPopups = false;
    // Switching support back on lets the next visit start a new season, which the tier check then
    // needs to have something to end.
    m->seasons().firebaseAppSupportsSeasons = true;
    OpenHub(*m);
    ASSERT_TRUE(m->seasons().HasStartedASeason());
    // Tier 0 is below the requirement that tier 1 met above, so the running season ends with the
    // tier notice.
    SetTierAndPoints(*m, 0, 0);
    played.clear();
    EXPECT_TRUE(OpenHub(*m));
    EXPECT_EQ(m->recordingUI->calls.back(),
              "Message:" + TBX::Leagues::LeaguesText("LEAGUES_SEASONS_REBALANCE_TIER_TITLE"));
    EXPECT_FALSE(m->seasons().HasStartedASeason());
    // (The box closed at once here: its button's sound came first.)
    EXPECT_EQ(played,
              (std::vector<std::string>{"rebalanceTiersPopupDone", "rebalanceTiersPopupAppear"}));
    EXPECT_EQ(popupsShown(), std::vector<std::string>{"SeasonsRebalance"});
}

// --- The hub's step chain -----------------------------------------------------------------

// A manager whose every hub step takes over.
class EndlessSteps : public FeatureLeaguesManager {
public:
    // Calls next before returning, so each step starts the following one inside itself. Without a
    // limit in the chain this would never end.
    bool CheckForAnyAnimationsAfterWaitingForPlayersAnimationFinished(
        std::function<void()> next, const std::vector<LeaguesAnimationConditions>&,
        int depth) override {
        depths.push_back(depth);
        next();
        return true;
    }
    std::vector<int> depths;
};

TEST_F(Seasons, TheHubStepChainStopsAtFiveStepsAndContinues) {
    EndlessSteps m;
    m.leaguesConfiguration = Ladder("AAAB");
    m.Create();
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    int continued = 0;
    EXPECT_TRUE(m.OnLeaguesHubWaitingForPlayersAnimationFinished([&] { ++continued; }, {}));
    // Depths start at 0, so the fifth step has depth 4. The call that would be the sixth is not
    // made; the chain logs the message and runs the continue callback once instead.
    EXPECT_EQ(m.depths, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(
        log.Contains("Reached maximum popup depth in leagues hub actions. May have a recursion "
                     "error or too many popups"));
}

// --- Badge archives ----------------------------------------------------------------------

TEST(SeasonBadgeArchives, RecordingMergingAndPaging) {
    // The second argument supplies the start of the season, and its 10 points are what the March
    // badge records as leaguesPointsAtSeasonStart.
    TBXLeaguesSeasonsBadgeArchives a(nullptr, [] {
        return TBXLeaguesSeasonsBadgeArchives::SeasonStart{10, 1};
    });
    a.SetDataForMonth(TBXLeaguesSeasonsMonth::MAR, 2024, 5, 300, 2);
    // A lower result for a month already on record does not replace the better one: tier 5 and 300
    // points stay. The series is not kept that way and becomes 1.
    a.SetDataForMonth(TBXLeaguesSeasonsMonth::MAR, 2024, 3, 100, 1);
    const auto* march = a.GetArchiveForMonth(TBXLeaguesSeasonsMonth::MAR, 2024, false);
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->tierReached, 5);
    EXPECT_EQ(march->points, 300);
    EXPECT_EQ(march->championsSeries, 1);
    EXPECT_EQ(march->leaguesPointsAtSeasonStart, 10);

    // The higher series wins, within one series the higher tier.
    TBXLeaguesSeasonsMonthArchive x(TBXLeaguesSeasonsMonth::MAY, 21, 10, 2, -1, -1);
    TBXLeaguesSeasonsMonthArchive y(TBXLeaguesSeasonsMonth::MAY, 25, 20, 1, -1, -1);
    EXPECT_EQ(TBXLeaguesSeasonsMonthArchive::Merge(x, y)->tierReached, 21);
    EXPECT_EQ(TBXLeaguesSeasonsMonthArchive::Merge(y, x)->tierReached, 21);
    EXPECT_EQ(TBXLeaguesSeasonsMonthArchive::Merge(x, y)->points, 20);
    TBXLeaguesSeasonsMonthArchive z(TBXLeaguesSeasonsMonth::JUN);
    // Archives of different months cannot be merged, and the result is null.
    EXPECT_EQ(TBXLeaguesSeasonsMonthArchive::Merge(x, z), nullptr);

    a.SetDataForMonth(TBXLeaguesSeasonsMonth::JAN, 2021, 1, 1, -1);
    a.GetArchiveForYear(2022, true);  // an empty year on record
    // The years on record are 2021, 2022 and 2024. The given year need not be among them: the
    // search takes the nearest one in the asked direction, counts the empty 2022 as well, and
    // answers -1 when none is left.
    EXPECT_EQ(a.GetNextOrPreviousYearFromGivenYear(2000, true), 2021);
    EXPECT_EQ(a.GetNextOrPreviousYearFromGivenYear(2021, true), 2022);
    EXPECT_EQ(a.GetNextOrPreviousYearFromGivenYear(2021, false), -1);
    EXPECT_EQ(a.GetNextOrPreviousYearFromGivenYear(2030, false), 2024);
    std::int32_t year = 0, month = 0;
    EXPECT_EQ(a.GetLastEarnedTier(year, month), 5);
    EXPECT_EQ(year, 2024);
    // The month comes back counted from 1, unlike the months in the storage keys.
    EXPECT_EQ(month, 3);

    // The empty year is not kept on load but its range is.
    KVTDictionaryStorage store;
    a.SaveMyData(store);
    TBXLeaguesSeasonsBadgeArchives b;
    b.LoadMyData(store);
    EXPECT_EQ(b.oldestYearOnRecord, 2021);
    EXPECT_EQ(b.newestYearOnRecord, 2024);
    EXPECT_EQ(b.GetAllYearArchives().count(2022), 0u);
    EXPECT_EQ(b.GetArchiveForMonth(TBXLeaguesSeasonsMonth::MAR, 2024, false)->tierReached, 5);
    // A month outside the calendar throws, even when the lookup is told not to create anything.
    EXPECT_THROW(b.GetArchiveForYear(2024, false)
                     ->GetArchiveForMonth(static_cast<TBXLeaguesSeasonsMonth>(13), false),
                 std::out_of_range);
}

TEST(SeasonBadgeArchives, DamagedRangesAreWalkedWithinBoundsAndBadTextsAreEmpty) {
    KVTDictionaryStorage store;
    // A range of 9999 years with a single badge at its far end. Loading has to reach the last year
    // and keep no entry for the empty ones.
    store.SetInt("OldestYearArchive", 1);
    store.SetInt("NewestYearArchive", 9999);
    // Year 9999, month index 3 and the field name. These archives write no prefix before the year,
    // unlike those of the seasons manager.
    store.SetInt("99993TIER", 2);
    TBXLeaguesSeasonsBadgeArchives a;
    a.LoadMyData(store);
    EXPECT_EQ(a.GetAllYearArchives().size(), 1u);
    // With a negative first year nothing is loaded, not even the badge of 9999 that is still in
    // the store.
    store.SetInt("OldestYearArchive", -40);
    TBXLeaguesSeasonsBadgeArchives b;
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    b.LoadMyData(store);
    EXPECT_TRUE(b.GetAllYearArchives().empty());
    EXPECT_EQ(b.GetBadgeFormattedText(TBXLeaguesSeasonsMonth::MAR, 2024, 3), "");
}

TEST_F(Seasons, RestoringTwoBadgesInJanuaryFillsTheYearBefore) {
    SetLocal(2025, 1, 10, 12);
    auto m = Make(Ladder("AAAB"));
    auto& a = m->seasons().archives();
    // Counting back from January crosses into the year before: two badges fill December and
    // November 2024.
    a.RestoreBadges(2, 1, 200, -1);
    EXPECT_NE(a.GetArchiveForMonth(TBXLeaguesSeasonsMonth::DEC, 2024, false), nullptr);
    EXPECT_NE(a.GetArchiveForMonth(TBXLeaguesSeasonsMonth::NOV, 2024, false), nullptr);
    // The current year 2025 received no badge, so both ends of the range are 2024.
    EXPECT_EQ(a.oldestYearOnRecord, 2024);
    EXPECT_EQ(a.newestYearOnRecord, 2024);
    // The text joins year, month and tier name. The ladder's tiers run from 0 to 3, so tier 4 has
    // no name and gives an empty text.
    EXPECT_EQ(a.GetBadgeFormattedText(TBXLeaguesSeasonsMonth::MAR, 2024, 2), "2024MARTier 2");
    EXPECT_EQ(a.GetBadgeFormattedText(TBXLeaguesSeasonsMonth::MAR, 2024, 4), "");
}

}  // namespace
}  // namespace LeaguesTest
