/*
 * Checks how daily and weekly schedules turn a moment into the window that runs then and the one
 * that follows. The tests pass fixed times to AttemptToFindEventToBeActivated, which hands the
 * window back through two reference arguments, and compare the next window with GetUpcomingEvents.
 * A daily schedule can also carry a pending change from its old to its current hours, split by a
 * hand-off date; lookups can settle that change, so the order of calls matters. Loading depends on
 * the clock, so those tests set up a DynamicEventWorld first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "competition/dynamicevents/TBXDynamicEventScheduleDefinitionSingularDay.h"
#include "competition/dynamicevents/tests/DynamicEventTestKind.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace TBX::DynamicEvent::Testing {
namespace {

using KVT::System::DayOfWeek;

// Wednesday 10 June 2026.
DateTime D(int dayOffset, int hour, int minute = 0) {
    // A negative offset goes back from that Wednesday: D(-1, 18) is 9 June at 18:00.
    return DateTime(2026, 6, 10, 0, 0, 0).AddDays(dayOffset).AddHours(hour).AddMinutes(minute);
}

TEST(DailySchedule, ResetHoursOfADay) {
    struct Case {
        int hour, period;
        std::vector<std::int32_t> hours;
    };
    // From hour 20 with period 8 the resets fall at 20, 28 and 36, on the clock 20, 4 and 12, and
    // come back sorted as 4, 12, 20. A period of zero or below gives the first hour alone. 23 plus
    // 2147483647 does not fit in 32 bits, so stepping without checking the period first would
    // overflow.
    const Case cases[] = {{0, 24, {0}},
                          {6, 12, {6, 18}},
                          {5, 8, {5, 13, 21}},
                          {3, 0, {3}},
                          {20, 8, {4, 12, 20}},
                          // Periods of a day or more give the first hour alone, however large.
                          {12, 25, {12}},
                          {4, 2147483640, {4}},
                          {23, 2147483647, {23}},
                          {0, 2147483647, {0}},
                          {3, -2147483647 - 1, {3}}};
    for (const auto& c : cases)
        EXPECT_EQ(TBXDayEventSchedule(c.hour, c.period).GetDailyResetHours(), c.hours)
            << c.hour << "/" << c.period;
}

// A window includes its start and excludes its end: with resets at 6 and 18, exactly 06:00 already
// belongs to the new window, while 12:59 with a reset at 13 is still in the old one.
TEST(DailySchedule, WindowAroundATimeAndTheNextOne) {
    struct Case {
        int hour, period;
        DateTime now, start, end, nextStart, nextEnd;
    };
    // At 03:00 no reset of that day has passed, so the window of {6, 12} began at 18:00 the day
    // before. A lookup therefore needs the hours of the neighbouring days too.
    const Case cases[] = {
        {0, 24, D(0, 13), D(0, 0), D(1, 0), D(1, 0), D(2, 0)},
        {6, 12, D(0, 3), D(-1, 18), D(0, 6), D(0, 6), D(0, 18)},
        {6, 12, D(0, 10), D(0, 6), D(0, 18), D(0, 18), D(1, 6)},
        {6, 12, D(0, 20), D(0, 18), D(1, 6), D(1, 6), D(1, 18)},
        {6, 12, D(0, 6), D(0, 6), D(0, 18), D(0, 18), D(1, 6)},
        {5, 8, D(0, 12, 59), D(0, 5), D(0, 13), D(0, 13), D(0, 21)},
        // Over a month's end.
        {0, 24, DateTime(2026, 6, 30, 23, 0, 0), DateTime(2026, 6, 30, 0, 0, 0),
         DateTime(2026, 7, 1, 0, 0, 0), DateTime(2026, 7, 1, 0, 0, 0),
         DateTime(2026, 7, 2, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        auto schedule = MakeSchedule(c.hour, c.period);
        DateTime start, end;
        EXPECT_EQ(schedule->AttemptToFindEventToBeActivated(c.now, start, end),
                  schedule->eventDefinition.get());
        EXPECT_EQ(start, c.start) << c.hour << "/" << c.period;
        EXPECT_EQ(end, c.end) << c.hour << "/" << c.period;
        const auto upcoming = schedule->GetUpcomingEvents(c.now);
        ASSERT_EQ(upcoming.size(), 1u);
        EXPECT_EQ(upcoming[0].eventStartDate, c.nextStart);
        EXPECT_EQ(upcoming[0].eventEndDate, c.nextEnd);
        EXPECT_EQ(schedule->GetStartDateOfNextEvent(c.now), c.nextStart);
        EXPECT_EQ(schedule->GetEndDateOfNextEvent(c.now), c.nextEnd);
    }
}

TEST(DailySchedule, AChangeHandsOffAtTheNextResetAndKeepsTheRunningWindow) {
    auto schedule = MakeSchedule(0, 24);
    // At 10:00 the old hours still run and their next reset is midnight, so the hand-off lands on
    // D(1, 0) and not at 18:00, the next hour of the new schedule.
    schedule->ChangeCurrentSchedule(D(0, 10), 6, 12);
    EXPECT_EQ(schedule->scheduleChangeHandoffDate, D(1, 0));
    EXPECT_EQ(TBXDynamicEventDailyResetSchedule::GetCompositeDailyResetHours(
                  0, schedule->oldSchedule, schedule->currentSchedule),
              (std::vector<std::int32_t>{0, 6, 18}));

    struct Case {
        DateTime now, start, end, nextStart, nextEnd;
    };
    // The window from the hand-off to the first new hour is short: D(1, 0) to D(1, 6) is six
    // hours, though the periods are 24 and 12. Keep the rows in time order, because a lookup past
    // the hand-off can drop the old hours.
    const Case cases[] = {
        {D(0, 15), D(0, 0), D(1, 0), D(1, 0), D(1, 6)},
        {D(1, 0), D(1, 0), D(1, 6), D(1, 6), D(1, 18)},
    };
    for (const auto& c : cases) {
        DateTime start, end;
        schedule->AttemptToFindEventToBeActivated(c.now, start, end);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(schedule->GetUpcomingEvents(c.now)[0].eventStartDate, c.nextStart);
        EXPECT_EQ(schedule->GetUpcomingEvents(c.now)[0].eventEndDate, c.nextEnd);
    }
    // After the hand-off only the new hours count, and the change is cleared.
    DateTime start, end;
    // With only 6 and 18 left, 03:00 belongs to the window opened the evening before. Nothing but
    // lookups has run since the change, so it is they that clear the hand-off date and bring the
    // old schedule up to the new one.
    schedule->AttemptToFindEventToBeActivated(D(1, 3), start, end);
    EXPECT_EQ(start, D(0, 18));
    EXPECT_EQ(end, D(1, 6));
    EXPECT_EQ(schedule->scheduleChangeHandoffDate, DateTime());
    EXPECT_EQ(schedule->oldSchedule.dailyResetHour, 6);

    // Back to the asset's values the same way.
    schedule->ResetCurrentScheduleToOriginalValues(D(1, 10));
    // The hours in force at 10:00 are 6 and 18, so the hand-off waits for 18:00, while
    // currentSchedule holds the target values at once.
    EXPECT_EQ(schedule->scheduleChangeHandoffDate, D(1, 18));
    EXPECT_EQ(schedule->currentSchedule.resetPeriodInHours, 24);
}

// A pending change from [0] to [6, 18]: only the day before the hand-off, its
// own day and the day after use the composite hours; every other date, however
// near its day of the month, uses the old hours before and the new ones after.
TEST(DailySchedule, AHandOffChangesOnlyTheDaysAroundItsOwnDate) {
    using Hours = std::vector<std::int32_t>;
    const Hours old{0}, current{6, 18}, composite{0, 6, 18};
    struct Case {
        DateTime handoff, now;
        Hours yesterday, today, tomorrow;
    };
    const DateTime march13(2030, 3, 13, 0, 0, 0);
    const DateTime march1(2030, 3, 1, 0, 0, 0);
    // For 14 March yesterday is the hand-off date, hence composite, current, current. The rows
    // with the same day number in another month or year fail if only the day of the month is
    // compared.
    const Case cases[] = {
        {march13, DateTime(2030, 3, 12, 15, 0, 0), old, old, composite},
        {march13, DateTime(2030, 3, 13, 15, 0, 0), old, composite, current},
        {march13, DateTime(2030, 3, 14, 15, 0, 0), composite, current, current},
        {march13, DateTime(2030, 3, 11, 15, 0, 0), old, old, old},
        {march13, DateTime(2030, 3, 15, 15, 0, 0), current, current, current},
        // The same days of other months and years.
        {march13, DateTime(2027, 1, 12, 15, 0, 0), old, old, old},
        {march13, DateTime(2027, 1, 13, 15, 0, 0), old, old, old},
        {march13, DateTime(2027, 1, 14, 15, 0, 0), old, old, old},
        {march13, DateTime(2030, 2, 13, 15, 0, 0), old, old, old},
        {march13, DateTime(2030, 4, 13, 15, 0, 0), current, current, current},
        {march13, DateTime(2030, 4, 14, 15, 0, 0), current, current, current},
        {march13, DateTime(2033, 3, 12, 15, 0, 0), current, current, current},
        // Over a month's end.
        {march1, DateTime(2030, 2, 28, 15, 0, 0), old, old, composite},
        {march1, DateTime(2030, 3, 2, 1, 0, 0), composite, current, current},
        {march1, DateTime(2030, 1, 31, 15, 0, 0), old, old, old},
    };
    for (const auto& c : cases) {
        auto schedule = MakeSchedule(0, 24);
        // Sets the fields directly, since ChangeCurrentSchedule would derive the hand-off from the
        // time of the change; here it can lie years away from c.now.
        schedule->oldSchedule = TBXDayEventSchedule(0, 24);
        schedule->currentSchedule = TBXDayEventSchedule(6, 12);
        schedule->scheduleChangeHandoffDate = c.handoff;
        const auto times = schedule->GetRelevantResetTimes(c.now);
        const auto date = [](DateTime d) {
            return std::to_string(d.Year()) + "-" + std::to_string(d.Month()) + "-" +
                   std::to_string(d.Day());
        };
        const std::string what = date(c.now) + " for " + date(c.handoff);
        EXPECT_EQ(times.yesterday, c.yesterday) << what;
        EXPECT_EQ(times.today, c.today) << what;
        EXPECT_EQ(times.tomorrow, c.tomorrow) << what;
    }

    // Years before the hand-off, the window is the whole day of the old hours.
    auto schedule = MakeSchedule(0, 24);
    schedule->currentSchedule = TBXDayEventSchedule(6, 12);
    schedule->scheduleChangeHandoffDate = march13;
    DateTime start, end;
    schedule->AttemptToFindEventToBeActivated(DateTime(2027, 1, 13, 15, 0, 0), start, end);
    EXPECT_EQ(start, DateTime(2027, 1, 13, 0, 0, 0));
    EXPECT_EQ(end, DateTime(2027, 1, 14, 0, 0, 0));
}

TEST(DailySchedule, SavesAndLoadsItsChangeAndFallsBackToTheAssetValues) {
    DynamicEventWorld world;
    // Noon is before the hand-off at D(1, 0), so the first load finds the change still pending.
    world.serverTime.now = D(0, 12);
    auto schedule = MakeSchedule(0, 24);
    schedule->ChangeCurrentSchedule(D(0, 10), 6, 12);
    KVT::Common::KVTDictionaryStorage store;
    schedule->SaveMyData(store);
    // The default -5 is in no schedule here, so a missing key fails the check.
    EXPECT_EQ(store.GetInt("CURRENT_DAILY_RESET_HOUR", -5), 6);
    EXPECT_EQ(store.GetInt("OLD_RESET_PERIOD_IN_HOURS", -5), 24);

    auto loaded = MakeSchedule(0, 24);
    loaded->LoadMyData(store);
    EXPECT_EQ(loaded->scheduleChangeHandoffDate, D(1, 0));
    EXPECT_EQ(loaded->currentSchedule.resetPeriodInHours, 12);

    // Loaded after the hand-off: the change is over.
    world.serverTime.now = D(1, 2);
    // The same stored data, read two hours after the hand-off, leaves no pending change, and the
    // old schedule takes the current hour 6.
    auto late = MakeSchedule(0, 24);
    late->LoadMyData(store);
    EXPECT_EQ(late->scheduleChangeHandoffDate, DateTime());
    EXPECT_EQ(late->oldSchedule.dailyResetHour, 6);

    // Nothing stored, or a stored hour outside the day: the asset's values.
    for (int storedHour : {-100, 24, 31}) {
        KVT::Common::KVTDictionaryStorage other;
        // -100 is only a marker for leaving the key out; the other two hours are stored.
        if (storedHour != -100) other.SetInt("CURRENT_DAILY_RESET_HOUR", storedHour);
        auto fresh = MakeSchedule(5, 8);
        // Replaces the values from MakeSchedule, so that the load itself has to put 5 and 8 back.
        fresh->currentSchedule = TBXDayEventSchedule();
        fresh->LoadMyData(other);
        EXPECT_EQ(fresh->currentSchedule.dailyResetHour, 5) << storedHour;
        EXPECT_EQ(fresh->currentSchedule.resetPeriodInHours, 8) << storedHour;
    }
}

// A stored hour is outside input: one below the day is refused as one past
// it is, and no reset hours or window are built from it.
TEST(DailySchedule, AStoredResetHourOutsideTheDayIsRefusedOnEitherSide) {
    struct Case {
        std::int32_t stored;
        std::int32_t period;
    };
    // The period could hide a bad hour: stepping from -7 by 5 reaches 3, 8, 13, 18 and 23, and
    // from -2 by 12 reaches 10 and 22. The hour itself has to be checked before any stepping.
    const Case cases[] = {{-100000, 24}, {std::numeric_limits<std::int32_t>::min(), 24},
                          {-7, 5},       {-2, 12},
                          {24, 8},       {std::numeric_limits<std::int32_t>::max(), 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        KVT::Common::KVTDictionaryStorage store;
        store.SetInt("DAILY_RESET_HOUR", c.stored);
        store.SetInt("RESET_PERIOD_IN_HOURS", c.period);
        TBXDayEventSchedule loaded;
        loaded.LoadMyData(store);
        EXPECT_EQ(loaded.dailyResetHour, -1);

        // Stored as the current and the old schedule: the asset's hours.
        DynamicEventWorld world;
        world.serverTime.now = D(0, 13);
        KVT::Common::KVTDictionaryStorage saved;
        // Both halves are made bad, so neither can supply the hours; 06:00 to 18:00 around 13:00
        // then comes from the 6 and 12 given to MakeSchedule.
        for (const char* prefix : {"CURRENT_", "OLD_"}) {
            saved.SetInt(std::string(prefix) + "DAILY_RESET_HOUR", c.stored);
            saved.SetInt(std::string(prefix) + "RESET_PERIOD_IN_HOURS", c.period);
        }
        auto schedule = MakeSchedule(6, 12);
        schedule->LoadMyData(saved);
        DateTime start, end;
        schedule->AttemptToFindEventToBeActivated(D(0, 13), start, end);
        EXPECT_EQ(start, D(0, 6));
        EXPECT_EQ(end, D(0, 18));
    }
}

// Windows are built from calendar dates, so a daylight-saving change moves
// no window: each still starts at the reset hour of its own date and ends
// where the next begins.
TEST(DailySchedule, DaylightSavingChangesNeitherSkipNorDoubleAWindow) {
    const char* previous = std::getenv("TZ");
    // Copied before setenv, which may invalidate the text getenv points to; afterwards previous
    // serves only to tell an unset variable from one that was set.
    const std::string saved = previous ? previous : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    struct Case {
        DateTime utcBefore;  // an hour before the change, in UTC
        int hour, period;
    };
    // Berlin moves from UTC+1 to UTC+2 on the March date and back on the October one. Local hour 2
    // is skipped in March and comes twice in October, so a daily reset at 2 sits right on the
    // change.
    const Case cases[] = {
        {DateTime(2026, 3, 29, 0, 30, 0, KVT::System::DateTimeKind::Utc), 2, 24},
        {DateTime(2026, 10, 25, 0, 30, 0, KVT::System::DateTimeKind::Utc), 2, 24},
        {DateTime(2026, 3, 29, 0, 30, 0, KVT::System::DateTimeKind::Utc), 0, 6},
    };
    for (const auto& c : cases) {
        // The zone is in force: two real hours are one or three on the wall clock.
        EXPECT_NE((c.utcBefore.AddHours(2).ToLocalTime() - c.utcBefore.ToLocalTime()).TotalHours(),
                  2.0);
        auto schedule = MakeSchedule(c.hour, c.period);
        DateTime lastStart;
        std::vector<DateTime> starts;
        // Every half hour across the change, in local wall-clock time.
        for (int step = 0; step < 96; ++step) {
            // Steps are added in UTC and then converted, so that the local time jumps as a wall
            // clock does; 96 half hours cover two days.
            const DateTime local = c.utcBefore.AddMinutes(30.0 * step).ToLocalTime();
            DateTime start, end;
            schedule->AttemptToFindEventToBeActivated(local, start, end);
            EXPECT_LE(start, local);
            EXPECT_GT(end, local);
            if (start != lastStart) {
                // Seen from the start of the last window, the upcoming one must be the window now
                // reached; a skipped window would break this.
                if (!starts.empty()) {
                    EXPECT_EQ(start, schedule->GetUpcomingEvents(lastStart)[0].eventStartDate);
                }
                starts.push_back(start);
                lastStart = start;
            }
        }
        // Starts are wall-clock values, so a daily reset stays 24 hours apart here even when 23 or
        // 25 real hours have passed.
        for (std::size_t i = 1; i < starts.size(); ++i)
            EXPECT_EQ((starts[i] - starts[i - 1]).TotalHours(), c.period);
    }
    // The checks above are all EXPECT, which do not leave the test early, so the process-wide zone
    // is put back even after a failed check.
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// The end day is excluded: Monday to Thursday no longer runs on Thursday at 09:00. Friday to
// Tuesday crosses the end of the week, so on Sunday D(4) the window is D(2) to D(6). Equal days
// give no running window, and the next one spans a full week, D(7) to D(14).
TEST(SingleDayRangeSchedule, WeeklyWindows) {
    using W = DayOfWeek;
    struct Case {
        W startDay, endDay;
        DateTime now;
        bool runs;
        DateTime start, end, nextStart, nextEnd;
    };
    // D(0) is a Wednesday: Monday is D(-2), Thursday D(1).
    const Case cases[] = {
        {W::Monday, W::Thursday, D(0, 15), true, D(-2, 0), D(1, 0), D(5, 0), D(8, 0)},
        {W::Monday, W::Thursday, D(1, 9), false, DateTime(), DateTime(), D(5, 0), D(8, 0)},
        {W::Friday, W::Tuesday, D(4, 15), true, D(2, 0), D(6, 0), D(9, 0), D(13, 0)},
        {W::Wednesday, W::Wednesday, D(0, 1), false, DateTime(), DateTime(), D(7, 0), D(14, 0)},
        {W::Wednesday, W::Friday, D(0, 0), true, D(0, 0), D(2, 0), D(7, 0), D(9, 0)},
    };
    for (const auto& c : cases) {
        TBXDynamicEventScheduleDefinitionSingularDay<TestDefinition> schedule;
        schedule.schedule.startDay = c.startDay;
        schedule.schedule.endDay = c.endDay;
        schedule.eventDefinition = std::make_shared<TestDefinition>();
        schedule.eventDefinition->eventId = "weekly";
        DateTime start, end;
        auto* found = schedule.AttemptToFindEventToBeActivated(c.now, start, end);
        EXPECT_EQ(found != nullptr, c.runs);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
        // While a window runs, the next start is a week after its own: D(-2) gives D(5).
        EXPECT_EQ(schedule.GetStartDateOfNextEvent(c.now), c.nextStart);
        EXPECT_EQ(schedule.GetEndDateOfNextEvent(c.now), c.nextEnd);
        EXPECT_EQ(schedule.GetEventDefinitionById("weekly"), schedule.eventDefinition.get());
        EXPECT_EQ(schedule.GetEventDefinitionById("other"), nullptr);
    }
}

}  // namespace
}  // namespace TBX::DynamicEvent::Testing
