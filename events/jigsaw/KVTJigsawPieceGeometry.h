#pragma once
// Where a piece lies in its puzzle's picture and in the atlas of piece cuts.
// A piece's quad is 1.5 cells wide and high, centred on its cell, so the
// knobs of its cut reach into the neighbours; picture rows count upwards
// while piece rows count downwards.
#include <cstdint>

#include "engine/math/Rect.h"

namespace KVT::Events::Jigsaw::PieceGeometry {

inline constexpr float PIECE_OVERLAP_RATIO = 1.5f;
inline constexpr float EDGE_PIECE_OFFSET_RATIO = 1.0f / 6.0f;
inline constexpr std::int32_t ATLAS_COLS = 5;
inline constexpr std::int32_t ATLAS_ROWS = 5;
inline constexpr float ATLAS_CELL = 0.2f;
inline constexpr float ATLAS_INSET = 0.0005f;
inline constexpr float ATLAS_SIZE = 0.199f;

// The piece's quad in picture UV space, for the picture part `crop`.
inline Engine::Rect PieceImageRect(std::int32_t rows, std::int32_t cols, std::int32_t piece,
                                   Engine::Rect crop = {0, 0, 1, 1}) {
    if (rows <= 0 || cols <= 0) return {};
    const float sx = crop.width / static_cast<float>(cols);
    const float sy = crop.height / static_cast<float>(rows);
    const float startX = crop.x - sx * PIECE_OVERLAP_RATIO * EDGE_PIECE_OFFSET_RATIO;
    const float startY = crop.y - sy * PIECE_OVERLAP_RATIO * EDGE_PIECE_OFFSET_RATIO;
    const std::int32_t row = piece / cols, col = piece % cols;
    return {startX + sx * static_cast<float>(col), startY + sy * static_cast<float>(rows - 1 - row),
            sx * PIECE_OVERLAP_RATIO, sy * PIECE_OVERLAP_RATIO};
}

// The atlas rectangle of a cut: cells counted row by row from the top-left,
// V counted from the bottom, inset so neighbouring cells never bleed in.
inline Engine::Rect PieceAtlasRect(std::int32_t cell) {
    const std::int32_t col = cell % ATLAS_COLS, row = cell / ATLAS_COLS;
    return {static_cast<float>(col) * ATLAS_CELL + ATLAS_INSET,
            static_cast<float>(ATLAS_ROWS - 1 - row) * ATLAS_CELL + ATLAS_INSET, ATLAS_SIZE,
            ATLAS_SIZE};
}

}  // namespace KVT::Events::Jigsaw::PieceGeometry
