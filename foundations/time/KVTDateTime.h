#pragma once
// The app clock: every date and time read of the app goes through here, so
// there is one clock, and tests can drive it with a fixed source.
#include <functional>

#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTDateTime {
public:
    using UtcSource = std::function<System::DateTime()>;

    static System::DateTime Now();     // local
    static System::DateTime UtcNow();  // UTC
    static System::DateTime Today();   // local midnight

    // The debug offset is switched off: dates pass unchanged.
    static System::DateTime ApplyDebugSystemTimeOffset(System::DateTime origDateTime) {
        return origDateTime;
    }
    static void SetDebugSystemTimeOffsetToDate(System::DateTime) {}

    // Replaces the system clock (for tests and replays); empty restores it.
    static void SetUtcSourceForTests(UtcSource source);
};

// The distance between two moments, in time and in calendar days.
struct KVTTimeSpan {
    KVTTimeSpan(System::DateTime argStartDate, System::DateTime argEndDate)
        : spanBetweenTimes(argEndDate - argStartDate),
          spanBetweenDates(argEndDate.Date() - argStartDate.Date()) {}

    System::TimeSpan spanBetweenTimes;
    System::TimeSpan spanBetweenDates;
};

}  // namespace KVT::Common

namespace KVT::Enums {
enum class Month : int {
    January = 1,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December
};
}  // namespace KVT::Enums

namespace KVT::Common {

// A day of a month without a year, for periods that recur every year. The
// values are not checked.
struct KVTDayMonth {
    KVTDayMonth() = default;
    explicit KVTDayMonth(System::DateTime date) : day(date.Day()), month(date.Month()) {}
    KVTDayMonth(int argDay, int argMonth) : day(argDay), month(argMonth) {}
    KVTDayMonth(int argDay, Enums::Month argMonth)
        : day(argDay), month(static_cast<int>(argMonth)) {}

    bool operator==(const KVTDayMonth&) const = default;

    int day = 0;
    int month = 0;
};

}  // namespace KVT::Common
