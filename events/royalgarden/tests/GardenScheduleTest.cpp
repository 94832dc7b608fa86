// The royal garden schedule driven by a settable clock: the first start
// inside a window, the exact refresh moment, weeks without a definition, the
// turn of the year, badge-only definitions, a clock set back, and the kind's
// saved keys.
#include <gtest/gtest.h>

#include "events/royalgarden/tests/RoyalGardenFixture.h"

namespace KVT::Events::RoyalGarden::Testing {
namespace {

// Moves the fixture's clock and checks which weekly event the manager holds as active, upcoming or
// expired. A definition is looked up by the date of its week's Sunday, or else by week number, and
// its event runs from the Monday after that Sunday to the next Monday. Started gives a manager
// whose schedule is already built, while Place leaves room to change definitions or load a store
// first. The last tests pass a store from one manager to a fresh one.
class GardenScheduleTest : public RoyalGardenFixture {};

TEST_F(GardenScheduleTest, AFirstStartInsideAWindowMakesThatWeeksEventWithItsStartingCans) {
    auto& m = Started();
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 20260607);
    // The id names Sunday 7 June, but the window opens on Monday 8 June and closes seven days
    // later.
    EXPECT_EQ(m.activeEvent()->GetEventStartTime(), DateTime(2026, 6, 8));
    EXPECT_EQ(m.activeEvent()->GetEventEndTime(), DateTime(2026, 6, 15));
    EXPECT_EQ(m.GetCurrentWateringCanCount(), 5);
    // The starting cans count as earned, so the total begins at 5 and not at 0.
    EXPECT_EQ(m.activeEvent()->totalCansEarnedCurrentEvent, 5);
    ASSERT_TRUE(m.upcomingEvent());
    EXPECT_EQ(m.upcomingEvent()->eventDefinitionId(), 20260614);
    EXPECT_TRUE(m.IsFeatureEnabled());
    EXPECT_TRUE(KVTRoyalGardenEventsManager::IsFeatureAvailable());
}

TEST_F(GardenScheduleTest, AtTheExactRefreshMomentNoStateHoldsAndOneTickLaterTheNextWeekRuns) {
    auto& m = Started();
    Tick(m, DateTime(2026, 6, 15));
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 20260607);  // not expired at its end tick
    EXPECT_FALSE(m.activeEvent()->IsEventInProgress());
    // Expiry needs a time strictly later than the end. At the end tick the old event is still held
    // though no longer in progress; one tick more archives it and promotes the next.
    Tick(m, DateTime(2026, 6, 15).AddTicks(1));
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 20260614);
    EXPECT_EQ(m.activeEvent()->GetEventStartTime(), DateTime(2026, 6, 15));
    EXPECT_EQ(m.GetCurrentWateringCanCount(), 5);
    ASSERT_TRUE(m.expiredEvent());
    EXPECT_EQ(m.expiredEvent()->eventDefinitionId(), 20260607);
    EXPECT_EQ(m.royalGardenEventArchiveCollection()->GetEventArchivesTyped().size(), 1u);
    ASSERT_TRUE(m.upcomingEvent());
    EXPECT_EQ(m.upcomingEvent()->eventDefinitionId(), 20260621);
}

TEST_F(GardenScheduleTest, AJustExpiredEventIsNotRecreated) {
    auto& m = Started();
    definitions->eventDefinitions.erase(definitions->eventDefinitions.begin() + 2);  // no 14 June
    // The event for 14 June was already made at the start, so removing its definition is not
    // enough: left in the list, it could still become active.
    m.upcomingEvents.clear();
    Tick(m, DateTime(2026, 6, 15, 0, 0, 1));
    EXPECT_FALSE(m.activeEvent());
    ASSERT_TRUE(m.expiredEvent());
    // Later in that week the window that ended is skipped, not re-run.
    Tick(m, DateTime(2026, 6, 17));
    EXPECT_FALSE(m.activeEvent());
}

