#pragma once
// Pieces the events map's pictures share: a clear canvas, a star and a
// sunburst.
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"

namespace EventsMapArtPieces {

inline Engine::Texture Blank(int w, int h) {
    Engine::Texture t(w, h);
    t.Fill(Engine::Color32(0, 0, 0, 0));
    return t;
}

// A five-pointed star, a point up.
inline ArtTools::Shape Star(float cx, float cy, float outer, float inner) {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = -ArtTools::kPi / 2 + static_cast<float>(i) * ArtTools::kPi / 5;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return ArtTools::Polygon(points);
}

// A ring of `rays` points round (cx, cy), from `inner` to `outer`.
inline ArtTools::Shape Sunburst(float cx, float cy, float outer, float inner, int rays) {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 2 * rays; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = static_cast<float>(i) * ArtTools::kPi / static_cast<float>(rays);
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return ArtTools::Polygon(points);
}

}  // namespace EventsMapArtPieces
