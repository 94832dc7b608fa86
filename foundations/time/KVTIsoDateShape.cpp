/*
 * Checks whether text is written like an ISO date with an optional time and zone, without building
 * a date. One position moves from left to right through the helpers, and the first mismatch ends
 * the check. Ranges are tested field by field, so day 31 passes for any month.
 */
#include "foundations/time/KVTIsoDateShape.h"

#include <cstddef>

namespace KVT::Common {
namespace {

// Reads `count` digits at `at` as a number within [min, max]; moves `at` on.
bool Field(std::string_view text, std::size_t& at, std::size_t count, int min, int max) {
    // The position never passes the end of the text, so this subtraction cannot wrap.
    if (text.size() - at < count) return false;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += count;
    return value >= min && value <= max;
}

// Moves on only after a match, so it can also test for an optional character.
bool Literal(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// Accepts nothing, "Z", "+hh", "+hhmm" or "+hh:mm", with either sign, and nothing after it.
bool Zone(std::string_view text, std::size_t at) {
    if (at == text.size()) return true;
    if (text[at] == 'Z') return at + 1 == text.size();
    if (text[at] != '+' && text[at] != '-') return false;
    ++at;
    if (!Field(text, at, 2, 0, 23)) return false;
    if (at == text.size()) return true;
    // The result is ignored because the colon is optional.
    Literal(text, at, ':');
    return Field(text, at, 2, 0, 59) && at == text.size();
}

}  // namespace

bool IsIsoDateTimeShape(std::string_view text) {
    std::size_t at = 0;
    if (!Field(text, at, 4, 0, 9999) || !Literal(text, at, '-') || !Field(text, at, 2, 1, 12) ||
        !Literal(text, at, '-') || !Field(text, at, 2, 1, 31))
        return false;
    if (at == text.size()) return true;
    if (text[at] != 'T' && text[at] != ' ') return false;
    ++at;
    if (!Field(text, at, 2, 0, 23) || !Literal(text, at, ':') || !Field(text, at, 2, 0, 59))
        return false;
    // A fraction is allowed only after seconds and needs 1 to 9 digits.
    if (Literal(text, at, ':')) {
        if (!Field(text, at, 2, 0, 59)) return false;
        if (Literal(text, at, '.')) {
            std::size_t digits = 0;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at, ++digits;
            if (digits < 1 || digits > 9) return false;
        }
    }
    return Zone(text, at);
}

// Expects text that has passed the shape check. In "2024-01-02T03:04+05:30" the character at 16 is
// the sign, so the zone's colon is not taken for seconds.
bool IsoDateTimeHasSeconds(std::string_view text) {
    // "YYYY-MM-DDThh:mm" is 16 characters; seconds follow their colon.
    constexpr std::size_t kSecondsColon = 16;
    return text.size() > kSecondsColon && text[kSecondsColon] == ':';
}

}  // namespace KVT::Common
