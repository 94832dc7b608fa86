#pragma once
// The picture on the results view's leaderboard button.
#include <cstdint>

namespace KVT::Common {

enum class LeaderboardImages : std::int32_t { Winning = 0, Daily = 1, Local = 2 };

}  // namespace KVT::Common
