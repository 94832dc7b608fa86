/*
 * Reads one parameter through three gates, lookup, whole-text integer parse and lower bound, so a
 * caller that gets a value holds a count of at least 1.
 */
#include "events/travel/KVTTravelPatternSteps.h"

#include <charconv>
#include <string>

namespace KVT::Events::Travel {

std::optional<std::int32_t> ParseRestoreWeeks(
    const Common::KVTIMultiRestoreHandler::Parameters& parameters, std::string_view key) {
    const auto it = parameters.find(key);
    if (it == parameters.end()) return std::nullopt;
    const std::string& text = it->second;
    std::int32_t weeks = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), weeks);
    // from_chars stops at the first character it can't use, so the end check is what refuses "3x".
    if (ec != std::errc() || end != text.data() + text.size()) {
        Common::KVTLogger::LogError(
            "Skipping Reward Collection Restore: Number of weeks to restore is not an integer");
        return std::nullopt;
    }
    if (weeks < 1) {
        Common::KVTLogger::LogErrorFormat(RESTORE_WEEKS_OUT_OF_RANGE, weeks);
        return std::nullopt;
    }
    return weeks;
}

}  // namespace KVT::Events::Travel
