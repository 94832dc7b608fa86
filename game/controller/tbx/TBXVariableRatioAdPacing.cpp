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
    enabled = isEnabled;
    pattern.clear();
    if (enabled) pattern = ParsePattern(text);
    if (pattern.size() < 2) enabled = false;
}

bool TBXVariableRatioAdPacing::CanShowVariableRatioAd(KVT::System::DateTime now) {
    if (!enabled || pattern.size() < 2) return false;
    if (counter == 2) counterStartTime = now;
    if ((now - counterStartTime).TotalMinutes() >= resetTimerMinutes) counter = 1;
    if (counter > pattern.back()) {
        const std::int32_t last = pattern.back();
        const std::int32_t step = last - pattern[pattern.size() - 2];
        for (std::size_t i = 1; i <= EXTENSION_ENTRIES; ++i)
            pattern.push_back(last + static_cast<std::int32_t>(i) * step);
    }
    if (std::find(pattern.begin(), pattern.end(), counter) != pattern.end()) return true;
    ++counter;
    return false;
}

}  // namespace TBX::Common
