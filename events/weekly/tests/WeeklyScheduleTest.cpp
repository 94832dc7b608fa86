// The schedule of the weekly events: the week arithmetic, the refresh, the
// clock set back, pace, badges, time-left texts, the new-player delay and
// the prompts.
#include "events/weekly/KVTWeeklyCalendar.h"
#include "events/weekly/tests/WeeklyFixture.h"

namespace KVT::Events::WeeklyTesting {
namespace {

// The result lies strictly after the input and drops the time of day. From Sunday 16 January at
// 00:00 it is the 23rd, not the same midnight, so a refresh taken exactly on time still moves a
// whole week on.
TEST(WeeklyCalendar, NextRefreshIsTheFollowingSundayAtMidnight) {
    struct Case {
        DateTime from, expected;
    } cases[] = {
        {DateTime(2022, 1, 15, 23, 59, 0), DateTime(2022, 1, 16)},  // Saturday -> next day
        {DateTime(2022, 1, 16, 0, 0, 0), DateTime(2022, 1, 23)},    // Sunday -> 7 days on
        {DateTime(2022, 1, 10, 8, 0, 0), DateTime(2022, 1, 16)},    // Monday -> 6 days on
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeeklyCalendar::NextWeekdayAfter(c.from, System::DayOfWeek::Sunday), c.expected);
}

TEST(WeeklyCalendar, WeeksFollowTheFirstFullWeekRuleWithSundayFirst) {
    // 2022 opens on a Saturday: 1 January belongs to the last week of 2021.
    EXPECT_EQ(WeeklyCalendar::WeekOfYear(DateTime(2022, 1, 1)), 52);
    EXPECT_EQ(WeeklyCalendar::WeekOfYear(DateTime(2022, 1, 2)), 1);
    EXPECT_EQ(WeeklyCalendar::WeeksInYear(2022), 52);
    // 2023 opens on a Sunday and has 53 weeks.
    EXPECT_EQ(WeeklyCalendar::WeeksInYear(2023), 53);
    // The index counts from 0 where WeekOfYear counts from 1. 31 December 2023 is itself a Sunday
    // and opens week 53, hence 52; 16 January 2022 opens week 3, hence 2.
    EXPECT_EQ(WeeklyCalendar::WeekIndexForDate(DateTime(2023, 12, 31)), 52);
    EXPECT_EQ(WeeklyCalendar::WeekIndexForDate(DateTime(2022, 1, 2)), 0);
    EXPECT_EQ(WeeklyCalendar::WeekIndexForDate(DateTime(2022, 1, 16)), 2);
}

class WeeklySchedule : public WeeklyFixture {};

TEST_F(WeeklySchedule, FirstUpdateStartsTheWeekAndTheClockSetBackChangesNothing) {
    Begin();
    EXPECT_EQ(manager.nextEventRefreshTime, DateTime(2022, 1, 16));
    // The start is the refresh time less seven days, so the two dates must move together.
    EXPECT_EQ(manager.currentEventStartDate(), DateTime(2022, 1, 9));
    EXPECT_EQ(manager.dealsInCurrentEvent, 10);
    ASSERT_TRUE(manager.currentDealObjective);
    // A copy, so that the comparison after the clock change is made against the old objective and
    // not against the manager's own current one.
    const auto objective = *manager.currentDealObjective;
    Frame();
    const float secondsLeft = manager.approxSecondsToRefreshTime;
    // Were the countdown taken from the clock itself, a day back would add 86400 seconds to it. It
    // stays equal because the time left is measured from the latest reading ever seen.
    manager.clock = manager.clock.AddDays(-1);
    Frame();
    EXPECT_EQ(manager.nextEventRefreshTime, DateTime(2022, 1, 16));
    EXPECT_TRUE(manager.currentDealObjective->Equals(objective));
    EXPECT_FLOAT_EQ(manager.approxSecondsToRefreshTime, secondsLeft);
    // Even past the Sunday the latest reading decides: back before it, no
    // earlier event returns.
    manager.clock = DateTime(2022, 1, 16, 0, 0, 1);
    Frame();
    Frame();
    EXPECT_EQ(manager.nextEventRefreshTime, DateTime(2022, 1, 23));
    manager.clock = DateTime(2022, 1, 12);
    Frame();
    EXPECT_EQ(manager.nextEventRefreshTime, DateTime(2022, 1, 23));
}

TEST_F(WeeklySchedule, AStoredRefreshWeeksAheadForcesARefresh) {
    Common::KVTDictionaryStorage store;
    // 6 February is a Sunday too, three weeks after the right one, so checking the weekday alone
    // would let it pass. The distance from the latest reading gives it away.
    store.SetLong("WeeklyEventRefresh", DateTime(2022, 2, 6).Ticks());
    store.SetDateTime("WeeklyEventsLatestDateTimeEver", manager.clock);
    Begin(store);
    EXPECT_EQ(manager.nextEventRefreshTime, DateTime(2022, 1, 16));
}

TEST_F(WeeklySchedule, AnUnfinishedEventEndsWithItsPromptAndPace) {
    Begin();
    // This flag separates the two paths at the end of a week: a started event ends with its own
    // prompt, an unstarted one leads to the prompt for the next event.
    manager.eventStarted = true;
    manager.dealsCompleted = 6;
    manager.clock = DateTime(2022, 1, 16, 0, 0, 5);
    Frame();
    Frame();
    EXPECT_TRUE(manager.shouldShowEndEventPopupForCurrEvent == false);  // shown at once
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], "end Place1");             // the week that ended (index 1)
    EXPECT_FLOAT_EQ(manager.paceOfPrevEvent, 6.0f);  // no whole day was left
    EXPECT_FALSE(manager.eventStarted);
    // The count is cleared for the new week, yet the pace above holds the six deals, so the pace
    // has to be recorded before the reset.
    EXPECT_EQ(manager.dealsCompleted, 0);
}

