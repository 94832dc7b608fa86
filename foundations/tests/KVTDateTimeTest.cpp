/*
 * Checks the date type, the span type and the app clock against fixed calendar facts. Most cases
 * are plain values, but two tests change state of the whole process, the time zone and the clock
 * source, and put it back before they end. They use EXPECT checks, which carry on after a failure,
 * so the restoring lines are still reached.
 */
#include "foundations/time/KVTDateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using KVT::Common::KVTDateTime;
using KVT::Common::KVTDayMonth;
using KVT::Common::KVTTimeSpan;
using KVT::System::DateTime;
using KVT::System::DateTimeKind;
using KVT::System::DayOfWeek;
using KVT::System::TimeSpan;

TEST(DateTime, CalendarFieldsAndKnownTicks) {
    DateTime epoch = DateTime::UnixEpoch();
    EXPECT_EQ(epoch.Ticks(), 621355968000000000);
    EXPECT_EQ(epoch.DayOfWeek(), DayOfWeek::Thursday);
    DateTime d(2024, 2, 29, 13, 45, 30, DateTimeKind::Utc);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 45);
    EXPECT_EQ(d.Second(), 30);
    // January's 31 days plus 29 make day 60, counted from 1.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.AddYears(1).Day(), 28);  // clamped to the month
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29));
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1));
}

TEST(DateTime, BinaryFormRoundTripsEveryKind) {
    DateTime utc(2026, 12, 27, 10, 0, 0, DateTimeKind::Utc);
    DateTime unspecified(2026, 12, 27, 10, 0, 0, DateTimeKind::Unspecified);
    DateTime local = utc.ToLocalTime();
    for (DateTime d : {utc, unspecified, local, DateTime::MinValue(), DateTime::MaxValue()}) {
        DateTime back = DateTime::FromBinary(d.ToBinary());
        EXPECT_EQ(back.Ticks(), d.Ticks());
        EXPECT_EQ(back.Kind(), d.Kind());
    }
    // Bit 62 of the binary form marks UTC; the ticks fill the bits below it.
    EXPECT_EQ(utc.ToBinary(), static_cast<std::int64_t>(utc.Ticks() | (1ll << 62)));
}

TEST(DateTime, LocalConversionFollowsTheZone) {
    const char* old = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    DateTime winter(2026, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    DateTime summer(2026, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    // Berlin is one hour ahead of UTC in January and two in July, so noon UTC becomes 13 and 14.
    EXPECT_EQ(winter.ToLocalTime().Hour(), 13);
    EXPECT_EQ(summer.ToLocalTime().Hour(), 14);
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime().Ticks(), summer.Ticks());
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(KVTTimeSpan, SpansInTimeAndInDays) {
    // Twenty minutes pass, but midnight lies between them, so the date span is a full day. The 21
    // hours within one date below give zero days.
    KVTTimeSpan across(DateTime(2026, 3, 1, 23, 50, 0), DateTime(2026, 3, 2, 0, 10, 0));
    EXPECT_EQ(across.spanBetweenTimes, TimeSpan(0, 20, 0));
    EXPECT_EQ(across.spanBetweenDates, TimeSpan(1, 0, 0, 0));
    KVTTimeSpan within(DateTime(2026, 3, 1, 1, 0, 0), DateTime(2026, 3, 1, 22, 0, 0));
    EXPECT_EQ(within.spanBetweenDates, TimeSpan::Zero());
    KVTTimeSpan backwards(DateTime(2026, 3, 2), DateTime(2026, 3, 1));
    EXPECT_LT(backwards.spanBetweenTimes, TimeSpan::Zero());
}

TEST(KVTDateTime, ClockCanBeDrivenAndDebugOffsetIsOff) {
    DateTime fixed(2030, 5, 6, 7, 8, 9, DateTimeKind::Utc);
    KVTDateTime::SetUtcSourceForTests([&] { return fixed; });
    EXPECT_EQ(KVTDateTime::UtcNow().Ticks(), fixed.Ticks());
    EXPECT_EQ(KVTDateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(KVTDateTime::Today().TimeOfDay(), TimeSpan::Zero());
    // An empty source brings the real clock back. It also drops the lambda, which refers to the
    // local variable fixed and must not outlive this test.
    KVTDateTime::SetUtcSourceForTests({});
    EXPECT_GT(KVTDateTime::UtcNow().Year(), 2020);
    EXPECT_EQ(KVTDateTime::ApplyDebugSystemTimeOffset(fixed), fixed);
    KVTDayMonth leap(DateTime(2024, 2, 29));
    EXPECT_EQ(leap, KVTDayMonth(29, KVT::Enums::Month::February));
}
