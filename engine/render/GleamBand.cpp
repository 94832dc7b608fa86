#include "engine/render/GleamBand.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ScreenVertexLerp.h"

namespace Engine {
namespace {

// Sutherland-Hodgman against one line of the sweep coordinate: keeps the
// part where sign * (s - limit) >= 0.
int ClipAt(const ScreenVertex* in, int n, ScreenVertex* out, const GleamBand::Frame& frame,
           float limit, float sign) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ScreenVertex& a = in[i];
        const ScreenVertex& b = in[(i + 1) % n];
        const float da = sign * (frame.At(a.x, a.y) - limit);
        const float db = sign * (frame.At(b.x, b.y) - limit);
        if (da >= 0) out[m++] = a;
        // (Cut from the edge's ends in one order: a neighbouring triangle cuts
        // their shared edge at the same point.)
        if ((da >= 0) != (db >= 0)) out[m++] = CutScreenVertex(a, b, da, db);
    }
    return m;
}

}  // namespace

float GleamBand::Centre(double seconds, float speed, float halfWidth) {
    const double sweeps = seconds * static_cast<double>(speed);
    const auto phase = static_cast<float>(sweeps - std::floor(sweeps));
    return -halfWidth + phase * (1 + 2 * halfWidth);
}

int GleamBand::Clip(const ScreenVertex (&triangle)[3], const Frame& frame, Piece (&out)[2]) {
    if (!(frame.halfWidth > 0) || !(frame.extent > 0)) return 0;
    const Color32 light(frame.colour);
    int pieces = 0;
    // The rising half [centre - w, centre], then the falling one. Each is cut
    // at the centre first, from the triangle itself, so the two halves meet
    // along the centre line at the very same corners.
    for (const float side : {-1.0f, 1.0f}) {
        ScreenVertex half[4];
        const int n = ClipAt(triangle, 3, half, frame, frame.centre, side);
        Piece& p = out[pieces];
        p.count = ClipAt(half, n, p.corners, frame, frame.centre + side * frame.halfWidth, -side);
        if (p.count < 3) continue;
        for (int i = 0; i < p.count; ++i) {
            ScreenVertex& v = p.corners[i];
            const float distance = std::fabs(frame.At(v.x, v.y) - frame.centre) / frame.halfWidth;
            const float strength = std::clamp(1 - distance, 0.0f, 1.0f);
            const int alpha =
                static_cast<int>(std::lround(light.a * strength * v.colour.a / 255.0f));
            v.colour = Color32(light.r, light.g, light.b, static_cast<std::uint8_t>(alpha));
        }
        ++pieces;
    }
    return pieces;
}

}  // namespace Engine