TEST_F(GardenScheduleTest, AWeekWithoutItsSundayIdFallsBackToItsPlaceInTheList) {
    // Place is used so that the list can be swapped before DoFirstUpdate builds the schedule from
    // it.
    auto& m = Place();
    // Week 24 of 2026 (14 to 20 June) is the 24th entry of a list of ids 1..30.
    definitions->eventDefinitions.clear();
    for (int i = 1; i <= 30; ++i) definitions->eventDefinitions.push_back(Week(i));
    // Week 1 starts on Sunday 4 January; 14 June is 161 days later, 23 whole weeks, which makes it
    // week 24. The index counts from one, so it picks the entry at position 23.
    EXPECT_EQ(m.GetWeekIndexForDate(DateTime(2026, 6, 15)), 24);
    EXPECT_EQ(m.GetEventDefinitionByDate(DateTime(2026, 6, 15), false)->definitionId(), 24);
    // A week index beyond the list gives none.
    definitions->eventDefinitions.resize(20);
    EXPECT_EQ(m.GetEventDefinitionByDate(DateTime(2026, 6, 15), false), nullptr);
    // The clock's own week is number 23 and the next is 24, both past the 20 entries left, so
    // neither an active nor an upcoming event is made.
    m.DoFirstUpdate();
    EXPECT_FALSE(m.activeEvent());
    EXPECT_FALSE(m.upcomingEvent());
}

// Weeks run from Sunday to Saturday and are counted from the year's first Sunday. Friday 2 January
// 2026 thus belongs to the week of 28 December 2025, the 52nd of that year, and 1 January 2027 to
// the week of 27 December 2026.
TEST_F(GardenScheduleTest, WeekIndicesAcrossTheTurnOfTheYear) {
    auto& m = Place();
    struct Case {
        DateTime date;
        std::int32_t index;
    };
    // 2026's first full week starts Sunday 4 January; earlier days count in 2025.
    for (const Case c : {Case{DateTime(2026, 1, 4), 1}, Case{DateTime(2026, 1, 2), 52},
                         Case{DateTime(2026, 12, 27), 52}, Case{DateTime(2027, 1, 1), 52},
                         Case{DateTime(2027, 1, 3), 1}})
        EXPECT_EQ(m.GetWeekIndexForDate(c.date), c.index) << c.date.Year() << "-" << c.date.Day();
}

TEST_F(GardenScheduleTest, TheNewYearWeekRunsUnderItsSundayId) {
    // The definitions and the clock are set before Started, since the first schedule is built from
    // both.
    definitions->eventDefinitions = {Week(20261227), Week(20270103)};
    clock.Set(DateTime(2026, 12, 30, 9, 0, 0));
    auto& m = Started();
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 20261227);
    ASSERT_TRUE(m.upcomingEvent());
    EXPECT_EQ(m.upcomingEvent()->eventDefinitionId(), 20270103);
    // The event of 27 December ends at midnight on Monday 4 January, so five seconds later the
    // next one must be running.
    Tick(m, DateTime(2027, 1, 4, 0, 0, 5));
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 20270103);
}

TEST_F(GardenScheduleTest, BadgeOnlyDefinitionsAreNeverScheduled) {
    definitions->eventDefinitions = {Week(20260607, true), Week(20260614)};
    auto& m = Started();
    EXPECT_FALSE(m.activeEvent());
    EXPECT_EQ(m.upcomingEvent()->eventDefinitionId(), 20260614);
    // Passing true lets the lookup return a badge-only definition, so it can still be found by
    // date although it is never run.
    EXPECT_NE(m.GetEventDefinitionByDate(DateTime(2026, 6, 8), true), nullptr);
}

