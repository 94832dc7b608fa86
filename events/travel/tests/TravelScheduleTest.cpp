// The travel pattern's weekly schedule: refresh dates, the active and
// upcoming windows, week indexes across the new year, and the clock guard.
#include <gtest/gtest.h>

#include <string>

#include "events/travel/KVTTravelEventSchedule.h"

namespace KVT::Events::Travel {
namespace {

using System::DateTime;

std::string Text(DateTime d) {
    return std::to_string(d.Year()) + "-" + std::to_string(d.Month()) + "-" +
           std::to_string(d.Day());
}

TEST(TravelSchedule, NextRefreshDateIsStrictlyLaterAtTheRefreshHour) {
    struct Case {
        DateTime from;
        int hour;
        DateTime expected;
    } cases[] = {
        // A Tuesday moves a whole week on.
        {DateTime(2024, 1, 9, 0, 0, 0), 0, DateTime(2024, 1, 16, 0, 0, 0)},
        {DateTime(2024, 1, 9, 23, 0, 0), 0, DateTime(2024, 1, 16, 0, 0, 0)},
        // A Monday moves one day; a Wednesday six.
        {DateTime(2024, 1, 8, 12, 0, 0), 0, DateTime(2024, 1, 9, 0, 0, 0)},
        {DateTime(2024, 1, 10, 15, 0, 0), 5, DateTime(2024, 1, 16, 5, 0, 0)},
        // Across the year's end.
        {DateTime(2023, 12, 29, 8, 0, 0), 0, DateTime(2024, 1, 2, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        KVTTravelEventSchedule s;
        s.eventRefreshHour = c.hour;
        EXPECT_EQ(s.GetNextRefreshDate(c.from), c.expected) << Text(c.from);
    }
}

TEST(TravelSchedule, MidWeekFindsTheRunningEventAndQueuesNextWeeks) {
    KVTTravelEventSchedule s;  // Tuesday, 0:00, three days
    const DateTime latest(2024, 1, 10, 15, 0, 0);
    const auto active = s.GetActiveWindow(latest);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->start, DateTime(2024, 1, 9, 0, 0, 0));
    EXPECT_EQ(active->end, DateTime(2024, 1, 12, 0, 0, 0));
    EXPECT_EQ(s.GetStartOfWeekForEvent(active->start), DateTime(2024, 1, 7, 0, 0, 0));
    EXPECT_EQ(KVTTravelEventSchedule::GetWeekIndexForDate(s.GetStartOfWeekForEvent(active->start)),
              1);
    const auto upcoming = s.GetUpcomingWindow(latest);
    EXPECT_EQ(upcoming.start, DateTime(2024, 1, 16, 0, 0, 0));
    EXPECT_EQ(KVTTravelEventSchedule::GetWeekIndexForDate(s.GetStartOfWeekForEvent(upcoming.start)),
              2);
}

TEST(TravelSchedule, NoActiveEventAtTheEdgesOrBetweenEvents) {
    KVTTravelEventSchedule s;
    // Exactly at the refresh time the start is not strictly before it.
    EXPECT_FALSE(s.GetActiveWindow(DateTime(2024, 1, 9, 0, 0, 0)));
    EXPECT_TRUE(s.GetActiveWindow(DateTime(2024, 1, 9, 0, 0, 1)));
    // Exactly at the end, and on the Saturday after it.
    EXPECT_FALSE(s.GetActiveWindow(DateTime(2024, 1, 12, 0, 0, 0)));
    EXPECT_FALSE(s.GetActiveWindow(DateTime(2024, 1, 13, 10, 0, 0)));
}

TEST(TravelSchedule, WeekIndexWrapsWithTheYearsOwnWeekCount) {
    struct Case {
        DateTime date;
        int index;
    } cases[] = {
        {DateTime(2023, 12, 31, 0, 0, 0), 53},  // 2023 has 53 Sunday weeks
        {DateTime(2024, 1, 2, 0, 0, 0), 1},     // week 53 of 2023, wrapped by 2024's 52
        {DateTime(2024, 1, 7, 0, 0, 0), 1},
        {DateTime(2024, 1, 14, 0, 0, 0), 2},
        {DateTime(2024, 12, 29, 0, 0, 0), 52},
        {DateTime(2025, 1, 1, 0, 0, 0), 52},  // week 52 of 2024, 52 weeks in 2025
    };
    for (const auto& c : cases)
        EXPECT_EQ(KVTTravelEventSchedule::GetWeekIndexForDate(c.date), c.index) << Text(c.date);
}

TEST(TravelSchedule, LatestTimeNeverMovesBack) {
    KVTLatestDateTimeEver latest;
    EXPECT_TRUE(latest.Update(DateTime(2024, 1, 10, 15, 0, 0)));
    EXPECT_FALSE(latest.Update(DateTime(2024, 1, 3, 15, 0, 0)));
    KVTTravelEventSchedule s;
    // The next refresh date is computed from the guarded time, so a clock set
    // back a week leaves it where it was.
    EXPECT_EQ(s.GetNextRefreshDate(latest.value()), DateTime(2024, 1, 16, 0, 0, 0));
}

}  // namespace
}  // namespace KVT::Events::Travel
