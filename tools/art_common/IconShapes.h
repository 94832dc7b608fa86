#pragma once
// The art tools' shapes for icons: a shape is a test of whether a point lies
// inside it; shapes combine, turn, and are painted anti-aliased by
// supersampling each pixel.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "CardPainter.h"
#include "engine/render/Texture.h"

namespace ArtTools {

using Engine::Color32;
using Engine::Texture;

constexpr int kSamples = 6;
constexpr float kPi = 3.14159265358979f;

// A shape is a test of whether a point (pixels, y down) lies inside it.
using Shape = std::function<bool(float, float)>;

// Paints a shape with its coverage found by supersampling each pixel.
inline void Fill(Texture& t, const Shape& inside, Color32 colour) {
    CardArt::CardPainter p(t);
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                               static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples))
                        ++hits;
            if (hits) p.Blend(x, y, colour, static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
}

inline Shape Union(std::vector<Shape> parts) {
    return [parts = std::move(parts)](float x, float y) {
        for (const auto& s : parts)
            if (s(x, y)) return true;
        return false;
    };
}

// A shape on a w x h tile that repeats: what leaves one edge comes back at
// the other, so the tile joins itself without seams.
inline Shape Wrapped(Shape s, float w, float h) {
    return [s = std::move(s), w, h](float x, float y) {
        for (float dx : {-w, 0.0f, w})
            for (float dy : {-h, 0.0f, h})
                if (s(x + dx, y + dy)) return true;
        return false;
    };
}

inline Shape Minus(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && !b(x, y); };
}

inline Shape Disc(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

inline Shape RoundRect(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}

// A round-ended stroke from (ax, ay) to (bx, by) of the given width.
inline Shape Line(float ax, float ay, float bx, float by, float width) {
    return [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        const float len2 = dx * dx + dy * dy;
        const float u =
            len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0f, 1.0f) : 0;
        const float px = ax + u * dx - x, py = ay + u * dy - y;
        return px * px + py * py <= width * width / 4;
    };
}

// A ring of the given centre radius and width over the angles from a0 to a1
// (degrees, counter-clockwise on screen from the right: 90 is up), with flat
// ends. Any start angle works; a span of 360 or more is the whole ring.
inline Shape Arc(float cx, float cy, float radius, float width, float a0, float a1) {
    return [=](float x, float y) {
        const float dx = x - cx, dy = cy - y;
        const float r = std::sqrt(dx * dx + dy * dy);
        if (std::fabs(r - radius) > width / 2) return false;
        if (a1 - a0 >= 360) return true;
        // The point's angle taken into [a0, a0 + 360).
        const float a = std::atan2(dy, dx) * 180.0f / kPi;
        float along = std::fmod(a - a0, 360.0f);
        if (along < 0) along += 360;
        return along <= a1 - a0;
    };
}

// A polygon by the even-odd rule.
inline Shape Polygon(std::vector<std::pair<float, float>> pts) {
    return [pts = std::move(pts)](float x, float y) {
        bool in = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto [xi, yi] = pts[i];
            const auto [xj, yj] = pts[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
}

// A shape turned by the angle (degrees, clockwise on screen) about (cx, cy).
inline Shape Turned(Shape s, float cx, float cy, float degrees) {
    const float c = std::cos(degrees * kPi / 180), sn = std::sin(degrees * kPi / 180);
    return [=, s = std::move(s)](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        return s(cx + dx * c + dy * sn, cy - dx * sn + dy * c);
    };
}

}  // namespace ArtTools
