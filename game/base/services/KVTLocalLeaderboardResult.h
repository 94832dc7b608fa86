#pragma once
// One placement on a local leaderboard.
#include <cstdint>

namespace KVT::Common {

struct KVTLocalLeaderboardResult {
    enum class TimeScope : std::int32_t { Week = 0, Month = 1, AllTime = 2 };
    std::int32_t rank = -1;
    std::int32_t leaderboardType = 0;
    TimeScope timeScope = TimeScope::Week;
};

}  // namespace KVT::Common
