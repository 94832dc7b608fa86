#pragma once
// A value per claim count: the listed values, then growing by a fixed step
// per further claim, optionally capped (listed values are never capped).
#include <cstdint>
#include <string>
#include <vector>

namespace TBX::Achievements {

struct TBXAchievementCurve {
    std::string name;
    std::vector<std::int32_t> valuesPerTimesClaimed;
    std::int32_t valueIncreasePerExtraClaimCount = 0;
    bool useValueCap = false;
    std::int32_t valueCap = 0;

    std::int32_t GetValue(std::int32_t claimCount) const;
};

}  // namespace TBX::Achievements
