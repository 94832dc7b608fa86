#pragma once
// The piece-shape atlas: a grid of cells, each one piece's quad (a grid cell
// with a margin for the tabs all round: the cell is pieceOverlapRatio of the
// quad). Alpha is the shape, red a bevel lit from the top left (128 flat).
//
// Cell index = parity * 9 + row class * 3 + column class, where parity is
// (row + column) % 2 of the piece in its puzzle (0: tabs out on every inner
// side, 1: holes on every inner side, so neighbours always interlock), the
// row class 0 top row, 1 inner, 2 bottom row, and the column class 0 left,
// 1 inner, 2 right. Outer sides are straight. The cells after 17 hold a
// plain square.
#include <memory>

namespace Engine {
class Texture;
}

namespace PuzzlesArt {

inline constexpr int kAtlasCells = 5;
inline constexpr int kCellPixels = 192;
inline constexpr float kOverlapRatio = 0.6666667f;

std::shared_ptr<Engine::Texture> DrawPieceAtlas();

}  // namespace PuzzlesArt
