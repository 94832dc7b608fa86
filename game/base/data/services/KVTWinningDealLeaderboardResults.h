#pragma once
// Where a won game landed on a winning deal's three leaderboards; -1 means
// not ranked. The best-time rank is kept only when the score was ranked and
// is not counted among the ranked boards.
#include <cstdint>

namespace KVT::Common {

class KVTWinningDealLeaderboardResults {
public:
    KVTWinningDealLeaderboardResults(std::int32_t argBestScoreRank, std::int32_t argBestTimeRank,
                                     std::int32_t argBestMovesRank, std::int32_t argFirstPlayRank)
        : bestScoreRank(argBestScoreRank),
          newBestScore(argBestScoreRank != -1),
          bestTimeRank(argBestScoreRank == -1 ? -1 : argBestTimeRank),
          bestMovesRank(argBestMovesRank),
          newBestMoves(argBestMovesRank != -1),
          firstPlayRank(argFirstPlayRank),
          newBestFirstPlay(argFirstPlayRank != -1),
          numRankedLeaderboards(static_cast<std::int32_t>(newBestScore) +
                                static_cast<std::int32_t>(newBestMoves) +
                                static_cast<std::int32_t>(newBestFirstPlay)),
          newBestOnLeaderboards(numRankedLeaderboards > 0) {}

    std::int32_t bestScoreRank;
    bool newBestScore;
    std::int32_t bestTimeRank;
    std::int32_t bestMovesRank;
    bool newBestMoves;
    std::int32_t firstPlayRank;
    bool newBestFirstPlay;
    std::int32_t numRankedLeaderboards;
    bool newBestOnLeaderboards;
};

}  // namespace KVT::Common
