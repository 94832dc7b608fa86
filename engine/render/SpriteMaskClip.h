#pragma once
// Sprite masks on the CPU: screen-space triangles cut to the inside or the
// outside of the union of mask triangles. The pieces are convex polygons cut
// by the masks' edges, with position, colour and texture coordinate
// interpolated linearly along the cuts, which is how the rasteriser fills
// them anyway; overlapping masks never make a piece twice.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/ScreenVertex.h"

namespace Engine {

// How a renderer's drawing meets the sprite masks of its camera.
enum class SpriteMaskInteraction : std::uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

using MaskTriangle = std::array<Vector2, 3>;

class SpriteMaskClipper {
public:
    // Appends to outVertices/outIndices the parts of the triangles
    // (indices into `vertices`) that the interaction keeps; indices written
    // are absolute in outVertices. None keeps everything as it is.
    void Clip(std::span<const ScreenVertex> vertices, std::span<const int> indices,
              std::span<const MaskTriangle> masks, SpriteMaskInteraction interaction,
              std::vector<ScreenVertex>& outVertices, std::vector<int>& outIndices);

private:
    using Polygon = std::vector<ScreenVertex>;
    // A mask triangle, or two that make a convex quad.
    struct Shape {
        Vector2 corners[4];
        int count;
        static Shape Of(const MaskTriangle& t);
        // Becomes the quad of this triangle and `t` when they share an edge
        // and make a convex quad; false (unchanged) otherwise.
        bool Join(const MaskTriangle& t);
    };
    // The pieces of `piece` outside the mask, appended to `out`; returns the
    // part inside it (possibly empty).
    void SplitByMask(const Polygon& piece, const Shape& mask, std::vector<Polygon>& outside,
                     Polygon& inside);
    static void Emit(const Polygon& polygon, std::vector<ScreenVertex>& outVertices,
                     std::vector<int>& outIndices);

    // Kept between calls: a steady scene clips without allocating.
    std::vector<Polygon> pieces_, next_, outside_;
    Polygon inside_, scratch_;
    std::vector<Shape> near_;
};

}  // namespace Engine
