#pragma once
// The week arithmetic of the weekly events. Weeks run Sunday to Sunday and
// are numbered by the first-full-week rule with Sunday first, in code and
// whatever the device's culture: week 1 of a year starts on its first
// Sunday, and the days before it belong to the last week of the year before.
#include <cstdint>

#include "foundations/time/DateTime.h"

namespace KVT::Events::WeeklyCalendar {

// The first `weekday` strictly after the calendar date of d, at 00:00.
System::DateTime NextWeekdayAfter(System::DateTime d, System::DayOfWeek weekday);
// The week of the year of d (1..53) by the rule above.
std::int32_t WeekOfYear(System::DateTime d);
// The number of weeks of d's year: the week of its 31 December (52 or 53).
std::int32_t WeeksInYear(std::int32_t year);
// (week of the year - 1) mod (weeks of the year): 0..52 for a Sunday.
std::int32_t WeekIndexForDate(System::DateTime d);
// The Sunday 00:00 that opens the week of d (d itself on a Sunday at 00:00).
System::DateTime StartOfWeek(System::DateTime d);

}  // namespace KVT::Events::WeeklyCalendar
