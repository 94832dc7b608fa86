#pragma once
// The one check for a stored number that sizes, indexes or limits something.
// A save, a cloud copy or a stored file may hold any number, so such a value
// is brought into its range where it loads, never trusted:
//
//   level = StoredClamp("PlayerLevel", reader.GetInt(LEVEL_KEY, 1), 1, MAX_LEVEL);
//   if (!StoredInRange("NumEntries", count, 0, MAX_ENTRIES)) return;  // refused
//
// A value outside its range (a NaN among them) is logged as an error with its
// name, the value, its range and what is used instead.
#include <string_view>
#include <type_traits>

namespace KVT::Common {

namespace StoredRangeDetail {
// Writes the log line; `used` is null when the value is refused.
void Report(std::string_view name, double value, double min, double max, const double* used);
void Report(std::string_view name, long long value, long long min, long long max,
            const long long* used);

template <typename T>
using Wide = std::conditional_t<std::is_floating_point_v<T>, double, long long>;

template <typename T>
bool Inside(T value, T min, T max) {
    return value >= min && value <= max;  // false for a NaN
}
}  // namespace StoredRangeDetail

// `value` when it lies in [min, max]; else the nearer bound (`min` for a NaN),
// logged.
template <typename T>
T StoredClamp(std::string_view name, T value, T min, T max) {
    static_assert(std::is_arithmetic_v<T> && sizeof(T) <= sizeof(long long));
    using W = StoredRangeDetail::Wide<T>;
    if (StoredRangeDetail::Inside(value, min, max)) return value;
    const T used = value > max ? max : min;
    const W wideUsed = static_cast<W>(used);
    StoredRangeDetail::Report(name, static_cast<W>(value), static_cast<W>(min), static_cast<W>(max),
                              &wideUsed);
    return used;
}

// Whether `value` lies in [min, max]; a value outside is logged as refused.
template <typename T>
bool StoredInRange(std::string_view name, T value, T min, T max) {
    static_assert(std::is_arithmetic_v<T> && sizeof(T) <= sizeof(long long));
    using W = StoredRangeDetail::Wide<T>;
    if (StoredRangeDetail::Inside(value, min, max)) return true;
    StoredRangeDetail::Report(name, static_cast<W>(value), static_cast<W>(min), static_cast<W>(max),
                              nullptr);
    return false;
}

}  // namespace KVT::Common
