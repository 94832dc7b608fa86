#pragma once
// The weekly schedule of the travel pattern: an event starts on a refresh
// weekday at a refresh hour and lasts a number of days; the week of its
// start chooses its definition by week index. Every date is read from the
// latest time ever seen, which never moves back, so a clock set back does not
// bring back an earlier week. The holiday kind uses the same schedule with
// its own values.
#include <cstdint>
#include <optional>

#include "foundations/time/DateTime.h"

namespace KVT::Events::Travel {

// An event's start and end.
struct KVTTravelEventWindow {
    System::DateTime start;
    System::DateTime end;
    bool operator==(const KVTTravelEventWindow&) const = default;
};

struct KVTTravelEventSchedule {
    static constexpr std::int32_t NUM_WEEKS_IN_YEAR = 53;
    static constexpr std::int32_t NUM_DAYS_IN_WEEK = 7;

    System::DayOfWeek eventRefreshDayOfWeek = System::DayOfWeek::Tuesday;
    std::int32_t eventRefreshHour = 0;
    std::int32_t eventDurationInDays = 3;

    // The next refresh weekday strictly after the calendar day of `date`
    // (from a Tuesday the next Tuesday), at the refresh hour.
    System::DateTime GetNextRefreshDate(System::DateTime date) const;
    // Minus the refresh weekday's number (Sunday 0): from an event's start
    // back to the Sunday that begins its week.
    std::int32_t GetOffsetDaysToStartOfWeek() const;
    // The Sunday (at the refresh hour) that begins the week of an event
    // starting at `start`; the definition of the event is chosen by it.
    System::DateTime GetStartOfWeekForEvent(System::DateTime start) const;
    // 1..53: the Sunday-first, first-full-week number of the week, wrapped by
    // the number of weeks of the date's own year.
    static std::int32_t GetWeekIndexForDate(System::DateTime date);

    // The event to queue next: from the next refresh date after `latest`.
    KVTTravelEventWindow GetUpcomingWindow(System::DateTime latest) const;
    // The event running at `latest` (start < latest < end, both strict),
    // or none between two events.
    std::optional<KVTTravelEventWindow> GetActiveWindow(System::DateTime latest) const;
};

// The latest app-clock time ever seen; it only moves forward.
class KVTLatestDateTimeEver {
public:
    // Takes `now` when it is later; true when it moved.
    bool Update(System::DateTime now) {
        if (now <= value_) return false;
        value_ = now;
        return true;
    }
    void Set(System::DateTime value) { value_ = value; }
    System::DateTime value() const { return value_; }

private:
    System::DateTime value_{};
};

}  // namespace KVT::Events::Travel
