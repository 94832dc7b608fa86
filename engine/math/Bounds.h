#pragma once
// An axis-aligned box given by its centre and half-size.
#include <algorithm>
#include <cmath>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static constexpr Bounds MinMax(Vector3 min, Vector3 max) {
        return Bounds((min + max) * 0.5f, max - min);
    }

    constexpr bool operator==(const Bounds&) const = default;

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) { *this = MinMax(min, max); }

    constexpr void Encapsulate(Vector3 p) {
        SetMinMax(Vector3::Min(Min(), p), Vector3::Max(Max(), p));
    }
    constexpr void Encapsulate(const Bounds& b) {
        SetMinMax(Vector3::Min(Min(), b.Min()), Vector3::Max(Max(), b.Max()));
    }
    constexpr void Expand(float amount) { extents += Vector3::One() * (amount * 0.5f); }

    // Inclusive of the faces.
    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& b) const {
        const Vector3 lo = Min(), hi = Max(), blo = b.Min(), bhi = b.Max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z &&
               hi.z >= blo.z;
    }

    // Slab test. True with the distance to the entry point (0 when the origin
    // is inside) when the ray meets the box.
    bool IntersectRay(const Ray& ray, float& distance) const {
        float tMin = 0.0f;
        float tMax = INFINITY;
        const Vector3 lo = Min(), hi = Max();
        for (int i = 0; i < 3; ++i) {
            const float o = ray.origin[i], d = ray.direction[i];
            if (std::fabs(d) < 1e-12f) {
                if (o < lo[i] || o > hi[i]) return false;
                continue;
            }
            float t1 = (lo[i] - o) / d;
            float t2 = (hi[i] - o) / d;
            if (t1 > t2) std::swap(t1, t2);
            tMin = std::max(tMin, t1);
            tMax = std::min(tMax, t2);
            if (tMin > tMax) return false;
        }
        distance = tMin;
        return true;
    }
};

}  // namespace Engine
