#pragma once
// A date and time of day at 100-nanosecond resolution from year 1 to 9999 in
// the proleptic Gregorian calendar, with a kind (unspecified, UTC or local).
// Stored values use the 64-bit binary form (ticks plus kind).
#include <cstdint>
#include <optional>

#include "foundations/time/TimeSpan.h"

namespace KVT::System {

enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };
// Sunday is 0, Saturday is 6.
enum class DayOfWeek : int { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    // Ticks outside [MinTicks, MaxTicks] are clamped.
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < MinTicks ? MinTicks : (ticks > MaxTicks ? MaxTicks : ticks)),
          kind_(kind) {}
    // Invalid fields give the minimum date; use TryCreate to tell.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(MinTicks); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(1970, 1, 1, DateTimeKind::Utc); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for an invalid month

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const {
        return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000);
    }
    int DayOfYear() const;
    System::DayOfWeek DayOfWeek() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime AddTicks(std::int64_t t) const { return DateTime(ticks_ + t, kind_); }
    DateTime Add(TimeSpan s) const { return AddTicks(s.Ticks()); }
    DateTime AddMilliseconds(double v) const { return Add(TimeSpan::FromMilliseconds(v)); }
    DateTime AddSeconds(double v) const { return Add(TimeSpan::FromSeconds(v)); }
    DateTime AddMinutes(double v) const { return Add(TimeSpan::FromMinutes(v)); }
    DateTime AddHours(double v) const { return Add(TimeSpan::FromHours(v)); }
    DateTime AddDays(double v) const { return Add(TimeSpan::FromDays(v)); }
    // The day is clamped to the length of the target month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    static DateTime SpecifyKind(DateTime d, DateTimeKind kind) { return DateTime(d.ticks_, kind); }
    // Local conversions use the machine's time zone; unspecified counts as
    // local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);

    TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
    DateTime operator+(TimeSpan s) const { return AddTicks(s.Ticks()); }
    // Comparisons look at ticks only, whatever the kind.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Offset of the machine's local time from UTC at the given UTC instant.
TimeSpan LocalUtcOffsetAt(std::int64_t utcTicks);

}  // namespace KVT::System
