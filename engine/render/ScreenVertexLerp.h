#pragma once
// Between two vertices on the target, for the clippers that cut triangles
// into pieces (sprite masks, the gleam band).
#include <cstdint>

#include "engine/render/ScreenVertex.h"

namespace Engine {

// The vertex a part t of the way from a to b: position, texture coordinate
// and colour (rounded to the nearest byte).
inline ScreenVertex LerpScreenVertex(const ScreenVertex& a, const ScreenVertex& b, float t) {
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        const float v = static_cast<float>(x) + (static_cast<float>(y) - x) * t + 0.5f;
        return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    };
    ScreenVertex v;
    v.x = a.x + (b.x - a.x) * t;
    v.y = a.y + (b.y - a.y) * t;
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    v.colour = Color32(mix(a.colour.r, b.colour.r), mix(a.colour.g, b.colour.g),
                       mix(a.colour.b, b.colour.b), mix(a.colour.a, b.colour.a));
    return v;
}

// Where a value that is dp at p and dq at q (of opposite signs) crosses zero
// along the edge p - q, worked out from the edge's ends in one order
// whichever way it is walked: two polygons walking a shared edge the other
// way round each (the halves of a quad) cut it at the very same point, and
// their pieces meet without a crack.
inline ScreenVertex CutScreenVertex(const ScreenVertex& p, const ScreenVertex& q, float dp,
                                    float dq) {
    if (dp == 0) return p;
    if (dq == 0) return q;
    const bool forward = p.x < q.x || (p.x == q.x && p.y <= q.y);
    return forward ? LerpScreenVertex(p, q, dp / (dp - dq))
                   : LerpScreenVertex(q, p, dq / (dq - dp));
}

}  // namespace Engine
