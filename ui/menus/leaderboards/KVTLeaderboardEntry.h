#pragma once
// The leaderboard entry base as the screens name it, and the pictures of the
// results screen's leaderboard button.
#include <cstdint>

#include "game/base/data/services/KVTLeaderboardEntry.h"

namespace KVT::UI {

using Common::KVTLeaderboardEntry;

// The pictures of the results screen's leaderboard button, by deal kind.
enum class LeaderboardImages : std::int32_t { Winning = 0, Daily = 1, Local = 2 };

}  // namespace KVT::UI
