/*
 * Computes event windows and week numbers from the refresh weekday, hour and duration. Both
 * windows start from GetNextRefreshDate and differ only in the date they pass to it.
 */
#include "events/travel/KVTTravelEventSchedule.h"

#include "events/weekly/KVTWeeklyCalendar.h"

namespace KVT::Events::Travel {

using System::DateTime;

DateTime KVTTravelEventSchedule::GetNextRefreshDate(DateTime date) const {
    return WeeklyCalendar::NextWeekdayAfter(date, eventRefreshDayOfWeek).AddHours(eventRefreshHour);
}

std::int32_t KVTTravelEventSchedule::GetOffsetDaysToStartOfWeek() const {
    // For Tuesday (2) this is -2.
    return -static_cast<std::int32_t>(eventRefreshDayOfWeek);
}

DateTime KVTTravelEventSchedule::GetStartOfWeekForEvent(DateTime start) const {
    return start.AddDays(GetOffsetDaysToStartOfWeek());
}

std::int32_t KVTTravelEventSchedule::GetWeekIndexForDate(DateTime date) {
    return WeeklyCalendar::WeekIndexForDate(date) + 1;
}

KVTTravelEventWindow KVTTravelEventSchedule::GetUpcomingWindow(DateTime latest) const {
    const DateTime start = GetNextRefreshDate(latest);
    return {start, start.AddDays(eventDurationInDays)};
}

std::optional<KVTTravelEventWindow> KVTTravelEventSchedule::GetActiveWindow(DateTime latest) const {
    // Looking from a week earlier finds the latest refresh day up to today. With the default
    // schedule, Wednesday 10:00 goes back to last Wednesday, whose next Tuesday is yesterday; the
    // window ends Friday 00:00, so the event is running.
    const DateTime start = GetNextRefreshDate(latest.AddDays(-NUM_DAYS_IN_WEEK));
    const DateTime end = start.AddDays(eventDurationInDays);
    if (start < latest && latest < end) return KVTTravelEventWindow{start, end};
    return std::nullopt;
}

}  // namespace KVT::Events::Travel
