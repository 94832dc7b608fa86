#pragma once
// Whether a win earned a puzzle piece.

namespace KVT::Common {

struct KVTPuzzleUpdateResult {
    bool pieceAdded = false;
};

}  // namespace KVT::Common
