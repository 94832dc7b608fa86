/*
 * Checks the conversions between dates and seconds, timestamps, text and integers, along with
 * calendar and week arithmetic. Most checks are tables of inputs and expected results centred on
 * edges such as halves, leap years, year ends and the limits of the date range. Bad date text is
 * logged and answered with the minimum date, while numbers outside the range throw. Two tests
 * replace process-wide state, the current culture and the clock source, and put it back before
 * they end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTCulture.h"
#include "foundations/util/KVTUtil.h"

using KVT::Common::KVTCulture;
namespace KVTUtil = KVT::Common::KVTUtil;
using KVT::System::DateTime;
using KVT::System::DateTimeKind;
using KVT::System::DayOfWeek;
using KVT::Testing::LogCapture;
using Rule = KVTUtil::CalendarWeekRule;

TEST(KVTUtilDates, DayCountsAndDurationTexts) {
    EXPECT_EQ(KVTUtil::GetNumberOfDaysFromSeconds(43200, true), 0);  // halves to even
    // 129600 s are 1.5 days, which rounds to the even 2, just as 0.5 days above rounds to 0.
    // Without rounding the fraction is cut towards zero, so -1.5 gives -1 where a floor would give
    // -2.
    EXPECT_EQ(KVTUtil::GetNumberOfDaysFromSeconds(129600, true), 2);
    EXPECT_EQ(KVTUtil::GetNumberOfDaysFromSeconds(129600, false), 1);
    EXPECT_EQ(KVTUtil::GetNumberOfDaysFromSeconds(-129600, false), -1);

    struct Case {
        int seconds;
        const char* text;
    };
    // Hours are not folded into days: 90061 = 25 * 3600 + 1 * 60 + 1. A negative value gets one
    // leading sign. INT32_MIN has no positive counterpart in int, so its size has to be worked out
    // in a wider type.
    const Case cases[] = {
        {0, "0:00"},       {59, "0:59"},        {61, "1:01"},   {3599, "59:59"},
        {3600, "1:00:00"}, {90061, "25:01:01"}, {-61, "-1:01"}, {INT32_MIN, "-596523:14:08"}};
    const KVTCulture german("de-DE");
    for (const auto& c : cases) {
        EXPECT_EQ(KVTUtil::GetUserFriendlyTimeString(c.seconds), c.text);
        EXPECT_EQ(KVTUtil::GetUserFriendlyTimeString(c.seconds, german), c.text);
    }
}

TEST(KVTUtilDates, TimestampsRoundToTheMillisecondAndGiveLocalTime) {
    const DateTime epoch = DateTime::UnixEpoch();
    struct Case {
        double seconds;
        std::int64_t expectedMs;
    };
    // Half a millisecond rounds away from zero in both directions, unlike the day count above: 0.5
    // ms gives 1 and -0.5 ms gives -1.
    const Case cases[] = {{0.0005, 1}, {0.0004, 0}, {-0.0005, -1}, {1700000000.25, 1700000000250}};
    for (const auto& c : cases) {
        const DateTime local = KVTUtil::DateFromUnixTimestamp(c.seconds);
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        // A tick is 100 ns, hence 10000 per millisecond. Converting back to UTC first keeps the
        // check independent of the machine's time zone.
        EXPECT_EQ(local.ToUniversalTime().Ticks(), epoch.Ticks() + c.expectedMs * 10000)
            << c.seconds;
    }
    // The Java form counts milliseconds, the Unix form seconds. The reference date below is 1
    // January 2001 UTC, so 86400 s lead to 2 January.
    EXPECT_EQ(KVTUtil::DateFromJavaTimestamp(1700000000250),
              KVTUtil::DateFromUnixTimestamp(1700000000.25));
    EXPECT_EQ(KVTUtil::DateFromTimeIntervalSinceReferenceDate(86400).ToUniversalTime(),
              DateTime(2001, 1, 2, DateTimeKind::Utc));
    // Outside the range of dates is an error, never a silent clamp.
    EXPECT_THROW(KVTUtil::DateFromUnixTimestamp(1e300), std::out_of_range);
    // 1e12 s are more than 31,000 years, so this lies far before year 1. Huge values and NaN must
    // be caught before the conversion to an integer, which is undefined in C++ for values that
    // don't fit.
    EXPECT_THROW(KVTUtil::DateFromUnixTimestamp(-1e12), std::out_of_range);
    EXPECT_THROW(KVTUtil::DateFromUnixTimestamp(std::nan("")), std::out_of_range);
}

TEST(KVTUtilDates, MonthDayYearTexts) {
    {
        LogCapture quiet;
        EXPECT_EQ(KVTUtil::DateFromMonthDayYearString("3/7/2025"), DateTime(2025, 3, 7));
        // Blanks around the parts are dropped and a fourth part is ignored.
        EXPECT_EQ(KVTUtil::DateFromMonthDayYearString(" 3 / 7 /2025/9"), DateTime(2025, 3, 7));
        EXPECT_EQ(KVTUtil::DateFromMonthDayYearString("12-31-1999", '-'), DateTime(1999, 12, 31));
        EXPECT_EQ(KVTUtil::DateFromMonthDayYearString("3/7/2025").Kind(),
                  DateTimeKind::Unspecified);
        // Empty text gives the minimum date without an error, whereas bad text gives the same date
        // and one log entry. The result alone can't tell the two apart.
        EXPECT_EQ(KVTUtil::DateFromMonthDayYearString(""), DateTime::MinValue());
        EXPECT_TRUE(quiet.errors.empty());
    }
    for (const char* bad : {"3/7", "13/1/2025", "2/29/2023", "a/1/2025", "3//2025", "1/1/10000"}) {
        // A new capture for each string makes the count of one apply to that string alone. The
        // strings cover a missing part, month 13, a 29 February outside a leap year, a letter, an
        // empty part and a year beyond 9999.
        LogCapture log;
        EXPECT_EQ(KVTUtil::DateFromMonthDayYearString(bad), DateTime::MinValue()) << bad;
        ASSERT_EQ(log.errors.size(), 1u) << bad;
        EXPECT_NE(log.errors[0].find("Error parsing Date String: "), std::string::npos);
    }
}

TEST(KVTUtilDates, CultureAppropriateDateText) {
    // The current culture is shared by the whole process, so it is saved here and restored at the
    // end. The loop uses EXPECT rather than ASSERT, so a mismatch doesn't return before the
    // restore.
    const KVTCulture saved = KVTCulture::Current();
    struct Case {
        const char* culture;
        const char* text;
    };
    const Case cases[] = {{"en-US", "3/7/25"},
                          {"EN-us", "3/7/25"},
                          {"de-DE", "07.03.25"},
                          {"en-GB", "07/03/2025"},
                          {"nl-NL", "07-03-2025"}};
    for (const auto& c : cases) {
        KVTCulture::SetCurrent(KVTCulture(c.culture));
        EXPECT_EQ(KVTUtil::GetCultureAppropriateDateTimeString(DateTime(2025, 3, 7, 23, 59, 0)),
                  c.text)
            << c.culture;
    }
    KVTCulture::SetCurrent(saved);
}

TEST(KVTUtilDates, CalendarArithmetic) {
    // The time of day and the UTC kind are there to be dropped: the results are midnight dates,
    // and the year end is checked to be of unspecified kind.
    const DateTime d(2024, 2, 10, 15, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(KVTUtil::GetFirstDayOfMonth(d), DateTime(2024, 2, 1));
    EXPECT_EQ(KVTUtil::GetLastDayOfMonth(d), DateTime(2024, 2, 29));
    EXPECT_EQ(KVTUtil::GetLastDayOfMonth(DateTime(2023, 2, 3)), DateTime(2023, 2, 28));
    EXPECT_EQ(KVTUtil::GetFirstDayOfYear(d), DateTime(2024, 1, 1));
    EXPECT_EQ(KVTUtil::GetLastDayOfYear(d), DateTime(2024, 12, 31));
    EXPECT_EQ(KVTUtil::GetLastDayOfYear(d).Kind(), DateTimeKind::Unspecified);

    EXPECT_EQ(KVTUtil::GetMonthDifference(DateTime(2025, 1, 31), DateTime(2025, 2, 1)), 1);
    // Days are ignored and the order doesn't matter: (2025 - 2023) * 12 + 2 - 11 = 15. That is
    // also why 31 January to 1 February counts as a whole month.
    EXPECT_EQ(KVTUtil::GetMonthDifference(DateTime(2025, 2, 1), DateTime(2023, 11, 30)), 15);
    EXPECT_EQ(KVTUtil::GetMonthDifference(DateTime(2023, 11, 30), DateTime(2025, 2, 1)), 15);

    const DateTime sunday(2024, 3, 3, 8, 15, 0, DateTimeKind::Local);
    // The search begins on the following day, so asking for Sunday on a Sunday moves seven days
    // on. The time of day is kept, and so is the kind, which gets its own check because date
    // equality doesn't look at it.
    EXPECT_EQ(KVTUtil::FindNextDayAfterDate(sunday, DayOfWeek::Sunday),
              DateTime(2024, 3, 10, 8, 15, 0));
    EXPECT_EQ(KVTUtil::FindNextDayAfterDate(sunday, DayOfWeek::Monday),
              DateTime(2024, 3, 4, 8, 15, 0));
    EXPECT_EQ(KVTUtil::FindNextDayAfterDate(sunday, DayOfWeek::Saturday).Kind(),
              DateTimeKind::Local);
    // This is the last date that can be represented, so there is no following Monday to return.
    EXPECT_THROW(KVTUtil::FindNextDayAfterDate(DateTime(9999, 12, 31), DayOfWeek::Monday),
                 std::out_of_range);

    // Today at noon UTC is a Wednesday in every time zone: the next one is a week on.
    KVT::Common::KVTDateTime::SetUtcSourceForTests(
        [] { return DateTime(2024, 3, 6, 12, 0, 0, DateTimeKind::Utc); });
    const DateTime today = KVT::Common::KVTDateTime::Today();
    // Both values are taken while the fixed clock is installed; the expectations come after it is
    // removed, so a failing one can't leave it behind.
    const DateTime next = KVTUtil::FindNextDayAfterToday(DayOfWeek::Wednesday);
    KVT::Common::KVTDateTime::SetUtcSourceForTests({});
    EXPECT_EQ(today.DayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(next, today.AddDays(7));

    EXPECT_EQ(KVTUtil::GetDayOfWeekBefore(DayOfWeek::Sunday), DayOfWeek::Saturday);
    EXPECT_EQ(KVTUtil::GetDayOfWeekBefore(DayOfWeek::Thursday), DayOfWeek::Wednesday);

    // 2025 * 10000 + 3 * 100 + 7 = 20250307. The way back refuses numbers whose parts form no
    // date, such as month 13.
    EXPECT_EQ(KVTUtil::ConvertDateToInt(DateTime(2025, 3, 7)), 20250307);
    EXPECT_EQ(KVTUtil::ConvertIntToDate(20250307), DateTime(2025, 3, 7));
    EXPECT_THROW(KVTUtil::ConvertIntToDate(20251301), std::out_of_range);
    EXPECT_THROW(KVTUtil::ConvertIntToDate(0), std::out_of_range);
}

TEST(KVTUtilDates, WeekNumbers) {
    struct Case {
        DateTime date;
        Rule rule;
        DayOfWeek first;
        int week;
    };
    // In the full-week rows, days before the first Sunday count in the last week of the year
    // before: 2024's first Sunday is 7 January, so 1 to 6 January are in week 53 of 2023. Under
    // the four-day rule 1 January 2021, a Friday, leaves three days in its week, so week 1 starts
    // on Monday the 4th. 31 December 2019 stays in week 53 although the next day, in the same
    // week, is in week 1.
    const Case cases[] = {
        // Full weeks from Sunday, as every caller of the app uses.
        {DateTime(2024, 1, 1), Rule::FirstFullWeek, DayOfWeek::Sunday, 53},
        {DateTime(2024, 1, 6), Rule::FirstFullWeek, DayOfWeek::Sunday, 53},
        {DateTime(2024, 1, 7), Rule::FirstFullWeek, DayOfWeek::Sunday, 1},
        {DateTime(2023, 1, 1), Rule::FirstFullWeek, DayOfWeek::Sunday, 1},
        {DateTime(2023, 12, 31), Rule::FirstFullWeek, DayOfWeek::Sunday, 53},
        {DateTime(2024, 12, 31), Rule::FirstFullWeek, DayOfWeek::Sunday, 52},
        // The week holding 1 January is week 1.
        {DateTime(2022, 1, 1), Rule::FirstDay, DayOfWeek::Sunday, 1},
        {DateTime(2022, 1, 2), Rule::FirstDay, DayOfWeek::Sunday, 2},
        {DateTime(2000, 12, 31), Rule::FirstDay, DayOfWeek::Sunday, 54},  // leap year from Saturday
        // Four-day weeks from Monday (ISO-like, without week 1 of the next year).
        {DateTime(2021, 1, 3), Rule::FirstFourDayWeek, DayOfWeek::Monday, 53},
        {DateTime(2021, 1, 4), Rule::FirstFourDayWeek, DayOfWeek::Monday, 1},
        {DateTime(2020, 1, 1), Rule::FirstFourDayWeek, DayOfWeek::Monday, 1},
        {DateTime(2019, 12, 31), Rule::FirstFourDayWeek, DayOfWeek::Monday, 53},
        // The first days of year 1 belong to the (proleptic) year before.
        // (year 0, a leap year from Saturday, has 53).
        {DateTime(1, 1, 1), Rule::FirstFullWeek, DayOfWeek::Sunday, 53},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KVTUtil::GetWeekOfYear(c.date, c.rule, c.first), c.week)
            << KVTUtil::ConvertDateToInt(c.date) << " rule " << static_cast<int>(c.rule);
    }
    // 53 weeks when a year starts on a Sunday, or is a leap year starting on a Saturday.
    EXPECT_EQ(KVTUtil::GetTotalNumberOfWeeksInYear(2023, Rule::FirstFullWeek, DayOfWeek::Sunday),
              53);
    EXPECT_EQ(KVTUtil::GetTotalNumberOfWeeksInYear(2000, Rule::FirstFullWeek, DayOfWeek::Sunday),
              53);
    EXPECT_EQ(KVTUtil::GetTotalNumberOfWeeksInYear(2022, Rule::FirstFullWeek, DayOfWeek::Sunday),
              52);
    EXPECT_EQ(KVTUtil::GetTotalNumberOfWeeksInYear(2024, Rule::FirstFullWeek, DayOfWeek::Sunday),
              52);

    EXPECT_EQ(KVTUtil::GetStartDateForWeekOfYear(1, 2023), DateTime(2023, 1, 8));
    EXPECT_EQ(KVTUtil::GetStartDateForWeekOfYear(1, 2024), DateTime(2024, 1, 7));
    // Week numbers outside the range are pulled in, not refused: 0 acts as 1, and 99 gives the
    // same date as 54. Week 3 lies two weeks after 7 January, on the 21st.
    EXPECT_EQ(KVTUtil::GetStartDateForWeekOfYear(0, 2024), DateTime(2024, 1, 7));
    EXPECT_EQ(KVTUtil::GetStartDateForWeekOfYear(3, 2024), DateTime(2024, 1, 21));
    EXPECT_EQ(KVTUtil::GetStartDateForWeekOfYear(99, 2024),
              KVTUtil::GetStartDateForWeekOfYear(54, 2024));
}
