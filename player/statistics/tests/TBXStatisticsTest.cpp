// The card-game record kinds against a fixed clock: weekly rollover, the
// rising maximum, the per-day window and the derived records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "player/statistics/TBXStatistics.h"

namespace {

using namespace TBX::Stats;
using KVT::Common::KVTDateTime;
using KVT::System::DateTime;
using KVT::System::DayOfWeek;

// Drives the app clock in UTC so local time equals the set time.
struct Clock : ::testing::Test {
    // The time source reads this member on each call, so a test moves the clock simply by
    // assigning to it.
    DateTime now{2026, 3, 7, 23, 0, 0};  // a Saturday
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        KVTDateTime::SetUtcSourceForTests([this] { return now; });
    }
    // The installed source holds a pointer to this fixture, so it has to be removed before the
    // fixture is destroyed.
    void TearDown() override { KVTDateTime::SetUtcSourceForTests({}); }
};

// The week ends at the next Sunday midnight after the given time. Saturday 23:00 ends one hour
// later, while Sunday 00:30 has already passed that day's boundary and belongs to the week ending
// on the 15th.
TEST_F(Clock, WeeklyEndDate) {
    const auto end = [](DateTime d) {
        return ThisWeekRecord::GetEndDateForEventTimeWithinSchedule(d, DayOfWeek::Sunday, 0);
    };
    EXPECT_EQ(end(DateTime(2026, 3, 7, 23, 0, 0)), DateTime(2026, 3, 8, 0, 0, 0));
    EXPECT_EQ(end(DateTime(2026, 3, 8, 0, 30, 0)), DateTime(2026, 3, 15, 0, 0, 0));
    EXPECT_EQ(end(DateTime(2026, 3, 11, 12, 0, 0)), DateTime(2026, 3, 15, 0, 0, 0));
}

TEST_F(Clock, WeeklyRecordRollsOverOnceAtTheBoundary) {
    MaximumRecord bestWeek("best");
    // The week record keeps a pointer to the maximum, which must therefore outlive it. With both
    // flags false, updates add up: 5 + 4 = 9.
    ThisWeekRecord week("week", DayOfWeek::Sunday, 0, {&bestWeek}, false, false);
    week.Update(5);  // Saturday 23:00: date set to now
    week.Update(4);
    EXPECT_EQ(week.value(), 9);
    now = DateTime(2026, 3, 7, 23, 59, 0);
    week.UpdateRolloverDate();
    EXPECT_EQ(week.value(), 9);
    // Four Sunday midnights have passed since the last update (8, 15, 22 and 29 March), yet one
    // call has to bring the record up to date.
    now = DateTime(2026, 3, 29, 0, 0, 1);  // three weeks later
    const int bestUpdatesBefore = bestWeek.value();
    week.UpdateRolloverDate();
    EXPECT_EQ(week.value(), 0);
    // The closing total of 9 must reach the linked maximum. Taking the larger value lets the check
    // hold whether or not the maximum already had it.
    EXPECT_EQ(bestWeek.value(), std::max(bestUpdatesBefore, 9));
    // The stored date is the moment of the rollover, one second past midnight, and not the
    // boundary itself.
    EXPECT_EQ(week.GetLastRolloverDate(), now);
    week.UpdateRolloverDate();
    EXPECT_EQ(week.value(), 0);

    KVT::Common::KVTDictionaryStorage store;
    week.Update(2);
    week.SaveMyData(store);
    // The linked records are not needed for loading: the value and the rollover date come back
    // from the key alone.
    ThisWeekRecord back("week", DayOfWeek::Sunday, 0, {}, false, false);
    back.LoadMyData(store);
    EXPECT_EQ(back.value(), 2);
    EXPECT_EQ(back.GetLastRolloverDate(), now);
}

TEST_F(Clock, BestThisWeekFlagsOnlyARise) {
    // With both flags true the record keeps the largest value of the week instead of a sum, so 90
    // after 120 changes nothing and does not raise the flag again.
    ThisWeekRecord best("bestWeek", DayOfWeek::Sunday, 0, {}, true, true);
    best.Update(120);
    EXPECT_TRUE(best.HasBeenIncreased());
    best.MarkHasSeenIncrease();
    best.Update(90);
    EXPECT_EQ(best.value(), 120);
    EXPECT_FALSE(best.HasBeenIncreased());

    TrackableMaximumRecord top("top");
    // A first value of 0 is no rise, even though the record had no value before.
    top.Update(0);
    EXPECT_FALSE(top.HasBeenIncreased());
    top.Update(3);
    EXPECT_TRUE(top.HasBeenIncreased());
    KVT::Common::KVTDictionaryStorage store;
    top.SaveMyData(store);
    TrackableMaximumRecord back("top");
    back.LoadMyData(store);
    // The unseen rise is saved along with the value, so it survives a restart until it is marked
    // as seen.
    EXPECT_TRUE(back.HasBeenIncreased());
    EXPECT_EQ(back.value(), 3);
}

