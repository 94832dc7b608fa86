#pragma once
// Plain-rectangle measures and tests (x, y the minimum corner). All pure.
#include <algorithm>
#include <cmath>

#include "engine/math/Rect.h"

namespace KVT::Extensions {

// Strict: rectangles that only share an edge do not intersect.
constexpr bool Intersects(const Engine::Rect& rectA, const Engine::Rect& rectB) {
    return rectA.x < rectB.XMax() && rectB.x < rectA.XMax() && rectA.y < rectB.YMax() &&
           rectB.y < rectA.YMax();
}
// The overlap of the two; all zero when they do not intersect.
constexpr Engine::Rect Intersection(const Engine::Rect& rectA, const Engine::Rect& rectB) {
    if (!Intersects(rectA, rectB)) return {};
    const float x = std::max(rectA.x, rectB.x);
    const float y = std::max(rectA.y, rectB.y);
    return {x, y, std::min(rectA.XMax(), rectB.XMax()) - x,
            std::min(rectA.YMax(), rectB.YMax()) - y};
}
// Edges included: a rectangle contains itself.
constexpr bool Contains(const Engine::Rect& rectA, const Engine::Rect& rectB) {
    return rectA.x <= rectB.x && rectA.y <= rectB.y && rectA.XMax() >= rectB.XMax() &&
           rectA.YMax() >= rectB.YMax();
}
constexpr float Area(const Engine::Rect& rect) {
    return rect.width * rect.height;
}
constexpr float SmallerDimension(const Engine::Rect& rect) {
    return std::min(rect.width, rect.height);
}
constexpr float LargerDimension(const Engine::Rect& rect) {
    return std::max(rect.width, rect.height);
}
inline float Diagonal(const Engine::Rect& rect) {
    return std::sqrt(rect.width * rect.width + rect.height * rect.height);
}
// Larger over smaller dimension; 0 when the smaller one is 0.
constexpr float AspectRatio(const Engine::Rect& rect) {
    const float smaller = SmallerDimension(rect);
    return smaller == 0.0f ? 0.0f : LargerDimension(rect) / smaller;
}

}  // namespace KVT::Extensions
