/*
 * Answers weekly window questions by comparing day numbers and stepping whole calendar days from
 * the given time's midnight. The start and end lookups assume that the time lies within the
 * window; neither checks it.
 */
#include "competition/dynamicevents/TBXDaySingleEventSchedule.h"

namespace TBX::DynamicEvent {

using KVT::System::DateTime;
using KVT::System::DayOfWeek;

namespace {

int Number(DayOfWeek day) {
    return static_cast<int>(day);
}

// Calendar-day steps from the date of t, at 00:00.
DateTime MidnightDaysFrom(DateTime t, int days) {
    return t.Date().AddDays(days);
}

}  // namespace

bool TBXDaySingleEventSchedule::IsDayWithinSchedule(DayOfWeek day) const {
    const int d = Number(day), start = Number(startDay), end = Number(endDay);
    // Wrapped window: with start 5 and end 2, days 5, 6, 0 and 1 are inside.
    if (end < start) return d >= start || d < end;
    return start <= d && d < end;
}

DateTime TBXDaySingleEventSchedule::GetStartDateForEventTimeWithinSchedule(DateTime t) const {
    const int d = Number(t.DayOfWeek()), start = Number(startDay);
    if (start < d) return MidnightDaysFrom(t, start - d);
    if (start == d) return MidnightDaysFrom(t, 0);
    // The start lies in the week before: start 5 seen from day 1 gives 5 - 1 - 7 = -3 days.
    return MidnightDaysFrom(t, start - d - 7);
}

DateTime TBXDaySingleEventSchedule::GetEndDateForEventTimeWithinSchedule(DateTime t) const {
    const int d = Number(t.DayOfWeek()), end = Number(endDay);
    if (end < d) return MidnightDaysFrom(t, end - d + 7);
    if (end == d) return MidnightDaysFrom(t, 7);
    return MidnightDaysFrom(t, end - d);
}

DateTime TBXDaySingleEventSchedule::GetNextUpcomingStartDateForSchedule(DateTime t) const {
    // Adding 7 keeps the remainder from going negative: start 1 from day 5 gives 3.
    const int k = (Number(startDay) - Number(t.DayOfWeek()) + 7) % 7;
    return MidnightDaysFrom(t, k == 0 ? 7 : k);
}

}  // namespace TBX::DynamicEvent
