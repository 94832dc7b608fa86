#pragma once
// Rectangle helpers of the table's geometry.
#include <algorithm>

#include "engine/math/Rect.h"

namespace KVT::Common {

// The area two rectangles share; 0 when they do not overlap.
inline float IntersectionArea(const Engine::Rect& a, const Engine::Rect& b) {
    const float w = std::min(a.XMax(), b.XMax()) - std::max(a.XMin(), b.XMin());
    const float h = std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin());
    return (w > 0.0f && h > 0.0f) ? w * h : 0.0f;
}

// x in [xMin, xMax) and y in [yMin, yMax).
inline bool RectContains(const Engine::Rect& r, float x, float y) {
    return x >= r.XMin() && x < r.XMax() && y >= r.YMin() && y < r.YMax();
}

}  // namespace KVT::Common
