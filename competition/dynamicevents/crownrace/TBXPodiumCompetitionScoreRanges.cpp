/*
 * Turns the remote override text into a table of score ranges and picks the row for a player's
 * average. Parsing is all or nothing: one bad row empties the result, and GetScoreRanges then
 * falls back to the default table.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScoreRanges.h"

#include <charconv>
#include <optional>

#include "foundations/logging/KVTLogger.h"

namespace TBX::DynamicEvent::PodiumCompetition {

namespace {

// Empty pieces are kept, so a trailing '%' yields an empty last row, which fails the three-part
// check. The views point into the text and are valid only as long as it is.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// A whole decimal integer that fits 32 bits; none otherwise.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Comparing with the end rejects trailing characters such as "12a", which from_chars alone
    // would accept as 12.
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::vector<TargetScoreRange> Reject(std::string_view message, std::string_view overrideText) {
    KVT::Common::KVTLogger::LogErrorFormatAsException("{0}{1}", std::string(message),
                                                      std::string(overrideText));
    return {};
}

}  // namespace

const std::vector<TargetScoreRange>& defaultScoreRanges() {
    // The last bound is the largest float, so it catches averages of 4 and above.
    static const std::vector<TargetScoreRange> table{
        {1.0f, 0, 2500},
        {2.0f, 0, 5500},
        {3.0f, 0, 9000},
        {4.0f, 0, 12000},
        {std::numeric_limits<float>::max(), 0, 15000},
    };
    return table;
}

std::vector<TargetScoreRange> CalculateOverrideTargetScoreRanges(std::string_view overrideText) {
    std::vector<TargetScoreRange> table;
    if (overrideText.empty()) return table;
    // Starting at 0 rejects a negative first average. Equal neighbours pass, though
    // ChooseScoreRange then picks the earlier of the two.
    std::int32_t previousAverage = 0;
    for (std::string_view row : Split(overrideText, '%')) {
        const auto parts = Split(row, '&');
        if (parts.size() != 3)
            return Reject("Bot Range Target: & is not formatted properly ", overrideText);
        const auto average = ParseInt(parts[0]);
        if (!average || *average < previousAverage)
            return Reject("Bot Range Target: Avg must be ascending ", overrideText);
        const auto minimum = ParseInt(parts[1]);
        const auto maximum = ParseInt(parts[2]);
        // A missing maximum counts as 0 here, so a row like "2&5&x" is reported as a bad minimum,
        // while "2&0&x" gets through to the maximum's own check.
        if (!minimum || *minimum < 0 || maximum.value_or(0) < *minimum)
            return Reject("Bot Range Target: Min is not formatted properly ", overrideText);
        if (!maximum || *maximum <= 0)
            return Reject("Bot Range Target: Max is not formatted properly ", overrideText);
        previousAverage = *average;
        table.push_back({static_cast<float>(*average), *minimum, *maximum});
    }
    return table;
}

std::vector<TargetScoreRange> GetScoreRanges(std::string_view overrideText) {
    auto table = CalculateOverrideTargetScoreRanges(overrideText);
    return table.empty() ? defaultScoreRanges() : table;
}

TargetScoreRange ChooseScoreRange(const std::vector<TargetScoreRange>& table, float average) {
    if (table.empty()) return {};
    // The comparison is strict: in the default table an average of exactly 1 skips the first row
    // and gets 0 to 5500.
    for (const auto& row : table)
        if (row.avgMax > average) return row;
    return table.back();
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
