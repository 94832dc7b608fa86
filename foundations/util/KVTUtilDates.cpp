// The date family of KVTUtil: timestamps, month/day/year texts, calendar
// arithmetic, week numbers, compact integer dates and duration texts.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "foundations/extensions/DateTimeExtensions.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTCulture.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Common {

using System::DateTime;
using System::DateTimeKind;
using System::DayOfWeek;
using System::TimeSpan;

namespace {

// The % operator keeps the sign of its left side, so the second step lifts negative results into 0
// to 6: -1 gives 6.
int Mod7(int v) {
    return ((v % 7) + 7) % 7;
}

std::string TwoDigits(int v) {
    return (v < 10 ? "0" : "") + ToFormatText(v);
}

// The date moved by whole days; leaving the date range throws.
DateTime AddDaysChecked(const DateTime& d, std::int64_t days) {
    // The time of day survives because whole days are added in ticks, and the range is checked
    // before a DateTime is built from them.
    const std::int64_t ticks = d.Ticks() + days * TimeSpan::TicksPerDay;
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks)
        throw std::out_of_range(
            "The added or subtracted value results in an un-representable DateTime.");
    return DateTime(ticks, d.Kind());
}

// `base` (UTC) plus the seconds, rounded to the nearest millisecond with halves
// away from zero, as local time.
DateTime LocalFromSecondsAfter(const DateTime& base, double seconds) {
    const double ms = seconds * 1000.0;
    // Adding or subtracting one half by sign moves halves away from zero: 2.5 gives 3 and -2.5
    // gives -3.
    const double rounded = ms >= 0 ? std::floor(ms + 0.5) : std::ceil(ms - 0.5);
    const double maxMs = static_cast<double>(DateTime::MaxTicks / TimeSpan::TicksPerMillisecond);
    const double baseMs = static_cast<double>(base.Ticks() / TimeSpan::TicksPerMillisecond);
    // This must come before the cast to int64_t, which is undefined for NaN, infinity or a value
    // that does not fit. It also catches seconds * 1000 overflowing to infinity.
    if (!std::isfinite(rounded) || baseMs + rounded < 0 || baseMs + rounded > maxMs)
        throw std::out_of_range("The timestamp lies outside the range of dates.");
    const auto ticks =
        base.Ticks() + static_cast<std::int64_t>(rounded) * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
}

bool IsLeap(int year) {
    // Year 0 counts as the proleptic leap year before year 1.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
int DaysInYear(int year) {
    return IsLeap(year) ? 366 : 365;
}

// Week number from the day of the year j (from 0), the weekday w of 1 January
// and the year, under the rule with first day f.
int WeekNumber(int year, int j, int w, KVTUtil::CalendarWeekRule rule, int f) {
    using Rule = KVTUtil::CalendarWeekRule;
    // The week holding 1 January is week 1, however short. With 1 January a Wednesday (w = 3) and
    // weeks from Sunday (f = 0), 5 January has j = 4 and (4 + 3) / 7 + 1 = 2.
    if (rule == Rule::FirstDay) return (j + Mod7(w - f)) / 7 + 1;
    // o is the day index on which week 1 starts, first taken as the first weekday f of the year.
    int o = Mod7(f - w);
    // If at least four days come before that weekday, they form week 1 themselves, so its start
    // moves back into the old year: o = 4 becomes -3, and 1 January gets (0 + 3) / 7 + 1 = 1.
    if (rule == Rule::FirstFourDayWeek && o != 0 && o >= 4) o -= 7;
    if (j >= o) return (j - o) / 7 + 1;
    // Before week 1: the week of 31 December of the year before.
    const int previousDays = DaysInYear(year - 1);
    // Recurses once at most, as the last day index of a year is at least 364 and o at most 6. For
    // 1 January 2023, a Sunday, with full weeks from Monday, o is 1; the call for 2022 gets j =
    // 364 and w = 6, so o is 2 and the week is 362 / 7 + 1 = 52.
    return WeekNumber(year - 1, previousDays - 1, Mod7(w - previousDays), rule, f);
}

}  // namespace

int KVTUtil::GetNumberOfDaysFromSeconds(int argSeconds, bool argRoundToNearestInt) {
    // Single precision is part of the result: large counts are rounded on conversion to float, so
    // using double could change the answer near a day border.
    const float days = static_cast<float>(argSeconds) / static_cast<float>(NUM_SECONDS_IN_DAY);
    // With the default rounding mode, 129600 seconds (1.5 days) and 216000 seconds (2.5 days) both
    // round to 2.
    return static_cast<int>(argRoundToNearestInt ? std::nearbyint(days) : std::trunc(days));
}

