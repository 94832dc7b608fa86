/*
 * Sorts out which deals count for a weekly event and turns the week entry of a restore link into a
 * checked number, keeping no state and giving an empty optional for an entry that is absent or
 * refused.
 */
#include "events/framework/KVTWeeklyEventSupport.h"

#include <charconv>
#include <string>

#include "foundations/logging/KVTLogger.h"
#include "game/base/data/KVTDealBase.h"

namespace KVT::Events::WeeklyEventSupport {

bool IsWeeklyEventDealType(const Common::KVTDealBase* deal) {
    if (deal == nullptr) return false;
    using T = Common::KVTDealBase::Type;
    switch (deal->type) {
        case T::Random:
        case T::Winning:
        case T::Daily:
        case T::Tutorial:
        case T::Numbered:
            return true;
        default:
            return false;
    }
}

std::optional<std::int32_t> ParseRestoreWeeks(
    const Common::KVTIMultiRestoreHandler::Parameters& parameters, std::string_view key) {
    const auto it = parameters.find(key);
    if (it == parameters.end()) return std::nullopt;
    const std::string& text = it->second;
    std::int32_t weeks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), weeks);
    // from_chars stops at the first character it cannot use, so "3x" parses as 3 and only the end
    // check refuses it. Leading spaces and a plus sign are errors, and so is a number too large
    // for 32 bits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Common::KVTLogger::LogError(
            "Skipping Reward Collection Restore: Number of weeks to restore is not an integer");
        return std::nullopt;
    }
    if (weeks <= 0) {
        Common::KVTLogger::LogErrorFormat(
            "Skipping Reward Collection Restore: Number of reward collection weeks to restore is "
            "out of range. Restore weeks = {0}.",
            weeks);
        return std::nullopt;
    }
    return weeks;
}

}  // namespace KVT::Events::WeeklyEventSupport