TEST_F(Clock, DatedRollingValuesOnePerDay) {
    DatedRollingValuesRecord r("days", 3);
    now = DateTime(2026, 3, 1, 10, 0, 0);
    r.Update(5);
    EXPECT_EQ(r.GetValues(), (std::vector<std::int32_t>{5, 0, 0}));
    now = DateTime(2026, 3, 3, 9, 0, 0);
    r.Update(2);
    // Two days later the 5 has left the window and the new value stands in the last slot. The
    // average divides by all three slots, empty days included.
    EXPECT_EQ(r.GetValues(), (std::vector<std::int32_t>{0, 0, 2}));
    EXPECT_FLOAT_EQ(r.averageValue(), 2.0f / 3);
    r.Update(4);
    // A second update on the same day adds to that day's slot: 2 + 4 = 6.
    EXPECT_EQ(r.GetValues(), (std::vector<std::int32_t>{0, 0, 6}));
    now = DateTime(2026, 3, 2, 9, 0, 0);  // the clock went back a day
    r.Update(1);
    // A date before the last one starts the slot afresh: the 6 is dropped and not added to.
    EXPECT_EQ(r.GetValues(), (std::vector<std::int32_t>{0, 0, 1}));

    DatedRollingValuesRecord four("four", 4);
    four.Update(6);
    // One value of 6 over four slots gives 1.5; the divisor is the window's length, not the number
    // of days with data.
    EXPECT_FLOAT_EQ(four.averageValue(), 1.5f);
}

struct ModeStats : TBXStatistics {
    using TBXStatistics::TBXStatistics;
    std::vector<std::string> GetListOfModeKeys() const override { return {"a", "b"}; }
    std::string BuildStatKeyForMode(std::string_view mode, std::string_view key) const override {
        // Has to give the same names as the records in the test below, "x_a_mode" and "x_b_mode",
        // or the sums over the modes find nothing.
        return std::string(key) + "_" + std::string(mode) + "_mode";
    }
};

TEST(TBXStatistics, ModeSumsHighestAndDerivedRecords) {
    KVT::Stats::KVTStatistics::RecordList list;
    auto a = std::make_unique<CumulativeRecord>("x_a_mode");
    auto b = std::make_unique<CumulativeRecord>("x_b_mode");
    a->Update(-3);
    b->Update(-7);
    // The plain pointers are taken before the records move into the list. They stay valid because
    // the move hands over ownership and leaves the records where they are.
    CumulativeRecord* pa = a.get();
    CumulativeRecord* pb = b.get();
    list.push_back(std::move(a));
    list.push_back(std::move(b));
    list.push_back(std::make_unique<CombinedAllModesCumulativeRecord>(
        "all", std::vector<CumulativeRecord*>{pa, pb}));
    list.push_back(std::make_unique<CalculatedPercentageRecord>(
        "pct", std::vector<CumulativeRecord*>{pa}, std::vector<CumulativeRecord*>{}));
    ModeStats stats(std::move(list));
    EXPECT_EQ(stats.GetSumRecordValueFromAllModes("x"), -10);
    // The search for the highest value starts at 0, so modes holding only -3 and -7 give 0.
    EXPECT_EQ(stats.GetHighestRecordValueFromAllModes("x"), 0);
    EXPECT_EQ(stats.GetRecordOfKind<CombinedAllModesCumulativeRecord>("all")->GetValue(), -10);
    // An empty list to divide by gives 0 and no division by zero.
    EXPECT_EQ(stats.GetRecordOfKind<CalculatedPercentageRecord>("pct")->value(), 0.0f);
    EXPECT_EQ(stats.GetRollingTwoWeekCompletedGameAvg(), 0.0f);

    KVT::Common::KVTDictionaryStorage store;
    stats.UpdateTotalNumberRoundsEverWon();
    stats.SaveMyData(store);
    // The lifetime counter is stored under its bare name, without the "KVTStat." prefix that the
    // records use.
    EXPECT_EQ(store.GetInt("NumRoundsEverWon", 0), 1);
    // A combined record is worked out from its parts whenever it is read, so it saves nothing.
    EXPECT_FALSE(store.HasKey("KVTStat.all"));
}

TEST(TBXStatistics, ModelRecordReadsTheLiveModel) {
    struct Game {
        int score;
    } game{42};
    const Game* current = nullptr;
    ModelRecord<Game> r(
        "m", [&] { return current; }, [](const Game& g) { return g.score; });
    // The getter is called on every read. A null model gives 0 and the score function is not run;
    // once the pointer is set, the same record reads 42 without an update.
    EXPECT_EQ(r.GetValue(), 0);
    current = &game;
    EXPECT_EQ(r.GetValue(), 42);
}

}  // namespace
