#include "engine/render/SpriteMaskClip.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ScreenVertexLerp.h"

namespace Engine {
namespace {

// > 0 when p lies left of the directed edge a -> b.
float Side(Vector2 a, Vector2 b, float x, float y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Sutherland-Hodgman against one half-plane: keeps the side whose sign is
// `keep` (+1 left of a -> b, -1 right, points on the line kept by both).
void ClipHalfPlane(const std::vector<ScreenVertex>& in, Vector2 a, Vector2 b, float keep,
                   std::vector<ScreenVertex>& out) {
    out.clear();
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ScreenVertex& p = in[i];
        const ScreenVertex& q = in[(i + 1) % n];
        const float sp = keep * Side(a, b, p.x, p.y), sq = keep * Side(a, b, q.x, q.y);
        if (sp >= 0) out.push_back(p);
        if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) out.push_back(CutScreenVertex(p, q, sp, sq));
    }
    if (out.size() < 3) out.clear();
}

struct Box {
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    void Take(float x, float y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

bool BoxesMeet(const Box& box, const MaskTriangle& m) {
    const float mMinX = std::min({m[0].x, m[1].x, m[2].x}),
                mMaxX = std::max({m[0].x, m[1].x, m[2].x});
    const float mMinY = std::min({m[0].y, m[1].y, m[2].y}),
                mMaxY = std::max({m[0].y, m[1].y, m[2].y});
    return box.maxX > mMinX && box.minX < mMaxX && box.maxY > mMinY && box.minY < mMaxY;
}

}  // namespace

SpriteMaskClipper::Shape SpriteMaskClipper::Shape::Of(const MaskTriangle& t) {
    return {{t[0], t[1], t[2], {}}, 3};
}

bool SpriteMaskClipper::Shape::Join(const MaskTriangle& t) {
    if (count != 3) return false;
    // Which corner of each the other lacks, and how many they share.
    const auto same = [](Vector2 p, Vector2 q) { return p.x == q.x && p.y == q.y; };
    int own = -1, other = -1, shared = 0;
    for (int i = 0; i < 3; ++i) {
        bool found = false;
        for (int j = 0; j < 3; ++j) found = found || same(corners[i], t[j]);
        if (found)
            ++shared;
        else
            own = i;
        bool mine = false;
        for (int j = 0; j < 3; ++j) mine = mine || same(t[i], corners[j]);
        if (!mine) other = i;
    }
    if (shared != 2 || own < 0 || other < 0) return false;
    // Around the quad: own corner, the next shared one, the other's corner,
    // the last shared one.
    const Vector2 quad[4] = {corners[own], corners[(own + 1) % 3], t[other],
                             corners[(own + 2) % 3]};
    // Convex: every turn the same way (and none straight).
    float sign = 0;
    for (int i = 0; i < 4; ++i) {
        const float turn =
            Side(quad[i], quad[(i + 1) % 4], quad[(i + 2) % 4].x, quad[(i + 2) % 4].y);
        if (turn == 0 || (sign != 0 && (turn > 0) != (sign > 0))) return false;
        sign = turn;
    }
    for (int i = 0; i < 4; ++i) corners[i] = quad[i];
    count = 4;
    return true;
}

void SpriteMaskClipper::SplitByMask(const Polygon& piece, const Shape& mask,
                                    std::vector<Polygon>& outside, Polygon& inside) {
    inside.clear();
    // Corners counter-clockwise (left of each edge is inside), whatever the
    // mask's winding; a degenerate mask covers nothing.
    const float area = Side(mask.corners[0], mask.corners[1], mask.corners[2].x, mask.corners[2].y);
    if (area == 0) {
        outside.push_back(piece);
        return;
    }
    const float keepIn = area > 0 ? 1.0f : -1.0f;
    Polygon rest = piece;
    for (int e = 0; e < mask.count && !rest.empty(); ++e) {
        const Vector2 a = mask.corners[e], b = mask.corners[(e + 1) % mask.count];
        ClipHalfPlane(rest, a, b, -keepIn, scratch_);
        if (!scratch_.empty()) outside.push_back(scratch_);
        ClipHalfPlane(rest, a, b, keepIn, scratch_);
        rest.swap(scratch_);
    }
    inside = std::move(rest);
}

void SpriteMaskClipper::Emit(const Polygon& polygon, std::vector<ScreenVertex>& outVertices,
                             std::vector<int>& outIndices) {
    if (polygon.size() < 3) return;
    const int base = static_cast<int>(outVertices.size());
    outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        outIndices.push_back(base);
        outIndices.push_back(base + i);
        outIndices.push_back(base + i + 1);
    }
}

void SpriteMaskClipper::Clip(std::span<const ScreenVertex> vertices, std::span<const int> indices,
                             std::span<const MaskTriangle> masks, SpriteMaskInteraction interaction,
                             std::vector<ScreenVertex>& outVertices, std::vector<int>& outIndices) {
    const auto n = static_cast<int>(vertices.size());
    const auto valid = [n](int i) { return i >= 0 && i < n; };
    // The masks that meet the geometry's box. Every triangle is cut by each
    // of them alike, even where it lies away from the mask: a triangle cut
    // where its neighbour is not would meet it at a corner lying only about
    // on their shared edge, which leaves pixels along the edge to neither.
    Box box;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (!valid(indices[t]) || !valid(indices[t + 1]) || !valid(indices[t + 2])) continue;
        for (std::size_t k = t; k < t + 3; ++k)
            box.Take(vertices[indices[k]].x, vertices[indices[k]].y);
    }
    // Two masks in a row that make a convex quad (a rectangle's halves) cut
    // as that quad: their shared edge cuts nothing, so the pieces inside
    // them need not meet along it.
    near_.clear();
    for (const MaskTriangle& mask : masks) {
        if (!BoxesMeet(box, mask)) continue;
        if (near_.empty() || !near_.back().Join(mask)) near_.push_back(Shape::Of(mask));
    }
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
        if (!valid(i0) || !valid(i1) || !valid(i2)) continue;
        const Polygon triangle = {vertices[i0], vertices[i1], vertices[i2]};
        if (interaction == SpriteMaskInteraction::None) {
            Emit(triangle, outVertices, outIndices);
            continue;
        }
        // Outside: what is left after every mask took its part. Inside: the
        // part each mask takes of what the masks before it left.
        pieces_.assign(1, triangle);
        for (const Shape& mask : near_) {
            next_.clear();
            for (const Polygon& piece : pieces_) {
                outside_.clear();
                SplitByMask(piece, mask, outside_, inside_);
                next_.insert(next_.end(), outside_.begin(), outside_.end());
                if (interaction == SpriteMaskInteraction::VisibleInsideMask)
                    Emit(inside_, outVertices, outIndices);
            }
            pieces_.swap(next_);
            if (pieces_.empty()) break;
        }
        if (interaction == SpriteMaskInteraction::VisibleOutsideMask)
            for (const Polygon& piece : pieces_) Emit(piece, outVertices, outIndices);
    }
}

}  // namespace Engine
