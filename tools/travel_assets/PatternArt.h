#pragma once
// Pictures every kind of the travel pattern draws alike, in its own numbers.
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"

namespace PatternArt {

// Light behind an earned badge: `count` thin wedges of half-angle
// `halfWidth` (radians) from the centre of a square picture, cut at its
// inscribed circle.
inline Engine::Texture BadgeRays(int size, int count, float halfWidth, Engine::Color32 colour) {
    using namespace ArtTools;
    Engine::Texture t(size, size);
    const float c = static_cast<float>(size) / 2;
    std::vector<Shape> rays;
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(count);
        rays.push_back(
            Polygon({{c, c},
                     {c + c * std::cos(a - halfWidth), c + c * std::sin(a - halfWidth)},
                     {c + c * std::cos(a + halfWidth), c + c * std::sin(a + halfWidth)}}));
    }
    Fill(t, Minus(Union(std::move(rays)), Minus(Disc(c, c, 2 * c), Disc(c, c, c - 1))), colour);
    return t;
}

}  // namespace PatternArt
