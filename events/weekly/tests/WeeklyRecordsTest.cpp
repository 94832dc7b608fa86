// The week archives, the deal objective record with its average-time limit,
// and the data asset's lookups and metadata.
#include "events/weekly/KVTDealObjectiveStatAverageTime.h"
#include "events/weekly/tests/WeeklyFixture.h"

namespace KVT::Events::WeeklyTesting {
namespace {

using Badge = KVTWeeklyEventBadgeStatus;

TEST(WeeklyArchives, OldWeeksWithoutTheCompletedFlagCountAsCompletedAtTheThirdBadge) {
    for (const auto& [badge, completed] : {std::pair{3, true}, std::pair{2, false}}) {
        // The keys start with the index of the week. Neither the completed flag nor the event type
        // is stored, so the badge decides the flag, 3 for true and 2 for false, and the type comes
        // out as HOLIDAY.
        Common::KVTDictionaryStorage store;
        store.SetInt("KVTWeeklyEventsArchiveNumWeekArchives", 1);
        store.SetInt("0Id", 1);
        store.SetInt("0BadgeEarned", badge);
        KVTWeeklyEventsArchives archives;
        archives.LoadMyData(store);
        ASSERT_EQ(archives.weekArchives.size(), 1u);
        EXPECT_EQ(archives.weekArchives[0].hasBeenCompleted, completed);
        EXPECT_EQ(archives.weekArchives[0].eventType, KVTWeeklyEventType::HOLIDAY);
    }
}

TEST(WeeklyArchives, TheBadgeOnlyRisesAndBringsItsViewedFlag) {
    const DateTime start(2022, 1, 9), end(2022, 1, 15, 23, 59, 59);
    KVTWeeklyEventsArchives a;
    a.SetDataForWeek(start, end, 1, Badge::SecondBadge, true, 4, false,
                     KVTWeeklyEventType::HOLIDAY);
    // A lower badge changes neither the badge nor its viewed flag, yet the deal count still goes
    // from 4 to 5.
    a.SetDataForWeek(start, end, 1, Badge::FirstBadge, false, 5, false,
                     KVTWeeklyEventType::HOLIDAY);
    EXPECT_EQ(a.weekArchives[0].badgeEarnedStatus, Badge::SecondBadge);
    EXPECT_TRUE(a.weekArchives[0].viewed);
    EXPECT_EQ(a.weekArchives[0].dealsCompleted, 5);
    // A higher badge takes the viewed flag that comes with it, so viewed falls back to false and
    // the new badge counts as unseen.
    a.SetDataForWeek(start, end, 1, Badge::ThirdBadge, false, 6, true, KVTWeeklyEventType::HOLIDAY);
    EXPECT_EQ(a.weekArchives[0].badgeEarnedStatus, Badge::ThirdBadge);
    EXPECT_FALSE(a.weekArchives[0].viewed);
    ASSERT_EQ(a.weekArchives.size(), 1u);
    EXPECT_EQ(a.GetArchiveForWeek(end), &a.weekArchives[0]);
    EXPECT_EQ(a.GetArchiveForWeek(DateTime(2022, 1, 16)), nullptr);
    EXPECT_EQ(a.GetNumBadgesEarned(), 1);
    EXPECT_EQ(a.GetTotalNumCompletedEvents(), 1);
}

TEST(WeeklyArchives, MergeKeepsTheBestOfSameWeeksAndAppendsOthers) {
    KVTWeeklyEventsArchives local, cloud;
    const DateTime start(2022, 1, 9), end(2022, 1, 15, 23, 59, 59);
    local.SetDataForWeek(start, end, 1, Badge::FirstBadge, false, 5, false,
                         KVTWeeklyEventType::HOLIDAY);
    // Each side is ahead in some field: the cloud in badge, viewed and completed, the local record
    // in deals (5 against 3), so the merge has to choose field by field and not take one record
    // whole.
    cloud.SetDataForWeek(start, end, 1, Badge::SecondBadge, true, 3, true,
                         KVTWeeklyEventType::HOLIDAY);
    cloud.SetDataForWeek(start.AddDays(14), end.AddDays(14), 3, Badge::NONE, false, 1, false,
                         KVTWeeklyEventType::HOLIDAY);
    // The same definition and start with another end is another week.
    KVTWeeklyEventsArchives other;
    other.SetDataForWeek(start, end.AddSeconds(-1), 1, Badge::NONE, false, 1, false,
                         KVTWeeklyEventType::HOLIDAY);
    Common::KVTDictionaryStorage store, prev, store2;
    // The merge takes a store and not archives, so the cloud side is saved first.
    cloud.SaveMyData(store);
    local.MergeNewDataFromCloud(store, prev);
    other.SaveMyData(store2);
    local.MergeNewDataFromCloud(store2, prev);
    ASSERT_EQ(local.weekArchives.size(), 3u);
    EXPECT_EQ(local.weekArchives[0].badgeEarnedStatus, Badge::SecondBadge);
    EXPECT_EQ(local.weekArchives[0].dealsCompleted, 5);
    EXPECT_TRUE(local.weekArchives[0].viewed);
    EXPECT_TRUE(local.weekArchives[0].hasBeenCompleted);
}

TEST(WeeklyArchives, YearsAndTheOldestViewableYear) {
    KVTWeeklyEventsArchives a;
    EXPECT_FALSE(a.oldestYearOnRecord());
    // Without a record the oldest year is that of the given date, cut to 1 January.
    EXPECT_EQ(a.GetOldestViewableYear(DateTime(2020, 5, 5)), DateTime(2020, 1, 1));
    a.SetDataForWeek(DateTime(2022, 1, 9), DateTime(2022, 1, 15), 1, Badge::FirstBadge, false, 5,
                     false, KVTWeeklyEventType::HOLIDAY);
    a.SetYearViewed(DateTime(2022, 6, 1));
    EXPECT_TRUE(a.weekArchives[0].viewed);
    EXPECT_EQ(a.GetWeekArchivesForYear(DateTime(2023, 1, 1)).size(), 0u);
}

TEST(DealObjective, ToStringEqualsAndJson) {
    EXPECT_EQ(KVTDealObjective(1234, 17, 90).ToString(), "Goal ID: 17, Deal #1234, X: 90");
    EXPECT_EQ(KVTDealObjective(1234, 17, 90, 3, "").ToString(),
              "Goal ID: 17, Deal #1234, X: 90, Y: 3");
    // Here -1 stands for no value and drops the X part.
    EXPECT_EQ(KVTDealObjective(1234, 17, -1).ToString(), "Goal ID: 17, Deal #1234");
    KVTDealObjective a(1, 2, 3), b(1, 2, 3);
    // The name is left out of the comparison, while the text value counts.
    b.name = "other";
    EXPECT_TRUE(a.Equals(b));
    b.statStringValue = "x";
    EXPECT_FALSE(a.Equals(b));
    auto parsed = KVTDealObjective::FromJsonText(a.ToJson().dump());
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->Equals(a));
    // Text that parses as JSON is still refused: first a number written as a string, then an array
    // in place of an object.
    EXPECT_FALSE(KVTDealObjective::FromJsonText(R"({"dealNumber":"7"})"));
    EXPECT_FALSE(KVTDealObjective::FromJsonText("[1]"));
}

class DealObjectiveGoal : public WeeklyFixture {};

TEST_F(DealObjectiveGoal, TheGoalTakesTheValueUnlessItIsNone) {
    Begin();
    KVTDealObjective valued(1, 17, 90, 3, "");
    valued.RetrieveBackingGoal(true);
    ASSERT_NE(valued.backingGoal(), nullptr);
    EXPECT_EQ(valued.backingGoal()->GetProgressMaxValue(), 90);
    KVTDealObjective none(1, 17, -1, 3, "");
    none.RetrieveBackingGoal(true);
    EXPECT_EQ(none.backingGoal()->GetProgressMaxValue(), 7);  // the template's value
    // The library holds goal 17 alone; an unknown id leaves the goal null, so callers have to test
    // for it.
    KVTDealObjective missing(1, 404, 5);
    missing.RetrieveBackingGoal(true);
    EXPECT_EQ(missing.backingGoal(), nullptr);
    // A copy never carries the goal.
    KVTDealObjective copy(valued);
    EXPECT_EQ(copy.backingGoal(), nullptr);
}

class TestAverageTime
    : public Goals::KVTGoalStatKind<TestAverageTime, KVTDealObjectiveStatAverageTime> {
public:
    std::string GetRecordKey(std::int32_t type) const override {
        return "Times" + std::to_string(type);
    }
};

TEST_F(DealObjectiveGoal, TheAverageTimeFollowsThePlayer) {
    Begin();
    std::vector<float> records;
    // The hook hands out a pointer to records, so each assign below is seen without setting the
    // hook again.
    manager.services.statisticsRecords = [&](std::string_view key) {
        return key == "Times0" ? &records : nullptr;
    };
    TestAverageTime stat;
    stat.timeConfigs = {{130, 110, 60}};
    struct Case {
        std::size_t count;
        float each;
        int reference, limit;
    } cases[] = {{12, 100, 120, 110}, {9, 100, 120, 140}, {12, 51, 120, 65}, {12, 1, 10, 60}};
    // The first two cases differ only in the number of records: 12 give a limit of 110, 9 give
    // 140. Very short times stop at 60, the last value of the config.
    for (const auto& c : cases) {
        records.assign(c.count, c.each);
        stat.ImportStatValueFromDealObjective(c.reference, -1, "", 0);
        EXPECT_EQ(stat.goalTime, c.limit) << c.count << " " << c.each;
    }
    // Multiples of five stay and other values go up to the next: 6 to 10, 61 to 65. Zero is the
    // exception and gives 5, so rounding does not yield a limit of zero.
    EXPECT_EQ(KVTDealObjectiveStatAverageTime::RoundUpToFive(0), 5);
    EXPECT_EQ(KVTDealObjectiveStatAverageTime::RoundUpToFive(5), 5);
    EXPECT_EQ(KVTDealObjectiveStatAverageTime::RoundUpToFive(6), 10);
    EXPECT_EQ(KVTDealObjectiveStatAverageTime::RoundUpToFive(61), 65);
}

TEST(WeeklyData, BadgeConfigsFallBackAndMissesAreLogged) {
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    KVTWeeklyEventsData data;
    WeeklyEventsSagaMapBadgeConfig first, fifth;
    first.badgeStatus = Badge::FirstBadge;
    first.mapBadgeBorderSprite = {"badges", "border1"};
    fifth.badgeStatus = Badge::FifthBadge;
    fifth.mapBadgePathFillSprite = {"badges", "fill5"};
    fifth.badgeRecolorMode = BadgeRecolorMode::RecolorLocked;
    fifth.badgeColor = Engine::Color(1, 0, 0, 1);
    data.sagaMapBadgeNodeConfig.sagaMapBadgeConfigs = {first, fifth};
    // No config exists for the fourth badge. The fallback lands on the config that has the wanted
    // sprite: the border is set on the first alone, the fill on the fifth alone.
    EXPECT_EQ(data.GetBadgeBorderSpriteForStatus(Badge::FourthBadge)->resourceName(), "border1");
    EXPECT_EQ(data.GetBadgePathFillOutlineForStatus(Badge::FourthBadge)->resourceName(), "fill5");
    // Colors have no such fallback: the green channel of 1 tells the default from the fifth
    // badge's red, whose green is 0.
    EXPECT_FALSE(data.ShouldRecolorBadge(Badge::FourthBadge, true));
    EXPECT_EQ(data.GetBadgeColorForStatus(Badge::FourthBadge, true).g, 1.0f);
    EXPECT_TRUE(log.Contains("Badge Config could not be found for badge status: FourthBadge."));
    EXPECT_TRUE(data.ShouldRecolorBadge(Badge::FifthBadge, true));
    EXPECT_FALSE(data.ShouldRecolorBadge(Badge::FifthBadge, false));
    EXPECT_EQ(data.GetBadgeColorForStatus(Badge::FifthBadge, true).g, 0.0f);
    EXPECT_EQ(data.GetMaxObjectivesPerWeek(0), 0);
    EXPECT_TRUE(log.Contains("could not be found for deal type: 0."));
}

TEST(WeeklyData, MetadataLinesNeedANumberAndATab) {
    // A carriage return is cut off, a negative number is accepted and an empty value after the tab
    // is kept, which leaves 17, -3 and 19; the word, the line without a tab and the blank line are
    // skipped.
    const auto map = ParseDealMetadata("17\tABC\r\nword\tx\n18 no tab\n\n-3\t[1]\n19\t");
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.at(17), "ABC");
    EXPECT_EQ(map.at(-3), "[1]");
    EXPECT_EQ(map.at(19), "");
}

}  // namespace
}  // namespace KVT::Events::WeeklyTesting
