/*
 * Parses a pattern of deal counts and matches a running counter against it to decide when an ad
 * may show. A refusal raises the counter, but an acceptance leaves it alone. The caller therefore
 * has to call IncrementVariableRatioAdCounter after showing an ad, or the same count is accepted
 * again until the reset time runs out.
 */
#include "game/controller/tbx/TBXVariableRatioAdPacing.h"

#include <algorithm>
#include <charconv>

namespace TBX::Common {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The numbers of the pattern, or an empty list when it is not a strictly
// increasing list of positive decimal numbers.
std::vector<std::int32_t> ParsePattern(std::string_view text) {
    std::vector<std::int32_t> numbers;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = Trim(text.substr(0, comma));
        std::int32_t value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // Parsing stops at the first character that is no digit, so the end check rejects "5x"; a
        // number too large for 32 bits sets ec. One bad piece drops the whole list, as in "3,5,5".
        if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size() ||
            value <= 0 || (!numbers.empty() && value <= numbers.back()))
            return {};
        numbers.push_back(value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return numbers;
}

}  // namespace

void TBXVariableRatioAdPacing::SetVariableAdPattern(std::string_view text, bool isEnabled) {
    variableRatioAdsEnabled = isEnabled;
    variableRatioAdPattern.clear();
    if (variableRatioAdsEnabled) variableRatioAdPattern = ParsePattern(text);
    if (variableRatioAdPattern.size() < 2) variableRatioAdsEnabled = false;
}

bool TBXVariableRatioAdPacing::CanShowVariableRatioAd(KVT::System::DateTime now) {
    if (!variableRatioAdsEnabled || variableRatioAdPattern.size() < 2) return false;
    // The reset window starts at count 2 and restarts on each call made while the counter is still
    // there. At count 1 an elapsed window changes nothing.
    if (variableRatioAdCounter == 2) variableRatioAdCounterStartTime = now;
    if ((now - variableRatioAdCounterStartTime).TotalMinutes() >= variableRatioAdPatternResetTimer)
        variableRatioAdCounter = 1;
    // Past its end the pattern continues with its last gap: 3,5 at count 6 gains 7, 9 and so on up
    // to 25. The last entry and gap are read before the loop because push_back moves the end.
    if (variableRatioAdCounter > variableRatioAdPattern.back()) {
        const std::int32_t last = variableRatioAdPattern.back();
        const std::int32_t step = last - variableRatioAdPattern[variableRatioAdPattern.size() - 2];
        for (std::size_t i = 1; i <= EXTENSION_ENTRIES; ++i)
            variableRatioAdPattern.push_back(last + static_cast<std::int32_t>(i) * step);
    }
    if (std::find(variableRatioAdPattern.begin(), variableRatioAdPattern.end(),
                  variableRatioAdCounter) != variableRatioAdPattern.end())
        return true;
    ++variableRatioAdCounter;
    return false;
}

}  // namespace TBX::Common
