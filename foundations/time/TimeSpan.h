/*
 * Holds one 64-bit tick count, with two ways in and two ways out. The integer constructors and
 * FromTicks keep the ticks exact, while the factories taking a double go through FromUnits, which
 * rounds to whole milliseconds. Days to Milliseconds split the span into parts; the Total readers
 * give the whole span in one unit, with its fraction.
 */
#pragma once
// A signed distance in time, counted in 100-nanosecond ticks.
#include <compare>
#include <cstdint>

namespace KVT::System {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // The 64-bit constants widen each product before it is added: one hour is already
    // 36,000,000,000 ticks, beyond a 32-bit int.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    // A fourth argument moves days to the front: (1, 2, 3) is 1 h 2 min 3 s, but (1, 2, 3, 0) is 1
    // day 2 h 3 min.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan FromTicks(std::int64_t t) { return TimeSpan(t); }
    // Fractions are kept to the millisecond, as the usual date libraries do.
    static TimeSpan FromDays(double v) { return FromUnits(v, TicksPerDay); }
    static TimeSpan FromHours(double v) { return FromUnits(v, TicksPerHour); }
    static TimeSpan FromMinutes(double v) { return FromUnits(v, TicksPerMinute); }
    static TimeSpan FromSeconds(double v) { return FromUnits(v, TicksPerSecond); }
    static TimeSpan FromMilliseconds(double v) { return FromUnits(v, TicksPerMillisecond); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Integer division truncates toward zero, so the parts of a negative span are negative or
    // zero: -90 minutes gives Days 0, Hours -1 and Minutes -30.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const {
        return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000);
    }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const {
        return static_cast<double>(ticks_) / TicksPerMillisecond;
    }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan o) {
        ticks_ += o.ticks_;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan o) {
        ticks_ -= o.ticks_;
        return *this;
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Rounds to the nearest millisecond, halves away from zero: 2.5 ms becomes 3.0 before the
    // truncating cast, so 30,000 ticks, and -2.5 ms gives -30,000.
    static TimeSpan FromUnits(double value, std::int64_t scale) {
        double ms = value * (static_cast<double>(scale) / TicksPerMillisecond);
        // Out-of-range values (and NaN) saturate instead of overflowing the cast.
        constexpr double kLimit = 9.2e14;  // milliseconds that still fit in ticks
        // The test is negated because a comparison with NaN is false: NaN enters here and becomes
        // 0, larger values become the limit. 9.2e14 ms times 10,000 is 9.2e18 ticks, just under
        // the 64-bit maximum of about 9.22e18.
        if (!(ms < kLimit)) ms = ms != ms ? 0.0 : kLimit;
        if (ms < -kLimit) ms = -kLimit;
        ms = ms >= 0 ? ms + 0.5 : ms - 0.5;
        return TimeSpan(static_cast<std::int64_t>(ms) * TicksPerMillisecond);
    }
    std::int64_t ticks_ = 0;
};

}  // namespace KVT::System
