#pragma once
// The text forms of the streak's stored lists: integers joined by ",", read
// back keeping every piece that parses. Day codes must also be calendar
// dates; a list that holds more pieces than its bound is refused whole.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace KVT::DailyStreak {

// Ascending, so a stored record reads the same for the same days.
std::string JoinDayCodes(const std::unordered_set<std::int32_t>& codes);
std::string JoinIntegers(const std::vector<std::int32_t>& values);

// Pieces that are no integer are skipped silently; codes that are no
// calendar date are dropped and a list beyond `maxPieces` is refused, each
// with one log line naming the list.
std::unordered_set<std::int32_t> ParseDayCodes(std::string_view text, std::size_t maxPieces,
                                               std::string_view listName);
std::vector<std::int32_t> ParseIntegers(std::string_view text, std::size_t maxPieces,
                                        std::string_view listName);

}  // namespace KVT::DailyStreak
