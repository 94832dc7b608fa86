/*
 * Parses a configuration date-time by moving one position through the text, part by part. The two
 * small helpers advance that position only on success, and the first part that does not fit ends
 * the parse with no value. Parts left out keep their zero, so a bare date means midnight.
 */
#include "services/crosspromo/KVTCrossPromoDates.h"

#include <cctype>

namespace KVT::CrossPromotion {

namespace {

// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view s, std::size_t& pos, std::size_t count, int& out) {
    // Checked before any character is read, so a short text fails instead of reading past its end.
    if (pos + count > s.size()) return false;
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = s[pos + i];
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

// Blanks at both ends go first, because the form is chosen by looking at fixed positions: '-' at
// index 4 or '/' at index 2.
std::optional<System::DateTime> ParseConfigDateTime(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millis = 0;
    if (s.size() >= 10 && s[4] == '-') {
        if (!Digits(s, pos, 4, year) || !Expect(s, pos, '-') || !Digits(s, pos, 2, month) ||
            !Expect(s, pos, '-') || !Digits(s, pos, 2, day))
            return std::nullopt;
    } else if (s.size() >= 10 && s[2] == '/') {
        if (!Digits(s, pos, 2, month) || !Expect(s, pos, '/') || !Digits(s, pos, 2, day) ||
            !Expect(s, pos, '/') || !Digits(s, pos, 4, year))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Once a 'T' or blank follows the date, hour and minute are required; a text ending in "T" is
    // refused.
    if (pos < s.size()) {
        if (s[pos] != 'T' && s[pos] != ' ') return std::nullopt;
        ++pos;
        if (!Digits(s, pos, 2, hour) || !Expect(s, pos, ':') || !Digits(s, pos, 2, minute))
            return std::nullopt;
        if (pos < s.size() && s[pos] == ':') {
            ++pos;
            if (!Digits(s, pos, 2, second)) return std::nullopt;
            if (pos < s.size() && s[pos] == '.') {
                ++pos;
                // The scale gives each fraction digit its weight: ".25" adds 2*100 and 5*10 for
                // 250 ms. From the fourth digit on the scale is 0, so ".1239" gives 123.
                int scale = 100;
                const std::size_t start = pos;
                while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
                    millis += (s[pos] - '0') * scale;
                    scale /= 10;
                    ++pos;
                }
                if (pos == start) return std::nullopt;
            }
        }
        if (pos < s.size()) {
            // A zone designator: "Z" or +HH:mm / -HH:mm.
            if (s[pos] == 'Z' && pos + 1 == s.size()) {
                ++pos;
            } else if (s[pos] == '+' || s[pos] == '-') {
                ++pos;
                // The offset is checked for its form and then dropped: "10:00+02:00" stays 10:00.
                // Its colon is optional, and nothing may follow it.
                int zh = 0, zm = 0;
                if (!Digits(s, pos, 2, zh)) return std::nullopt;
                if (pos < s.size() && s[pos] == ':') ++pos;
                if (!Digits(s, pos, 2, zm) || pos != s.size()) return std::nullopt;
            } else {
                return std::nullopt;
            }
        }
    }
    // The digit reader checks no ranges, so a month of 13 gets this far and is left to TryCreate,
    // whose result is returned as it is.
    return System::DateTime::TryCreate(year, month, day, hour, minute, second, millis);
}

}  // namespace KVT::CrossPromotion
