#pragma once
// Stand-in for the ranks a win reached on a winning deal's three tables; -1
// means not ranked. A best-time rank is kept as -1 when the best-score rank is.
#include <cstdint>

namespace KVT::Common {

class KVTWinningDealLeaderboardResults {
public:
    KVTWinningDealLeaderboardResults(std::int32_t argBestScoreRank, std::int32_t argBestTimeRank,
                                     std::int32_t argBestMovesRank, std::int32_t argFirstPlayRank)
        : bestScoreRank(argBestScoreRank),
          bestTimeRank(argBestScoreRank == -1 ? -1 : argBestTimeRank),
          bestMovesRank(argBestMovesRank),
          firstPlayRank(argFirstPlayRank) {
        for (std::int32_t rank : {bestScoreRank, bestTimeRank, bestMovesRank, firstPlayRank}) {
            if (rank != -1) ++numRankedLeaderboards;
            if (rank == 1) newBestOnLeaderboards = true;
        }
    }

    std::int32_t bestScoreRank;
    std::int32_t bestTimeRank;
    std::int32_t bestMovesRank;
    std::int32_t firstPlayRank;
    bool newBestOnLeaderboards = false;
    std::int32_t numRankedLeaderboards = 0;
};

}  // namespace KVT::Common
