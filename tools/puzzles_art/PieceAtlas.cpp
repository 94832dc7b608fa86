#include "PieceAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace PuzzlesArt {
namespace {

// One piece in quad units: the quad is [0, 1]^2 (y down), the grid cell the
// centred square of side kOverlapRatio.
struct PieceShape {
    // Per side (top, right, bottom, left): 0 straight, 1 tab out, -1 hole.
    int sides[4];

    bool Inside(float x, float y) const {
        const float m = (1.0f - kOverlapRatio) / 2.0f;
        const float lo = m, hi = 1.0f - m, mid = 0.5f;
        // A tab is a disc whose centre lies beyond the side, a hole the same
        // disc seen from the neighbour.
        const float r = kOverlapRatio * 0.17f, off = kOverlapRatio * 0.07f;
        const float cx[4] = {mid, hi + off, mid, lo - off};
        const float cy[4] = {lo - off, mid, hi + off, mid};
        const float hx[4] = {mid, hi - off, mid, lo + off};
        const float hy[4] = {lo + off, mid, hi - off, mid};
        auto inDisc = [&](float px, float py) {
            return (x - px) * (x - px) + (y - py) * (y - py) <= r * r;
        };
        for (int s = 0; s < 4; ++s)
            if (sides[s] == 1 && inDisc(cx[s], cy[s])) return true;
        if (x < lo || x > hi || y < lo || y > hi) return false;
        for (int s = 0; s < 4; ++s)
            if (sides[s] == -1 && inDisc(hx[s], hy[s])) return false;
        return true;
    }
};

PieceShape ShapeOfCell(int index) {
    PieceShape p{{0, 0, 0, 0}};
    if (index >= 18) return p;
    const int parity = index / 9, rowClass = (index % 9) / 3, colClass = index % 3;
    const int inner = parity == 0 ? 1 : -1;
    p.sides[0] = rowClass == 0 ? 0 : inner;
    p.sides[2] = rowClass == 2 ? 0 : inner;
    p.sides[3] = colClass == 0 ? 0 : inner;
    p.sides[1] = colClass == 2 ? 0 : inner;
    return p;
}

}  // namespace

std::shared_ptr<Engine::Texture> DrawPieceAtlas() {
    const int size = kAtlasCells * kCellPixels;
    auto atlas = std::make_shared<Engine::Texture>(size, size, "PuzzlePieceAtlas");
    constexpr int kSamples = 4;
    const float bevel = 5.0f / kCellPixels;
    for (int cell = 0; cell < kAtlasCells * kAtlasCells; ++cell) {
        const PieceShape shape = ShapeOfCell(cell);
        const int ox = (cell % kAtlasCells) * kCellPixels, oy = (cell / kAtlasCells) * kCellPixels;
        for (int y = 0; y < kCellPixels; ++y) {
            for (int x = 0; x < kCellPixels; ++x) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        hits += shape.Inside((x + (sx + 0.5f) / kSamples) / kCellPixels,
                                             (y + (sy + 0.5f) / kSamples) / kCellPixels);
                const auto alpha = static_cast<std::uint8_t>(
                    std::lround(255.0f * static_cast<float>(hits) / (kSamples * kSamples)));
                const float px = (x + 0.5f) / kCellPixels, py = (y + 0.5f) / kCellPixels;
                // Lit from the top left: brighter where the shape ends above
                // and to the left, darker where it ends below and to the right.
                const float lit = static_cast<float>(shape.Inside(px + bevel, py + bevel)) -
                                  static_cast<float>(shape.Inside(px - bevel, py - bevel));
                const auto bright =
                    static_cast<std::uint8_t>(std::clamp(128.0f + 70.0f * lit, 0.0f, 255.0f));
                atlas->SetPixel(ox + x, oy + y, Engine::Color32(bright, bright, bright, alpha));
            }
        }
    }
    return atlas;
}

}  // namespace PuzzlesArt
