/*
 * Compares two dotted versions by reading one number from each per round until a pair differs or
 * both texts are used up.
 */
#include "competition/leagues/specialopponent/TBXSpecialOpponentVersions.h"

#include <charconv>
#include <cstdint>

namespace TBX::Leagues {

namespace {

// The next number of the text from `at`, moving past its dot.
std::int64_t NextPart(std::string_view text, std::size_t& at) {
    const std::size_t dot = text.find('.', at);
    const std::string_view part =
        text.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at);
    at = dot == std::string_view::npos ? text.size() : dot + 1;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part has to parse, so "3b" counts as 0, not 3; an empty or overflowing part does
    // too.
    return error == std::errc() && end == part.data() + part.size() ? value : 0;
}

}  // namespace

int TBXSpecialOpponentVersions::Compare(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    // Runs until both texts end, so "1.2" equals "1.2.0" but is older than "1.2.1".
    while (i < a.size() || j < b.size()) {
        const std::int64_t x = i < a.size() ? NextPart(a, i) : 0;
        const std::int64_t y = j < b.size() ? NextPart(b, j) : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace TBX::Leagues
