#include "engine/render/GenieWarp.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {

bool GenieWarp::Applies(const Material& material) {
    return material.ShaderName() == kShader && material.HasProperty(kStartRect);
}

GenieWarp::Inputs GenieWarp::FromMaterial(const Material& material) {
    Inputs in;
    in.start = material.GetRect(kStartRect);
    in.end = material.GetRect(kEndRect);
    in.textureBounds = material.GetRect(kTextureBounds, {0, 0, 1, 1});
    in.shapeCurve = material.GetTexture(kShapeCurveTexture).get();
    in.warp = material.GetFloat(kShapeWarpFactor, 0);
    in.scroll = material.GetFloat(kScrollFactor, 0);
    return in;
}

float GenieWarp::Shape(const Texture* curve, float s) {
    s = std::clamp(s, 0.0f, 1.0f);
    if (!curve || curve->Width() < 1) return 1.0f - s * s * (3.0f - 2.0f * s);
    // Texel i holds the profile at i / width.
    const int last = curve->Width() - 1;
    const float at = s * static_cast<float>(curve->Width());
    const int i = std::min(static_cast<int>(at), last);
    const int next = std::min(i + 1, last);
    const float f = std::clamp(at - static_cast<float>(i), 0.0f, 1.0f);
    const float a = curve->GetPixel(i, 0).r, b = curve->GetPixel(next, 0).r;
    return (a + (b - a) * f) / 255.0f;
}

void GenieWarp::Build(const Inputs& in, Grid& grid, int columns, int rows) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    const float warp = std::clamp(in.warp, 0.0f, 1.0f);
    const float scroll = std::clamp(in.scroll, 0.0f, 1.0f);
    // Unbent, every row is as wide as the start and they stay evenly spaced:
    // the picture is a rectangle, which one cell draws exactly and at the
    // rasteriser's cost of a plain quad.
    if (warp == 0) columns = rows = 1;
    const Rect& start = in.start;
    const Rect& end = in.end;
    const Rect& bounds = in.textureBounds;
    const bool down = end.Center().y < start.Center().y;
    // Rows run from the edge away from the target (row 0) to the one facing it.
    const float startFar = down ? start.YMax() : start.YMin();
    const float endFar = down ? end.YMax() : end.YMin();
    const float startStep = (down ? -1.0f : 1.0f) * std::fabs(start.height);
    const float endStep = (down ? -1.0f : 1.0f) * std::fabs(end.height);
    const float path = endFar - startFar;
    grid.positions.clear();
    grid.uvs.clear();
    for (int r = 0; r <= rows; ++r) {
        const float along = static_cast<float>(r) / static_cast<float>(rows);
        const float from = startFar + along * startStep;
        const float y = from + (endFar + along * endStep - from) * scroll;
        // Where the row is on the way to the target: the funnel's width there.
        const float s = std::fabs(path) > 1e-6f ? (y - startFar) / path : 1.0f;
        const float shape = Shape(in.shapeCurve, s);
        const float funnelLeft = end.XMin() + (start.XMin() - end.XMin()) * shape;
        const float funnelRight = end.XMax() + (start.XMax() - end.XMax()) * shape;
        const float left = start.XMin() + (funnelLeft - start.XMin()) * warp;
        const float right = start.XMax() + (funnelRight - start.XMax()) * warp;
        const float v = bounds.y + (down ? 1.0f - along : along) * bounds.height;
        for (int c = 0; c <= columns; ++c) {
            const float across = static_cast<float>(c) / static_cast<float>(columns);
            grid.positions.push_back({left + (right - left) * across, y});
            grid.uvs.push_back({bounds.x + across * bounds.width, v});
        }
    }
    const auto cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    if (grid.indices.size() == cells * 6 && grid.indices.size() > 2 &&
        grid.indices[2] == columns + 2)
        return;  // the same grid's triangles
    grid.indices.clear();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int a = r * (columns + 1) + c, b = a + columns + 1;
            grid.indices.insert(grid.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
}

}  // namespace Engine
