#pragma once
// Level lists as stored: decimal numbers joined by a divider. Reading keeps
// every piece, an empty or unparsable one as 0 (the text 10,,x gives 10, 0,
// 0), as the stored files have it; an empty text is the caller's default.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::Events::Travel {

// The most levels a stored event of the pattern may have (remote values allow
// far fewer); a count or a progress stored beyond it is damaged.
inline constexpr std::int32_t MAX_STORED_NUMBER_OF_NODES = 1000;
// The level counts of a travel map, stored or remote.
inline constexpr std::int32_t TRAVEL_MIN_MAP_NODES = 1;
inline constexpr std::int32_t TRAVEL_MAX_MAP_NODES = 150;

std::string FormatStringFromListOfLevels(std::span<const std::int32_t> levels, char divider = ',');
std::vector<std::int32_t> FormatListOfLevelsFromString(std::string_view text, char divider = ',');

}  // namespace KVT::Events::Travel
