/*
 * Looks up a tier's value by claim count and extends the list in a straight line past its end.
 * With values 10, 20, 50 and a step of 25, count 2 gives 50, count 3 gives 75 and count 4 gives
 * 100, or 80 under a cap of 80.
 */
#include "meta/achievements/TBXAchievementCurve.h"

#include <algorithm>
#include <limits>

namespace TBX::Achievements {

std::int32_t TBXAchievementCurve::GetValue(std::int32_t claimCount) const {
    // A negative count is a normal input: previousClaimRequiredValue passes -1 before the first
    // claim.
    if (claimCount < 0 || valuesPerTimesClaimed.empty()) return 0;
    const auto length = static_cast<std::int32_t>(valuesPerTimesClaimed.size());
    if (claimCount < length) return valuesPerTimesClaimed[static_cast<std::size_t>(claimCount)];
    // Computed wide so that long curves saturate instead of wrapping.
    const std::int64_t value = static_cast<std::int64_t>(valuesPerTimesClaimed.back()) +
                               static_cast<std::int64_t>(valueIncreasePerExtraClaimCount) *
                                   (static_cast<std::int64_t>(claimCount) - length + 1);
    std::int64_t result = std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max());
    if (useValueCap) result = std::min<std::int64_t>(result, valueCap);
    return static_cast<std::int32_t>(result);
}

}  // namespace TBX::Achievements
