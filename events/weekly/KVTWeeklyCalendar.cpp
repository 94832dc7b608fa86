/*
 * Does the week arithmetic with Sunday counted as day 0. FirstFullWeekStart anchors both the week
 * number and the number of weeks in a year, so the two follow the same rule.
 */
#include "events/weekly/KVTWeeklyCalendar.h"

namespace KVT::Events::WeeklyCalendar {

using System::DateTime;
using System::DayOfWeek;

namespace {

// The day of the year (1-based) on which week 1 of `year` starts.
std::int32_t FirstFullWeekStart(std::int32_t year) {
    const int jan1 = static_cast<int>(DateTime(year, 1, 1).DayOfWeek());
    // The outer remainder keeps a year that opens on a Sunday at day 1 instead of 8. 2025 opens on
    // a Wednesday (3), giving 1 + 4 = 5, so week 1 starts on 5 January.
    return 1 + (7 - jan1) % 7;
}

}  // namespace

DateTime NextWeekdayAfter(DateTime d, DayOfWeek weekday) {
    const DateTime date = d.Date();
    // Adding 7 keeps the remainder from going negative: Friday (5) to Monday (1) gives 3 days.
    int days = (static_cast<int>(weekday) - static_cast<int>(date.DayOfWeek()) + 7) % 7;
    if (days == 0) days = 7;
    return date.AddDays(days);
}

std::int32_t WeekOfYear(DateTime d) {
    const std::int32_t year = d.Year();
    const std::int32_t start = FirstFullWeekStart(year);
    const std::int32_t day = d.DayOfYear();
    // 4 January 2025 lies before day 5 and takes week 52 of 2024; year 1 has no predecessor and
    // gives 1.
    if (day < start) return year > 1 ? WeeksInYear(year - 1) : 1;
    return (day - start) / 7 + 1;
}

std::int32_t WeeksInYear(std::int32_t year) {
    const std::int32_t lastDay = DateTime::IsLeapYear(year) ? 366 : 365;
    return (lastDay - FirstFullWeekStart(year)) / 7 + 1;
}

std::int32_t WeekIndexForDate(DateTime d) {
    const std::int32_t weeks = WeeksInYear(d.Year());
    const std::int32_t w = WeekOfYear(d);
    // The divisor is the date's own year: 1 January 2024 is week 53 of 2023, and 52 % 52 gives
    // index 0.
    return ((w - 1) % weeks + weeks) % weeks;
}

DateTime StartOfWeek(DateTime d) {
    const DateTime date = d.Date();
    return date.AddDays(-static_cast<int>(date.DayOfWeek()));
}

}  // namespace KVT::Events::WeeklyCalendar
