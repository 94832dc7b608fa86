#pragma once
// What the features gave a win, kept with the win's result until the next deal.
#include <optional>
#include <vector>

#include "game/base/data/services/KVTWinningDealLeaderboardResults.h"
#include "game/base/services/KVTGameWonExpResult.h"
#include "game/base/services/KVTLocalLeaderboardResult.h"
#include "game/base/services/KVTPuzzleUpdateResult.h"

namespace KVT::Common {

struct KVTGameWonFeatureResults {
    std::optional<KVTWinningDealLeaderboardResults> winningDealLeaderboardResults;
    std::optional<std::vector<KVTLocalLeaderboardResult>> localLeaderboardResults;
    std::optional<KVTGameWonExpResult> expResult;
    std::optional<KVTPuzzleUpdateResult> puzzleResult;
};

}  // namespace KVT::Common
