#pragma once
// Display texts of statistic values in the current culture: grouped whole
// numbers ("N0"), two decimals ("N2"), percentages and minutes and seconds.
// Display only; stored values never pass through here.
#include <cstdint>
#include <string>

namespace KVT::Stats {

std::string FormatN0(std::int64_t value);
std::string FormatN2(double value);
// A fraction (0.5 = 50 %) with the given number of decimals.
std::string FormatPercent(double fraction, int decimals);
// "m:ss" of a number of seconds; negative seconds show as 0:00.
std::string ToTimeString(std::int64_t seconds);

}  // namespace KVT::Stats
