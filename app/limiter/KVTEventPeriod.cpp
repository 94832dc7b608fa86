/*
 * Compares days by month and day alone, so a period recurs yearly; the date, period and start-year
 * queries all rest on ContainsDayMonth.
 */
#include "app/limiter/KVTEventPeriod.h"

namespace KVT::Common {

namespace {

// Ordered within a year.
int Number(KVTDayMonth date) {
    return date.month * 32 + date.day;
}

}  // namespace

bool KVTEventPeriod::ContainsDayMonth(KVTDayMonth date, bool ignoreSubPeriods) const {
    if (!ignoreSubPeriods)
        for (const auto& sub : embedded_)
            if (sub.ContainsDayMonth(date)) return false;
    const int s = Number(startDate), e = Number(endDate), d = Number(date);
    // A start after the end wraps over the new year. For 20 December (404) to 5 January (37), 2
    // January (34) and 25 December (409) are inside, 1 March (97) is not.
    return e >= s ? (s <= d && d <= e) : (d <= e || d >= s);
}

bool KVTEventPeriod::ContainsDate(System::DateTime date, bool ignoreSubPeriods) const {
    return ContainsDayMonth({date.Day(), date.Month()}, ignoreSubPeriods);
}

bool KVTEventPeriod::ContainsEventPeriod(const KVTEventPeriod& other) const {
    return ContainsDayMonth(other.startDate) && ContainsDayMonth(other.endDate);
}

int KVTEventPeriod::GetStartYearForDate(System::DateTime date) const {
    if (!ContainsDate(date)) return 1;
    return date.Month() < startDate.month ? date.Year() - 1 : date.Year();
}

}  // namespace KVT::Common
