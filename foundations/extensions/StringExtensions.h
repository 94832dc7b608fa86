#pragma once
// Text helpers used across the system: parsing with a default, membership tests,
// emoji removal, reversal, search, truncation and formatting that cannot throw.
// Texts are UTF-8; positions are byte offsets, lengths are counted in code points.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/util/KVTTextFormat.h"

namespace KVT::Extensions {

// Machine-number parsing in the C locale, the same on every device: surrounding
// white space and a leading sign are allowed; floats also take a decimal point,
// an exponent, "inf"/"infinity"/"nan" and ',' group separators between groups of
// three digits before the point. Anything else, or an out-of-range value, gives
// the default.
std::int32_t ToInt32(std::string_view s, std::int32_t defaultValue);
// The same parse; none when the text is no 32-bit integer.
std::optional<std::int32_t> TryParseInt32(std::string_view s);
std::int64_t ToLong(std::string_view s, std::int64_t defaultValue);
float ToFloat(std::string_view s, float defaultValue);
double ToDouble(std::string_view s, double defaultValue);

// True when the text equals, byte for byte, any element; false for no elements.
bool MatchesAny(std::string_view argString, std::span<const std::string> argStringsToCheck);
bool Contains(std::span<const std::string> argStrings, std::string_view argStringToCheck);

// The text without the emoji code points of the app's emoji set.
std::string RemoveEmojis(std::string_view argString);

// The text with its code points in reverse order (a byte that starts no valid
// sequence is moved as it is).
std::string Reverse(std::string_view argString);

// Byte offsets of the non-overlapping occurrences, ascending; empty for an empty
// value.
std::vector<std::int32_t> AllIndicesOf(std::string_view inputString, std::string_view value);

// At most maxLength code points: a longer text keeps its first
// (maxLength - length of the appendix) code points followed by the appendix.
std::string Truncate(std::string_view argString, std::int32_t maxLength,
                     std::string_view truncationAppendString);

// Composite formatting that reports a bad format through the logger's exception
// report and then returns the format unchanged; an empty format gives "".
std::string SafeFormat(std::string_view format, std::span<const std::string> args);
template <typename... Args>
std::string SafeFormat(std::string_view format, const Args&... args) {
    const std::string texts[] = {std::string(), KVT::Common::ToFormatText(args)...};
    return SafeFormat(format, std::span<const std::string>(texts + 1, sizeof...(Args)));
}

}  // namespace KVT::Extensions
