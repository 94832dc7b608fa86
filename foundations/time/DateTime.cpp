/*
 * Converts between a count of 100-nanosecond ticks since 0001-01-01 and calendar fields, time
 * kinds and the 64-bit stored form. Fields are checked, turned into a day number and scaled to
 * ticks; reading a field runs the day arithmetic backwards. Conversions to and from local time
 * share one offset lookup, which expects a UTC instant, so going from local to UTC has to estimate
 * that instant first.
 */
#include "foundations/time/DateTime.h"

#include <ctime>

namespace KVT::System {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// The stored form keeps the kind in the top two bits and the ticks in the lower 62. Bit 63 marks
// local and bit 62 UTC; MaxTicks is below 2^62, so ticks never reach them.
constexpr std::uint64_t kLocalMask = 0x8000000000000000ull;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr std::int64_t kTicksCeiling = 0x4000000000000000ll;
constexpr std::int64_t kUnixEpochDays = 719162;  // days from 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so a leap day falls at its end and January and February
    // belong to the year before.
    y -= m <= 2;
    // 400 years always have 146097 days. Taking 399 off a negative year makes the division round
    // down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Gives the days before the month counted from March: April is 1, and (153 + 2) / 5 = 31, the
    // length of March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day number of 1970-01-01 counted from 0000-03-01: era 4 gives 584388 and the
    // rest 135080, so that date returns 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days so that 365 divides evenly into years. The last term matters on the
    // final day of an era: 146096 becomes 145999 and gives year 399, where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Month 0 is March and month 10 is January, whose calendar year is one later than the
    // March-based one.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

Civil CivilOf(std::int64_t ticks) {
    return CivilFromDays(ticks / kTicksPerDay - kUnixEpochDays);
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table lookup. The 0 also makes every day of such a month fail the check
    // in TryCreate.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond, DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
        kUnixEpochDays;
    const std::int64_t ticks =
        days * kTicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
        second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

// Invalid fields give tick 0 but keep the requested kind.
DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(TryCreate(year, month, day, 0, 0, 0, 0, kind).value_or(DateTime(0, kind))) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(
          TryCreate(year, month, day, hour, minute, second, 0, kind).value_or(DateTime(0, kind))) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(TryCreate(year, month, day, hour, minute, second, millisecond, kind)
                   .value_or(DateTime(0, kind))) {}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}

int DateTime::DayOfYear() const {
    const Civil c = CivilOf(ticks_);
    return static_cast<int>(
               DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day)) -
               DaysFromCivil(c.year, 1, 1)) +
           1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<System::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilOf(ticks_);
    // Months are counted from zero so that carries work by division. January 2024 plus 1 is 24289:
    // year 2024, remainder 1, so February.
    std::int64_t total = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    int year = static_cast<int>(total / 12);
    int month = static_cast<int>(total % 12) + 1;
    // Checked before the month is used: a negative total can give a month below 1, but its year is
    // then below 1 too.
    if (year < 1) return DateTime(MinTicks, kind_);
    if (year > 9999) return DateTime(MaxTicks, kind_);
    int day = c.day;
    const int dim = DaysInMonth(year, month);
    // January 31 plus one month is February 29 in 2024; taking the month off again gives January
    // 29, not 31.
    if (day > dim) day = dim;
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
        kUnixEpochDays;
    return DateTime(days * kTicksPerDay + ticks_ % kTicksPerDay, kind_);
}

TimeSpan LocalUtcOffsetAt(std::int64_t utcTicks) {
    const std::int64_t unixSeconds =
        (utcTicks - kUnixEpochDays * kTicksPerDay) / TimeSpan::TicksPerSecond;
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // If the lookup fails, local time is treated as equal to UTC.
    if (!localtime_r(&t, &local)) return TimeSpan::Zero();
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + LocalUtcOffsetAt(ticks_).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // Find the UTC instant whose local time is this one; two rounds settle
    // the offset near a daylight-saving change.
    std::int64_t guess = ticks_ - LocalUtcOffsetAt(ticks_).Ticks();
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. For local 01:30 the first round looks
    // up 01:30 UTC, gets +2 and guesses 23:30 the day before; the offset there is +1, which gives
    // the right 00:30.
    guess = ticks_ - LocalUtcOffsetAt(guess).Ticks();
    return DateTime(guess, DateTimeKind::Utc);
}

std::int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        // Local times are stored as UTC ticks, so a reader in another time zone gets the same
        // instant. This difference is not clamped and can fall below zero near year 1.
        std::int64_t stored = ticks_ - LocalUtcOffsetAt(ToUniversalTime().ticks_).Ticks();
        // A negative value wraps to just below 2^62: midnight of 0001-01-01 at +1 hour is stored
        // as 2^62 less one hour.
        if (stored < 0) stored = kTicksCeiling + stored;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | kLocalMask);
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) |
                                     (static_cast<std::uint64_t>(kind_) << 62));
}

DateTime DateTime::FromBinary(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    if (bits & kLocalMask) {
        std::int64_t utc = static_cast<std::int64_t>(bits & kTicksMask);
        // Undoes that wrap. Values within a day of 2^62 lie far above MaxTicks, so no ordinary
        // date is mistaken for one.
        if (utc > kTicksCeiling - kTicksPerDay) utc -= kTicksCeiling;
        return DateTime(utc + LocalUtcOffsetAt(utc).Ticks(), DateTimeKind::Local);
    }
    // Bit 63 is clear here, so only unspecified and UTC can come out.
    const auto kind = static_cast<DateTimeKind>((bits >> 62) & 0x3);
    return DateTime(static_cast<std::int64_t>(bits & kTicksMask),
                    kind == DateTimeKind::Utc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace KVT::System