TEST_F(GardenScheduleTest, AClockSetBackMovesNoWindow) {
    auto& m = Started();
    // This is three weeks before the latest time seen, 10 June at noon. That time does not go back
    // with the clock, so the active and upcoming events stay as they were.
    Tick(m, DateTime(2026, 5, 20));
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 20260607);
    EXPECT_EQ(m.latestDateTimeEver, DateTime(2026, 6, 10, 12, 0, 0));
    EXPECT_EQ(m.upcomingEvent()->eventDefinitionId(), 20260614);
    // Saved and loaded while set back, the latest time seen stays.
    Common::KVTDictionaryStorage store;
    m.SaveMyData(store);
    // The first manager is destroyed before another is placed, so what the second one knows comes
    // from the store alone.
    manager.reset();
    auto& again = Place();
    again.LoadMyData(store);
    EXPECT_EQ(again.latestDateTimeEver, DateTime(2026, 6, 10, 12, 0, 0));
    EXPECT_EQ(again.activeEvent()->GetEventStartTime(), DateTime(2026, 6, 8));
}

TEST_F(GardenScheduleTest, TheKindSavesUnderItsPrefixAndItsOwnKeys) {
    auto& m = Started();
    m.hasSeenEarnedCansAnimation = true;
    m.AddWateringCans(3);
    Common::KVTDictionaryStorage store;
    m.SaveMyData(store);
    EXPECT_EQ(store.GetInt("RoyalGardensEventsNumActive", 0), 1);
    // The default of -1 tells a stored index of 0 from a missing key.
    EXPECT_EQ(store.GetInt("RoyalGardensEventsActive_0GardenIndex", -1), 0);
    // 5 starting cans and the 3 added make 8.
    EXPECT_EQ(store.GetInt("RoyalGardensEventsActive_0UnusedWateringCans", 0), 8);
    EXPECT_TRUE(store.HasKey("RoyalGardensEventsActive_0RoyalGardenGameData.gridWidth"));
    // This key's wording differs from the field it holds, hasSeenEarnedCansAnimation; saved games
    // depend on the key as spelled here.
    EXPECT_TRUE(store.GetBool("hasSeenEarnedPieceAnimation", false));
    EXPECT_TRUE(store.GetBool("RoyalGardenEnabled", false));
    EXPECT_TRUE(store.HasKey("RoyalGardensLatestDateTimeEver"));
    EXPECT_TRUE(store.HasKey("MiniGameplayTimer"));
    manager.reset();
    auto& again = Place();
    again.LoadMyData(store);
    EXPECT_EQ(again.GetCurrentWateringCanCount(), 8);
    EXPECT_TRUE(again.hasSeenEarnedCansAnimation);
    EXPECT_TRUE(again.shouldShowRoyalGardenNewFeaturePopup);
}

TEST_F(GardenScheduleTest, AStoredGardenIndexLoadsThatManyCompletedBoardsUpToTheTierCount) {
    auto& m = Started();
    m.PrepareToShow();
    m.OnTierCompleted();
    m.OnTierCompleted();
    Common::KVTDictionaryStorage store;
    m.SaveMyData(store);
    // Completed boards are numbered from 0, so the suffix 1 belongs to the second of the two.
    EXPECT_TRUE(store.HasKey("RoyalGardensEventsActive_0RoyalGardenCompletedGameData1.gridWidth"));
    manager.reset();
    Place().LoadMyData(store);
    EXPECT_EQ(manager->activeEvent()->completedGardensGameData.size(), 2u);
    // A damaged index reads no more boards than there are tiers.
    store.SetInt("RoyalGardensEventsActive_0GardenIndex", 1 << 30);
    store.SetInt("RoyalGardensEventsActive_0RoyalGardenCurrentTierIndex", 1 << 30);
    manager.reset();
    Place().LoadMyData(store);
    // The stored index of 1 << 30 is cut to the three tiers, which bounds the loop that reads the
    // boards. The list gets three entries although only two boards were completed before saving.
    EXPECT_EQ(manager->activeEvent()->completedGardensGameData.size(), 3u);
    // The tier index is held at 3, one past the last tier's index of 2.
    EXPECT_EQ(manager->activeEvent()->currentTierIndex, 3);
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing
