#pragma once
// The monthly trophy the daily challenges award.
#include <cstdint>

namespace KVT::Common {

enum class KVTDailyChallengeTrophyType : std::int32_t {
    None = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3
};

}  // namespace KVT::Common
