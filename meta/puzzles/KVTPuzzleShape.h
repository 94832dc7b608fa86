#pragma once
// The cut of a puzzle: rows and columns of pieces, numbered row by row from
// 0, and the piece outlines the puzzle view draws.
#include <cstdint>
#include <vector>

namespace KVT::Common {

struct KVTPuzzleShape {
    std::int32_t numPuzzlePieceRows = 0;
    std::int32_t numPuzzlePieceCols = 0;
    std::vector<std::int32_t> pieceArray;

    std::int32_t numPieces() const { return numPuzzlePieceRows * numPuzzlePieceCols; }
    std::int32_t RowOf(std::int32_t piece) const {
        return numPuzzlePieceCols > 0 ? piece / numPuzzlePieceCols : 0;
    }
    std::int32_t ColumnOf(std::int32_t piece) const {
        return piece - RowOf(piece) * numPuzzlePieceCols;
    }
    // Outside the first and last row and column.
    bool IsInnerPiece(std::int32_t piece) const {
        const std::int32_t row = RowOf(piece), col = ColumnOf(piece);
        return row > 0 && row < numPuzzlePieceRows - 1 && col > 0 && col < numPuzzlePieceCols - 1;
    }
};

}  // namespace KVT::Common
