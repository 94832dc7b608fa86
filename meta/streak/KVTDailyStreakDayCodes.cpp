/*
 * Turns lists of integers into comma-separated text and back. Both parsers share ForEachPiece,
 * which checks the size of the whole list before it reads anything and then hands over each piece
 * that parses. ParseDayCodes filters those further by calendar date, while ParseIntegers takes
 * them as they come.
 */
#include "meta/streak/KVTDailyStreakDayCodes.h"

#include <algorithm>
#include <charconv>

#include "foundations/logging/KVTLogger.h"
#include "foundations/time/DateTime.h"

namespace KVT::DailyStreak {

namespace {

// The longest piece an int can take ("-2147483648") and its separator.
constexpr std::size_t kMaxPieceChars = 12;

std::optional<std::int32_t> ParsePiece(std::string_view piece) {
    // Spaces around a piece are allowed, as the list was read before.
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is removed here.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    // The number must fill the whole piece: "12a" stops early and is refused, as are an empty
    // piece and a value too large for 32 bits.
    if (ec != std::errc() || end != piece.data() + piece.size() || piece.empty())
        return std::nullopt;
    return v;
}

// Calls `add` with every integer piece; false (nothing added) when the list
// is beyond the bound.
template <typename Add>
bool ForEachPiece(std::string_view text, std::size_t maxPieces, std::string_view listName,
                  Add add) {
    if (text.empty()) return true;
    // Empty pieces count too: "1,,3" has two commas and so three pieces.
    const auto pieces = static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
    // The length is bounded as well, since a few pieces could still be very long: with maxPieces
    // at 10, text over 120 characters is refused.
    if (pieces > maxPieces || text.size() > maxPieces * kMaxPieceChars) {
        Common::KVTLogger::LogErrorFormat(
            "The stored list {0} holds {1} entries, more than {2}: it is not loaded.", listName,
            pieces, maxPieces);
        return false;
    }
    std::size_t start = 0;
    // The start may equal the size after a trailing comma: for "5," it becomes 2, the last piece
    // is empty and skipped, and the loop ends.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        if (auto v = ParsePiece(text.substr(start, end - start))) add(*v);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return true;
}

bool IsCalendarDate(std::int32_t code) {
    // Zero and negative codes are refused before the division, which would give negative parts.
    if (code <= 0) return false;
    // A code is year, month and day written as one number: 20240229 splits into 2024, 2 and 29 and
    // passes, while 20230229 is no real date.
    return System::DateTime::TryCreate(code / 10000, (code % 10000) / 100, code % 100).has_value();
}

}  // namespace

std::string JoinDayCodes(const std::unordered_set<std::int32_t>& codes) {
    // The set has no fixed order, so the codes are copied out and sorted.
    std::vector<std::int32_t> sorted(codes.begin(), codes.end());
    std::sort(sorted.begin(), sorted.end());
    return JoinIntegers(sorted);
}

std::string JoinIntegers(const std::vector<std::int32_t>& values) {
    std::string text;
    // Nine characters fit an eight-digit day code and its comma; longer values only make the
    // string grow.
    text.reserve(values.size() * 9);
    // The longest 32-bit value takes 11 characters, so the conversion below cannot run out of
    // room.
    char buffer[16];
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, values[i]);
        text.append(buffer, end);
    }
    return text;
}

std::unordered_set<std::int32_t> ParseDayCodes(std::string_view text, std::size_t maxPieces,
                                               std::string_view listName) {
    std::unordered_set<std::int32_t> codes;
    // Refused codes are counted, so a damaged list gives one log line and not one per code.
    std::size_t refused = 0;
    ForEachPiece(text, maxPieces, listName, [&](std::int32_t v) {
        if (IsCalendarDate(v))
            codes.insert(v);
        else
            ++refused;
    });
    if (refused > 0)
        Common::KVTLogger::LogErrorFormat(
            "The stored list {0} holds {1} codes that are no calendar date: they are dropped.",
            listName, refused);
    return codes;
}

std::vector<std::int32_t> ParseIntegers(std::string_view text, std::size_t maxPieces,
                                        std::string_view listName) {
    std::vector<std::int32_t> values;
    // Order and duplicates are kept here, unlike in the set of day codes.
    ForEachPiece(text, maxPieces, listName, [&](std::int32_t v) { values.push_back(v); });
    return values;
}

}  // namespace KVT::DailyStreak