TEST_F(WeeklySchedule, AnUnstartedEventLeadsToTheNewEventPrompt) {
    Begin();
    manager.clock = DateTime(2022, 1, 16, 0, 0, 5);
    Frame();
    Frame();
    EXPECT_TRUE(prompts.empty());
    // The refresh only sets the flag here; the prompt waits until AttemptToShowStartupPrompt asks
    // for it. Showing it uses the flag up, which is why the second attempt below returns false.
    EXPECT_TRUE(manager.shouldShowNewEventPopupForCurrEvent);
    EXPECT_TRUE(manager.AttemptToShowStartupPrompt());
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], "new Place2");
    EXPECT_FALSE(manager.AttemptToShowNewEventPrompt());
}

// With six deals won, the refresh on the 16th is a little over 4 days, 3.5 days and 1.5 days away.
// The pace comes out as 6 times 1.4, 1.2 and 1.0, so finishing early raises it and a late finish
// leaves the plain count.
TEST_F(WeeklySchedule, PaceGrowsWithTheDaysLeft) {
    Begin();
    struct Case {
        DateTime latest;
        float pace;
    } cases[] = {{DateTime(2022, 1, 11, 23, 0, 0), 8.4f},
                 {DateTime(2022, 1, 12, 12, 0, 0), 7.2f},
                 {DateTime(2022, 1, 14, 12, 0, 0), 6.0f}};
    for (const auto& c : cases) {
        manager.latestDateTimeEver = c.latest;
        manager.dealsCompleted = 6;
        // Recording moves the previous pace into paceOfTwicePrevEvent before overwriting it. It is
        // set back to 1 each round, or the second round would find 8.4 there.
        manager.paceOfPrevEvent = 1.0f;
        manager.RecordPaceOfCurrentEvent();
        EXPECT_NEAR(manager.paceOfPrevEvent, c.pace, 1e-4);
        EXPECT_FLOAT_EQ(manager.paceOfTwicePrevEvent, 1.0f);
    }
}

