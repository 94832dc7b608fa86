/*
 * Builds each icon as a point test out of the IconShapes helpers, so nothing is drawn until a
 * painter such as Fill samples the result. Positions and stroke widths are fractions of the side,
 * with y growing downwards, but the corner radii are fixed pixels. RoundRect clamps between its
 * inset edges, so each rectangle must be at least twice its radius in both directions, which sets
 * a least size for some icons.
 */
#pragma once
// Icon shapes for buttons, each inside a square of side `s` whose top left
// is (x, y): a cross, a five-pointed star, a gear, an "i" in a ring, a
// house, a play triangle, a gift box and a padlock, and a tick. Painted in
// one colour over a button's own picture.
#include <cmath>
#include <utility>
#include <vector>

#include "tools/art_common/IconShapes.h"

namespace ArtTools::ButtonIcons {

inline Shape Cross(float x, float y, float s) {
    // For s = 100 the strokes run between 20 and 80 and are 16 wide, so their round ends reach 12
    // and 88.
    const float a = s * 0.2f, b = s * 0.8f, w = s * 0.16f;
    return Union({Line(x + a, y + a, x + b, y + b, w), Line(x + b, y + a, x + a, y + b, w)});
}

inline Shape Star(float x, float y, float s) {
    std::vector<std::pair<float, float>> points;
    // The centre sits a little low because the top point reaches a full radius up, but the two
    // bottom points only about 0.37 s down.
    const float cx = x + s / 2, cy = y + s * 0.53f;
    for (int i = 0; i < 10; ++i) {
        const float r = (i % 2 ? 0.2f : 0.46f) * s;
        // Starts straight up and steps 36 degrees, even points on the outer radius and odd ones on
        // the inner.
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Polygon(std::move(points));
}

inline Shape Gear(float x, float y, float s) {
    const float cx = x + s / 2, cy = y + s / 2;
    std::vector<Shape> teeth{Disc(cx, cy, s * 0.3f)};
    // Each tooth runs from the rim to the centre, its inner end hidden in the disc.
    for (int i = 0; i < 8; ++i)
        teeth.push_back(Turned(RoundRect(cx - s * 0.07f, cy - s * 0.44f, cx + s * 0.07f, cy, 1), cx,
                               cy, static_cast<float>(i) * 45.0f));
    // The hole is cut last, from the whole union, or the teeth would fill it.
    return Minus(Union(std::move(teeth)), Disc(cx, cy, s * 0.13f));
}

inline Shape Info(float x, float y, float s) {
    const float cx = x + s / 2;
    return Union({Arc(cx, y + s / 2, s * 0.4f, s * 0.09f, 0, 360),
                  Disc(cx, y + s * 0.3f, s * 0.07f),
                  RoundRect(cx - s * 0.06f, y + s * 0.42f, cx + s * 0.06f, y + s * 0.72f, 1)});
}

// The roof overlaps the walls by 0.04 s to leave no gap, and the door's cut ends just below them
// so that no sill remains.
inline Shape House(float x, float y, float s) {
    return Union({Polygon({{x + s * 0.12f, y + s * 0.5f},
                           {x + s * 0.5f, y + s * 0.14f},
                           {x + s * 0.88f, y + s * 0.5f}}),
                  Minus(RoundRect(x + s * 0.24f, y + s * 0.46f, x + s * 0.76f, y + s * 0.84f, 2),
                        RoundRect(x + s * 0.43f, y + s * 0.6f, x + s * 0.57f, y + s * 0.85f, 1))});
}

inline Shape Play(float x, float y, float s) {
    return Polygon(
        {{x + s * 0.3f, y + s * 0.2f}, {x + s * 0.8f, y + s * 0.5f}, {x + s * 0.3f, y + s * 0.8f}});
}

// The ribbon is a slot cut through box and lid. The lid is 0.1 s high with a radius of 2, so s
// must be over 40.
inline Shape Gift(float x, float y, float s) {
    const float cx = x + s / 2;
    return Union({Minus(RoundRect(x + s * 0.16f, y + s * 0.42f, x + s * 0.84f, y + s * 0.86f, 2),
                        RoundRect(cx - s * 0.05f, y + s * 0.42f, cx + s * 0.05f, y + s * 0.86f, 0)),
                  Minus(RoundRect(x + s * 0.1f, y + s * 0.3f, x + s * 0.9f, y + s * 0.4f, 2),
                        RoundRect(cx - s * 0.05f, y + s * 0.3f, cx + s * 0.05f, y + s * 0.4f, 0)),
                  Arc(cx - s * 0.12f, y + s * 0.22f, s * 0.09f, s * 0.05f, 0, 360),
                  Arc(cx + s * 0.12f, y + s * 0.22f, s * 0.09f, s * 0.05f, 0, 360)});
}

// The straight legs carry the half ring's flat ends down into the body, overlapping it by 0.02 s.
inline Shape Padlock(float x, float y, float s) {
    const float cx = x + s / 2;
    return Union({Arc(cx, y + s * 0.4f, s * 0.2f, s * 0.09f, 0, 180),
                  RoundRect(cx - s * 0.25f, y + s * 0.4f, cx - s * 0.16f, y + s * 0.5f, 0),
                  RoundRect(cx + s * 0.16f, y + s * 0.4f, cx + s * 0.25f, y + s * 0.5f, 0),
                  Minus(RoundRect(x + s * 0.2f, y + s * 0.48f, x + s * 0.8f, y + s * 0.88f, 4),
                        Disc(cx, y + s * 0.66f, s * 0.06f))});
}

// Both strokes share the point (0.42 s, 0.74 s), where their round ends make a smooth corner.
inline Shape Tick(float x, float y, float s) {
    const float w = s * 0.15f;
    return Union({Line(x + s * 0.18f, y + s * 0.52f, x + s * 0.42f, y + s * 0.74f, w),
                  Line(x + s * 0.42f, y + s * 0.74f, x + s * 0.84f, y + s * 0.28f, w)});
}

}  // namespace ArtTools::ButtonIcons
