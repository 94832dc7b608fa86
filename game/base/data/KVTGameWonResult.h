#pragma once
// The record of one won deal as the deal and its score tables read it: replay
// flag, score, time, moves, undos and hints, and which of them are personal
// bests. The won flow of the game logic creates it and attaches the feature
// results it gathers.
#include <cstdint>
#include <memory>

namespace KVT::Common {

struct KVTPuzzleUpdateResult;

class KVTGameWonResult {
public:
    KVTGameWonResult(bool argWasReplay, std::int32_t argScore, std::int32_t argTime,
                     std::int32_t argMoves, std::int32_t argUndosMade, std::int32_t argHintsUsed,
                     bool argNewBestScore, bool argNewBestTime, bool argNewBestMoves)
        : wasReplay(argWasReplay),
          score(argScore),
          time(argTime),
          moves(argMoves),
          undosUsed(argUndosMade),
          hintsUsed(argHintsUsed),
          newBestScore(argNewBestScore),
          newBestTime(argNewBestTime),
          newBestMoves(argNewBestMoves),
          newPersonalBest(argNewBestScore || argNewBestTime || argNewBestMoves) {}
    virtual ~KVTGameWonResult() = default;

    bool hasViewedLeaderboard() const { return _hasViewedLeaderboard; }
    void MarkLeaderboardViewed() { _hasViewedLeaderboard = true; }

    bool wasReplay;
    std::int32_t score;
    std::int32_t time;
    std::int32_t moves;
    std::int32_t undosUsed;
    std::int32_t hintsUsed;
    bool newBestScore;
    bool newBestTime;
    bool newBestMoves;
    bool newPersonalBest;
    // What the win did to the puzzles (none when no piece was awarded for
    // it): the results screen's features read whether a piece was added.
    std::shared_ptr<const KVTPuzzleUpdateResult> puzzleResult;

private:
    bool _hasViewedLeaderboard = false;
};

}  // namespace KVT::Common
