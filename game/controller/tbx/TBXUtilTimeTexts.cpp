/*
 * Turns a remaining time span into short texts of days, hours, minutes or seconds.
 * GetRemainingTimeText picks one of three formats by total hours, while the two "UntilCurrent"
 * texts stand apart from that choice. Numbers are clamped at zero, so an expired span shows no
 * minus sign.
 */
#include "game/controller/tbx/TBXUtilTimeTexts.h"

#include <algorithm>
#include <cstdio>

namespace TBX::Common::TBXUtil {

using KVT::System::TimeSpan;

namespace {
std::string N(int value) {
    return std::to_string(std::max(value, 0));
}
}  // namespace

std::string GetTimeUntilCurrentEndFormattedText_DayHourMinFlexible(TimeSpan left) {
    std::string text;
    if (left.Days() > 0) text = N(left.Days()) + "d ";
    return text + N(left.Hours()) + "h " + N(left.Minutes()) + "m";
}

std::string GetTimeUntilCurrentSeasonEndFormattedText(TimeSpan left) {
    return N(left.Days()) + "d " + N(left.Hours()) + "h " + N(left.Minutes()) + "m";
}

std::string GetTimeStringMoreThanDayRemaining(TimeSpan left) {
    int hours = left.Hours();
    // A last part-hour counts as one: 20 minutes left reads "0d 1h", while an expired span stays
    // at "0d 0h".
    if (left.Days() <= 0 && hours <= 0 && left.Ticks() > 0) hours = 1;
    return N(left.Days()) + "d " + N(hours) + "h";
}

std::string GetTimeStringLessThanDayRemaining(TimeSpan left) {
    // Total hours fold days in, so 26 hours would read "26h 0m" rather than lose a day.
    const int hours = static_cast<int>(left.TotalHours());
    int minutes = left.Minutes();
    if (hours < 1 && minutes < 1) minutes = 1;
    return N(hours) + "h " + N(minutes) + "m";
}

std::string GetTimeStringLessThanHourRemaining(TimeSpan left) {
    char seconds[8];
    std::snprintf(seconds, sizeof seconds, "%02d", std::max(left.Seconds(), 0));
    return N(static_cast<int>(left.TotalMinutes())) + "m " + seconds + "s";
}

std::string GetRemainingTimeText(TimeSpan left) {
    // The fractional total decides: 59.5 minutes still gets seconds, and exactly 24 hours reads
    // "1d 0h".
    const double hours = left.TotalHours();
    if (hours < 1.0) return GetTimeStringLessThanHourRemaining(left);
    if (hours < 24.0) return GetTimeStringLessThanDayRemaining(left);
    return GetTimeStringMoreThanDayRemaining(left);
}

}  // namespace TBX::Common::TBXUtil