// A threshold counts as soon as it is equalled: 4 deals earn nothing and 5 earn the first badge.
// Going far beyond the last threshold adds nothing, so 50 still gives the third.
TEST_F(WeeklySchedule, BadgesCountTheThresholdsReached) {
    struct Case {
        int deals;
        KVTWeeklyEventBadgeStatus badge;
    } cases[] = {{4, KVTWeeklyEventBadgeStatus::NONE},
                 {5, KVTWeeklyEventBadgeStatus::FirstBadge},
                 {50, KVTWeeklyEventBadgeStatus::ThirdBadge}};
    for (const auto& c : cases) EXPECT_EQ(manager.GetBadgeStatusForLevel(c.deals), c.badge);
    manager.dealsToBadgeStatus = {1, 2, 3, 4, 5, 6};
    // Six deals reach all six thresholds, but the status stops at the fifth badge and the surplus
    // is logged.
    EXPECT_EQ(manager.GetBadgeStatusForLevel(6), KVTWeeklyEventBadgeStatus::FifthBadge);
    EXPECT_TRUE(log.Contains("KVTWeeklyEventBadgeStatus does not support 6 badges"));
}

TEST_F(WeeklySchedule, EventStatusFollowsTheDealsWon) {
    // In an event of a single deal the first win is also the last. STARTED takes precedence over
    // COMPLETE there, so the order of the checks in GetCurrentEventStatus matters.
    manager.dealsInCurrentEvent = 1;
    manager.dealsCompleted = 1;
    EXPECT_EQ(manager.GetCurrentEventStatus(), ObjectiveEventStatus::STARTED);
    manager.dealsInCurrentEvent = 10;
    manager.dealsCompleted = 0;
    EXPECT_EQ(manager.GetCurrentEventStatus(), ObjectiveEventStatus::NONE);
    manager.dealsCompleted = 4;
    EXPECT_EQ(manager.GetCurrentEventStatus(), ObjectiveEventStatus::MIDWAY);
    manager.dealsCompleted = 10;
    EXPECT_EQ(manager.GetCurrentEventStatus(), ObjectiveEventStatus::COMPLETE);
}

TEST_F(WeeklySchedule, NewPlayerDelayByEitherRule) {
    manager.services.isFreshInstall = [] { return true; };
    const DateTime saturday(2022, 1, 15, 9, 0, 0);
    manager.services.freshInstallDateTime = [&] { return saturday; };
    manager.clock = saturday;
    // Selects the older rule, under which an install on Saturday the 15th waits until Sunday the
    // 23rd and not the very next day. It is set before Begin, which works out the date.
    manager.useOldEventLockout = true;
    Begin();
    EXPECT_EQ(manager.delayedStartDate, DateTime(2022, 1, 23));
    EXPECT_TRUE(manager.ShouldWeeklyEventsBeDelayed());
    manager.ForceDelayedStartHasPassed();
    EXPECT_FALSE(manager.ShouldWeeklyEventsBeDelayed());

    TestWeeklyEventsManager other;
    other.weeklyEventsData = data;
    other.services.isFreshInstall = [] { return true; };
    other.services.freshInstallDateTime = [&] { return saturday; };
    other.clock = saturday;
    Common::KVTDictionaryStorage empty;
    other.LoadMyData(empty);
    other.DoFirstUpdate();
    // The other rule adds seven days to the install moment and keeps its hour: 22 January at
    // 09:00, on no particular weekday.
    EXPECT_EQ(other.delayedStartDate, saturday.AddDays(7));
}

// A stored start date of 0 or below names no moment the app wrote: a fresh
// install counts its delay from the install date, as without a stored date,
// and not from the year 1, which would end the delay at once.
TEST_F(WeeklySchedule, AStoredDelayDateOfZeroOrBelowIsAbsent) {
    const DateTime saturday(2022, 1, 15, 9, 0, 0);
    // Five ticks is positive but still lies in the first instant of the year 1, and it must give
    // the same delay from the install date as 0 and -1.
    for (std::int64_t stored : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{5}}) {
        TestWeeklyEventsManager fresh;
        fresh.weeklyEventsData = data;
        fresh.services.isFreshInstall = [] { return true; };
        fresh.services.freshInstallDateTime = [&] { return saturday; };
        fresh.clock = saturday;
        Common::KVTDictionaryStorage store;
        store.SetLong("DelayStartDateForNewUsers", stored);
        store.SetBool("DelayStartHasPassed", false);
        fresh.LoadMyData(store);
        fresh.DoFirstUpdate();
        EXPECT_EQ(fresh.delayedStartDate, saturday.AddDays(7)) << stored;
        EXPECT_TRUE(fresh.ShouldWeeklyEventsBeDelayed()) << stored;
    }
}

}  // namespace
}  // namespace KVT::Events::WeeklyTesting
