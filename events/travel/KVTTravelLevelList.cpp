/*
 * Converts level lists to text and back, with no state between calls.
 */
#include "events/travel/KVTTravelLevelList.h"

#include <charconv>

namespace KVT::Events::Travel {

std::string FormatStringFromListOfLevels(std::span<const std::int32_t> levels, char divider) {
    std::string text;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) text += divider;
        text += std::to_string(levels[i]);
    }
    return text;
}

std::vector<std::int32_t> FormatListOfLevelsFromString(std::string_view text, char divider) {
    std::vector<std::int32_t> levels;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(divider, from);
        const std::string_view piece =
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        std::int32_t value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // A number must fill its whole piece, so "12a" and a value too large for 32 bits both
        // become 0.
        levels.push_back(ec == std::errc() && end == piece.data() + piece.size() ? value : 0);
        // Tested after the push, so the text behind the last divider counts as a piece: "10,"
        // gives 10, 0, and an empty text gives a single 0.
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return levels;
}

}  // namespace KVT::Events::Travel
