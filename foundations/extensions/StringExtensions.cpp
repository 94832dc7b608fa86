/*
 * Parses numbers, filters and rearranges UTF-8 text, and formats with a fallback. The integer
 * parsers share one template that yields an empty optional on failure, and the float parsers share
 * another that returns the default itself. Emoji removal and reversal walk the text one decoded
 * code point at a time, while truncation counts code points and converts the count to a byte
 * offset before cutting. The functions keep no state between calls.
 */
#include "foundations/extensions/StringExtensions.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUtf8.h"

namespace KVT::Extensions {
namespace {

// Space plus the run from tab to carriage return, which also holds line feed, vertical tab and
// form feed. Plain comparisons keep the result independent of the locale and valid for negative
// char values.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Accepts a decimal integer that fills the whole trimmed text. Failure is an empty optional rather
// than a default, so both the defaulting and the optional callers can build on it.
template <typename Int>
std::optional<Int> ParseInteger(std::string_view s) {
    s = Trim(s);
    // from_chars takes a leading '-' but not '+', so the plus is removed here. The second check is
    // then needed, or "+-5" would be read as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    Int value{};
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" succeeds with ptr at 'a',
    // and only the end test refuses it. A value too large for Int is reported through ec.
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

// Removes ',' group separators from the integer part: the first group holds one
// to three digits and every later group exactly three. A comma anywhere else, or
// a group of another size, makes the text no number.
bool StripGroupSeparators(std::string_view s, std::string& out) {
    // Without a point or exponent find_first_of returns npos, and min turns that into the full
    // length. "1,234.5e3" splits into "1,234" and ".5e3".
    const std::size_t intEnd = std::min(s.find_first_of(".eE"), s.size());
    std::string_view intPart = s.substr(0, intEnd);
    const std::string_view rest = s.substr(intEnd);
    if (rest.find(',') != std::string_view::npos) return false;
    // Text without commas passes through unchecked, which lets words such as "inf" and "nan" reach
    // from_chars.
    if (intPart.find(',') == std::string_view::npos) {
        out.assign(s);
        return true;
    }
    // The sign is copied first so that it does not count towards the size of the first group.
    out.clear();
    if (!intPart.empty() && (intPart.front() == '+' || intPart.front() == '-')) {
        out += intPart.front();
        intPart.remove_prefix(1);
    }
    bool first = true;
    while (true) {
        const std::size_t comma = intPart.find(',');
        const std::string_view group = intPart.substr(0, comma);
        // "1,234,567" passes as groups of 1, 3 and 3 digits and becomes "1234567". "12,34" fails
        // on its second group, and ",123" on its empty first one.
        const bool sizeOk = first ? (!group.empty() && group.size() <= 3) : group.size() == 3;
        if (!sizeOk ||
            !std::all_of(group.begin(), group.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        out.append(group);
        // No further comma means that this was the last group. A trailing comma, as in "123,",
        // leaves one more empty group, which fails the size test.
        if (comma == std::string_view::npos) break;
        intPart.remove_prefix(comma + 1);
        first = false;
    }
    out.append(rest);
    return true;
}

// Works in stages: trim, drop group separators, take off the sign, parse the magnitude, then put
// the sign back. Failure at any stage returns defaultValue.
template <typename Float>
Float ParseFloat(std::string_view s, Float defaultValue) {
    s = Trim(s);
    if (s.empty()) return defaultValue;
    std::string cleaned;
    if (!StripGroupSeparators(s, cleaned)) return defaultValue;
    std::string_view body = cleaned;
    bool negative = false;
    // from_chars refuses '+', so both signs are handled by hand and the magnitude alone is parsed.
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // A second sign, or hexadecimal digits, are not numbers here.
    if (body.empty() || body.front() == '+' || body.front() == '-') return defaultValue;
    Float value{};
    auto [ptr, ec] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    // The first parse does not store a value when it is out of range, so the text is read again as
    // a double. For float, "1e40" fits a double and is narrowed. Text that does not fit a double
    // either, such as "1e400", fails again and gives the default.
    if (ec == std::errc::result_out_of_range) {
        // Overflow gives infinity and underflow zero, as for a text read into a
        // wider type and narrowed.
        double wide{};
        auto r = std::from_chars(body.data(), body.data() + body.size(), wide,
                                 std::chars_format::general);
        if (r.ec != std::errc() || r.ptr != body.data() + body.size()) return defaultValue;
        value = static_cast<Float>(wide);
        ptr = r.ptr;
        ec = std::errc();
    }
    // Trailing characters make the whole text invalid, so "1.5x" gives the default and not 1.5.
    if (ec != std::errc() || ptr != body.data() + body.size()) return defaultValue;
    // Negating at the end also keeps the sign of zero: "-0" gives -0.0.
    return negative ? -value : value;
}

// Both ends are inclusive; a single code point has first equal to last.
struct Range {
    char32_t first, last;
};

// The app's emoji set, as code-point ranges in ascending order.
constexpr Range kEmojiRanges[] = {
    {0xA9, 0xA9},       {0xAE, 0xAE},       {0x203C, 0x203C},   {0x2049, 0x2049},
    {0x2122, 0x2122},   {0x2139, 0x2139},   {0x2194, 0x2199},   {0x21A9, 0x21AA},
    {0x231A, 0x231B},   {0x2328, 0x2328},   {0x23CF, 0x23CF},   {0x23E9, 0x23F3},
    {0x23F8, 0x23FA},   {0x24C2, 0x24C2},   {0x25AA, 0x25AB},   {0x25B6, 0x25B6},
    {0x25C0, 0x25C0},   {0x25FB, 0x25FE},   {0x2600, 0x2604},   {0x260E, 0x260E},
    {0x2611, 0x2611},   {0x2614, 0x2615},   {0x2618, 0x2618},   {0x261D, 0x261D},
    {0x2620, 0x2620},   {0x2622, 0x2623},   {0x2626, 0x2626},   {0x262A, 0x262A},
    {0x262E, 0x262F},   {0x2638, 0x263A},   {0x2640, 0x2640},   {0x2642, 0x2642},
    {0x2648, 0x2653},   {0x2660, 0x2660},   {0x2663, 0x2663},   {0x2665, 0x2666},
    {0x2668, 0x2668},   {0x267B, 0x267B},   {0x267F, 0x267F},   {0x2692, 0x2697},
    {0x2699, 0x2699},   {0x269B, 0x269C},   {0x26A0, 0x26A1},   {0x26AA, 0x26AB},
    {0x26B0, 0x26B1},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26C8, 0x26C8},
    {0x26CE, 0x26CF},   {0x26D1, 0x26D1},   {0x26D3, 0x26D4},   {0x26E9, 0x26EA},
    {0x26F0, 0x26F5},   {0x26F7, 0x26FA},   {0x26FD, 0x26FD},   {0x2702, 0x2702},
    {0x2705, 0x2705},   {0x2708, 0x270D},   {0x270F, 0x270F},   {0x2712, 0x2712},
    {0x2714, 0x2714},   {0x2716, 0x2716},   {0x271D, 0x271D},   {0x2721, 0x2721},
    {0x2728, 0x2728},   {0x2733, 0x2734},   {0x2744, 0x2744},   {0x2747, 0x2747},
    {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},
    {0x2763, 0x2764},   {0x2795, 0x2797},   {0x27A1, 0x27A1},   {0x27B0, 0x27B0},
    {0x27BF, 0x27BF},   {0x2934, 0x2935},   {0x2B05, 0x2B07},   {0x2B1B, 0x2B1C},
    {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x3030, 0x3030},   {0x303D, 0x303D},
    {0x3297, 0x3297},   {0x3299, 0x3299},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F170, 0x1F171}, {0x1F17E, 0x1F17F}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A},
    {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F202}, {0x1F21A, 0x1F21A}, {0x1F22F, 0x1F22F},
    {0x1F232, 0x1F23A}, {0x1F250, 0x1F251}, {0x1F300, 0x1F321}, {0x1F324, 0x1F393},
    {0x1F396, 0x1F397}, {0x1F399, 0x1F39B}, {0x1F39E, 0x1F3F0}, {0x1F3F3, 0x1F3F5},
    {0x1F3F7, 0x1F3FF}, {0x1F400, 0x1F4FD}, {0x1F4FF, 0x1F53D}, {0x1F549, 0x1F54E},
    {0x1F550, 0x1F567}, {0x1F56F, 0x1F570}, {0x1F573, 0x1F57A}, {0x1F587, 0x1F587},
    {0x1F58A, 0x1F58D}, {0x1F590, 0x1F590}, {0x1F595, 0x1F596}, {0x1F5A4, 0x1F5A5},
    {0x1F5A8, 0x1F5A8}, {0x1F5B1, 0x1F5B2}, {0x1F5BC, 0x1F5BC}, {0x1F5C2, 0x1F5C4},
    {0x1F5D1, 0x1F5D3}, {0x1F5DC, 0x1F5DE}, {0x1F5E1, 0x1F5E1}, {0x1F5E3, 0x1F5E3},
    {0x1F5E8, 0x1F5E8}, {0x1F5EF, 0x1F5EF}, {0x1F5F3, 0x1F5F3}, {0x1F5FA, 0x1F64F},
    {0x1F680, 0x1F6C5}, {0x1F6CB, 0x1F6D2}, {0x1F6E0, 0x1F6E5}, {0x1F6E9, 0x1F6E9},
    {0x1F6EB, 0x1F6EC}, {0x1F6F0, 0x1F6F0}, {0x1F6F3, 0x1F6F6}, {0x1F910, 0x1F91E},
    {0x1F920, 0x1F927}, {0x1F930, 0x1F930}, {0x1F933, 0x1F93A}, {0x1F93C, 0x1F93E},
    {0x1F940, 0x1F945}, {0x1F947, 0x1F94B}, {0x1F950, 0x1F95E}, {0x1F980, 0x1F991},
    {0x1F9C0, 0x1F9C0},
};

// Binary search that relies on the table being ascending and free of overlaps. A new range must go
// in at its sorted place, or lookups near it can miss.
bool IsEmoji(char32_t cp) {
    // Finds the first range that starts after cp, so only the range before it can hold cp. For
    // 0x231C that is the one starting at 0x2328; the range before ends at 0x231B, so the answer is
    // false. A cp below 0xA9 gives begin, which has no predecessor.
    const auto* it = std::upper_bound(std::begin(kEmojiRanges), std::end(kEmojiRanges), cp,
                                      [](char32_t v, const Range& r) { return v < r.first; });
    return it != std::begin(kEmojiRanges) && cp <= std::prev(it)->last;
}

}  // namespace

std::int32_t ToInt32(std::string_view s, std::int32_t defaultValue) {
    return ParseInteger<std::int32_t>(s).value_or(defaultValue);
}
// Lets a caller tell a failed parse from text that really holds the default value.
std::optional<std::int32_t> TryParseInt32(std::string_view s) {
    return ParseInteger<std::int32_t>(s);
}
std::int64_t ToLong(std::string_view s, std::int64_t defaultValue) {
    return ParseInteger<std::int64_t>(s).value_or(defaultValue);
}
float ToFloat(std::string_view s, float defaultValue) {
    return ParseFloat(s, defaultValue);
}
double ToDouble(std::string_view s, double defaultValue) {
    return ParseFloat(s, defaultValue);
}

bool MatchesAny(std::string_view argString, std::span<const std::string> argStringsToCheck) {
    return std::any_of(argStringsToCheck.begin(), argStringsToCheck.end(),
                       [&](const std::string& s) { return s == argString; });
}

// The same linear scan as MatchesAny with the arguments the other way round.
bool Contains(std::span<const std::string> argStrings, std::string_view argStringToCheck) {
    return MatchesAny(argStringToCheck, argStrings);
}

std::string RemoveEmojis(std::string_view argString) {
    std::string out;
    out.reserve(argString.size());
    for (std::size_t i = 0; i < argString.size();) {
        const auto c = KVT::Common::Utf8::DecodeAt(argString, i);
        // Invalid bytes are kept as they are. Each code point is judged alone, so joiners (U+200D)
        // and variation selectors (U+FE0F), which are not in the table, stay behind when the emoji
        // around them go.
        if (!(c.valid && IsEmoji(c.value))) out.append(argString.substr(i, c.length));
        i += c.length;
    }
    return out;
}

// Fills the output from the back, copying each sequence with its bytes in their original order.
// For "aé", 'a' lands at byte 2 and the two bytes of 'é' at 0 and 1. A combining mark is a code
// point of its own, so it ends up before its base letter.
std::string Reverse(std::string_view argString) {
    std::string out(argString.size(), '\0');
    std::size_t end = argString.size();
    for (std::size_t i = 0; i < argString.size();) {
        const std::size_t len = KVT::Common::Utf8::DecodeAt(argString, i).length;
        end -= len;
        out.replace(end, len, argString.substr(i, len));
        i += len;
    }
    return out;
}

std::vector<std::int32_t> AllIndicesOf(std::string_view inputString, std::string_view value) {
    std::vector<std::int32_t> hits;
    // An empty value would match at the same position again and again, and the loop would not end.
    if (value.empty()) return hits;
    // The search resumes after the whole match, so "aa" in "aaaa" gives 0 and 2, not 1.
    for (std::size_t at = inputString.find(value); at != std::string_view::npos;
         at = inputString.find(value, at + value.size())) {
        hits.push_back(static_cast<std::int32_t>(at));
    }
    return hits;
}

std::string Truncate(std::string_view argString, std::int32_t maxLength,
                     std::string_view truncationAppendString) {
    namespace U = KVT::Common::Utf8;
    const std::size_t length = U::CountCodePoints(argString);
    // A negative limit returns the text whole, and testing it first keeps it from being cast to a
    // huge unsigned number.
    if (argString.empty() || maxLength < 0 || length <= static_cast<std::size_t>(maxLength)) {
        return std::string(argString);
    }
    const std::size_t appendix = U::CountCodePoints(truncationAppendString);
    // Compared before subtracting because the unsigned difference would wrap. A limit of 8 with
    // "..." keeps 5 code points.
    const std::size_t keep = static_cast<std::size_t>(maxLength) > appendix
                                 ? static_cast<std::size_t>(maxLength) - appendix
                                 : 0;
    // Cutting at the byte offset of a code point avoids splitting a multi-byte sequence.
    std::string out(argString.substr(0, U::OffsetOfCodePoint(argString, keep)));
    out.append(truncationAppendString);
    return out;
}

// The template overload in the header turns its arguments into texts and ends up here.
std::string SafeFormat(std::string_view format, std::span<const std::string> args) {
    if (format.empty()) return std::string();
    try {
        return KVT::Common::FormatComposite(format, args);
    } catch (const KVT::Common::KVTFormatException& e) {
        // The report joins the error, the format and the argument texts, so a bad format can be
        // traced to its call.
        std::string reason = std::string(e.what()) + ": " + std::string(format) + " with args (";
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (i > 0) reason += ", ";
            reason += args[i];
        }
        reason += ")";
        KVT::Common::KVTLogger::LogException(KVT::Common::KVTLogger::TypeNameOf(e), reason, &e,
                                             true);
        return std::string(format);
    }
}

}  // namespace KVT::Extensions