std::string KVTUtil::GetUserFriendlyTimeString(int secondsCount) {
    return GetUserFriendlyTimeString(secondsCount, KVTCulture::Current());
}

// The count is widened to 64 bits before it is negated, since the smallest int has no positive
// counterpart. Hours are not wrapped into days: 90000 gives "25:00:00", and 75 gives "1:15".
std::string KVTUtil::GetUserFriendlyTimeString(int secondsCount, const KVTCulture& /*culture*/) {
    // A negative count reads as the positive one with a minus sign.
    const std::int64_t s =
        secondsCount < 0 ? -static_cast<std::int64_t>(secondsCount) : secondsCount;
    const std::string sign = secondsCount < 0 ? "-" : "";
    if (s >= 3600) {
        return sign + ToFormatText(s / 3600) + ":" + TwoDigits(static_cast<int>((s % 3600) / 60)) +
               ":" + TwoDigits(static_cast<int>(s % 60));
    }
    return sign + ToFormatText(s / 60) + ":" + TwoDigits(static_cast<int>(s % 60));
}

DateTime KVTUtil::DateFromUnixTimestamp(double timestamp) {
    return LocalFromSecondsAfter(DateTime::UnixEpoch(), timestamp);
}

DateTime KVTUtil::DateFromJavaTimestamp(std::int64_t millisTimestamp) {
    // Dividing here and multiplying by 1000 later may leave a tiny fraction, but for counts within
    // the date range the rounding to whole milliseconds restores the exact value.
    return DateFromUnixTimestamp(static_cast<double>(millisTimestamp) / 1000.0);
}

DateTime KVTUtil::DateFromTimeIntervalSinceReferenceDate(double timestamp) {
    return LocalFromSecondsAfter(DateTime(2001, 1, 1, DateTimeKind::Utc), timestamp);
}

DateTime KVTUtil::DateFromMonthDayYearString(std::string_view dateString) {
    return DateFromMonthDayYearString(dateString, '/');
}

