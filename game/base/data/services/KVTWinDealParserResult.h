#pragma once
// Stand-in for a parsed server-supplied winning deal: its encoded card order,
// number, solution, three score tables and extra key-values.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/base/data/services/KVTWinDealLeaderboard.h"

namespace KVT::Common {

struct KVTWinDealParserResult {
    std::string deck;
    std::int32_t gameId = 0;
    std::string solution;
    std::unique_ptr<KVTWinDealLeaderboard> scoreLeaderboard;
    std::unique_ptr<KVTWinDealLeaderboard> movesLeaderboard;
    std::unique_ptr<KVTWinDealLeaderboard> firstPlayLeaderboard;
    std::map<std::string, std::string> extraKeyValues;
};

}  // namespace KVT::Common
