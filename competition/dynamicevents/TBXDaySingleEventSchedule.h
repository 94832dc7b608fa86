#pragma once
// A weekly window from 00:00 of one day of the week to 00:00 of another (the
// end day itself is outside); it wraps over the end of the week when the end
// day comes first, and holds no day when both are equal.
#include "foundations/time/DateTime.h"

namespace TBX::DynamicEvent {

class TBXDaySingleEventSchedule {
public:
    KVT::System::DayOfWeek startDay = KVT::System::DayOfWeek::Sunday;
    KVT::System::DayOfWeek endDay = KVT::System::DayOfWeek::Sunday;

    KVT::System::DayOfWeek StartDay() const { return startDay; }
    KVT::System::DayOfWeek EndDay() const { return endDay; }

    bool IsDayWithinSchedule(KVT::System::DayOfWeek day) const;
    KVT::System::DateTime GetStartDateForEventTimeWithinSchedule(KVT::System::DateTime t) const;
    KVT::System::DateTime GetEndDateForEventTimeWithinSchedule(KVT::System::DateTime t) const;
    // A start day equal to t's gives next week's.
    KVT::System::DateTime GetNextUpcomingStartDateForSchedule(KVT::System::DateTime t) const;
};

}  // namespace TBX::DynamicEvent