DateTime KVTUtil::DateFromMonthDayYearString(std::string_view dateString, char splitChar) {
    if (dateString.empty()) return DateTime::MinValue();
    std::vector<std::string_view> pieces;
    // Collects empty pieces as well, so "1//2024" has three parts and fails on the empty one. On
    // the last round at is npos, and substr cuts the oversized length down to the end of the text.
    for (std::size_t start = 0;;) {
        const std::size_t at = dateString.find(splitChar, start);
        pieces.push_back(dateString.substr(start, at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    // An empty failure text means success so far; each later step runs only while it is empty, so
    // the first problem is the one logged.
    std::string failure;
    int fields[3] = {0, 0, 0};
    if (pieces.size() < 3) {
        failure = Format("'{0}' has fewer than three parts", dateString);
    } else {
        // Only the first three pieces are read; any further ones are ignored, so "1/2/2024/x"
        // still gives 2 January 2024.
        for (std::size_t i = 0; i < 3 && failure.empty(); ++i) {
            const auto value = KVT::Extensions::TryParseInt32(pieces[i]);
            if (value) {
                fields[i] = *value;
            } else {
                failure = Format("'{0}' in '{1}' is not an integer", pieces[i], dateString);
            }
        }
    }
    if (failure.empty()) {
        // The fields hold month, day, year in text order, while TryCreate takes year, month, day.
        if (auto date = DateTime::TryCreate(fields[2], fields[0], fields[1])) return *date;
        failure = Format("'{0}' names no date", dateString);
    }
    KVTLogger::LogErrorFormat("Error parsing Date String: {0}", failure);
    return DateTime::MinValue();
}

std::string KVTUtil::GetCultureAppropriateDateTimeString(const DateTime& date) {
    const KVTCulture& culture = KVTCulture::Current();
    std::string lower = culture.Name();
    // Lowers ASCII letters by hand, so the name is compared without regard to case or to the C
    // locale.
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower == "en-us") return KVT::Extensions::ToShortDateStringNoLeadingZero(date);
    return culture.FormatShortDate(date);
}

int KVTUtil::GetMonthDifference(const DateTime& date1, const DateTime& date2) {
    // Only the month numbers count: 31 December 2023 and 1 January 2024 give |12 + 1 - 12| = 1,
    // and swapping the dates changes nothing.
    return std::abs((date2.Year() - date1.Year()) * 12 + date2.Month() - date1.Month());
}

DateTime KVTUtil::GetFirstDayOfMonth(const DateTime& date) {
    // Only year and month are passed on, so the time of day and the kind of the input are lost;
    // the three functions that follow do the same.
    return DateTime(date.Year(), date.Month(), 1);
}

DateTime KVTUtil::GetFirstDayOfYear(const DateTime& date) {
    return DateTime(date.Year(), 1, 1);
}

DateTime KVTUtil::GetLastDayOfMonth(const DateTime& date) {
    return DateTime(date.Year(), date.Month(), DateTime::DaysInMonth(date.Year(), date.Month()));
}

DateTime KVTUtil::GetLastDayOfYear(const DateTime& date) {
    return DateTime(date.Year(), 12, 31);
}

DateTime KVTUtil::FindNextDayAfterDate(const DateTime& startingDate, DayOfWeek targetDayOfWeek) {
    const int w = static_cast<int>(startingDate.DayOfWeek());
    const int target = static_cast<int>(targetDayOfWeek);
    // The same weekday takes the second branch and gives 7, never 0. From Friday (5) to Monday (1)
    // it is 1 - 5 + 7 = 3 days.
    return AddDaysChecked(startingDate, w < target ? target - w : target - w + 7);
}

DateTime KVTUtil::FindNextDayAfterToday(DayOfWeek targetDayOfWeek) {
    return FindNextDayAfterDate(KVTDateTime::Today(), targetDayOfWeek);
}

DayOfWeek KVTUtil::GetDayOfWeekBefore(DayOfWeek dayOfWeek) {
    // Mod7 turns Sunday's 0 - 1 into 6, Saturday.
    return static_cast<DayOfWeek>(Mod7(static_cast<int>(dayOfWeek) - 1));
}

int KVTUtil::GetWeekOfYear(const DateTime& date, CalendarWeekRule calendarWeekRule,
                           DayOfWeek firstDayOfWeek) {
    const int j = date.DayOfYear() - 1;
    // Walks back from the date's weekday to that of 1 January: a Sunday with j = 4 gives Mod7(0 -
    // 4) = 3, a Wednesday.
    const int w = Mod7(static_cast<int>(date.DayOfWeek()) - j);
    return WeekNumber(date.Year(), j, w, calendarWeekRule, static_cast<int>(firstDayOfWeek));
}

int KVTUtil::GetTotalNumberOfWeeksInYear(int year, CalendarWeekRule calendarWeekRule,
                                         DayOfWeek firstDayOfWeek) {
    const auto lastDay = DateTime::TryCreate(year, 12, 31);
    if (!lastDay) throw std::out_of_range("Year outside the range of dates.");
    // The week of 31 December is the highest of the year, since WeekNumber never moves late
    // December into the next year.
    return GetWeekOfYear(*lastDay, calendarWeekRule, firstDayOfWeek);
}

DateTime KVTUtil::GetStartDateForWeekOfYear(int weekNumber, int year) {
    const auto firstDay = DateTime::TryCreate(year, 1, 1);
    if (!firstDay) throw std::out_of_range("Year outside the range of dates.");
    const int w = static_cast<int>(firstDay->DayOfWeek());
    const int weeks = std::clamp(weekNumber - 1, 0, 53);
    // 7 - w leads to the first Sunday after 1 January, a full week later when that day is itself a
    // Sunday. In 2024, w = 1 gives 7 January for week 1. High week numbers in the last
    // representable year can pass the date range and throw.
    return AddDaysChecked(*firstDay, (7 - w) + 7 * weeks);
}

int KVTUtil::ConvertDateToInt(const DateTime& date) {
    // 7 March 2024 becomes 20240000 + 300 + 7 = 20240307, so the numbers sort in date order.
    return date.Year() * 10000 + date.Month() * 100 + date.Day();
}

DateTime KVTUtil::ConvertIntToDate(int compactDate) {
    const auto date =
        DateTime::TryCreate(compactDate / 10000, (compactDate % 10000) / 100, compactDate % 100);
    if (!date) throw std::out_of_range(Format("{0} names no date", compactDate));
    return *date;
}

}  // namespace KVT::Common
