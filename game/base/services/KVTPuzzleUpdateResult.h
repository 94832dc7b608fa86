#pragma once
// What one award of puzzle pieces did: whether a piece (and a bonus piece)
// was placed, which ones, and the puzzle they went into (it stays the
// completed puzzle when the manager has moved on to the next one).
#include <cstdint>
#include <memory>

namespace KVT::Common {

class KVTPuzzleProgress;

struct KVTPuzzleUpdateResult {
    bool pieceAdded = false;
    std::int32_t pieceAddedIndex = 0;
    bool bonusPieceAdded = false;
    std::int32_t bonusPieceIndex = 0;
    std::shared_ptr<KVTPuzzleProgress> puzzleProgress;
};

}  // namespace KVT::Common
