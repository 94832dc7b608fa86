/*
 * Answers ray, point and bounds queries from the transform's local-to-world matrix, read afresh on
 * each call, so no shape data is cached here. The two hit tests carry the query back into the
 * plane's local coordinates and leave the shape itself to ContainsLocalPoint. WorldBounds goes the
 * other way and carries LocalHalfSize's rectangle out to the world.
 */
#include "engine/physics2d/Collider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {
namespace {

// The collider's plane in world space: its origin and the images of the
// local x and y axes.
struct PlaneFrame {
    Vector3 origin, axisX, axisY;
};

PlaneFrame FrameOf(const Transform& t) {
    const Matrix4x4& m = t.LocalToWorld();
    return {m.MultiplyPoint3x4(Vector3::Zero()), m.MultiplyVector(Vector3::Right()),
            m.MultiplyVector(Vector3::Up())};
}

constexpr float kDegenerate = 1e-12f;

}  // namespace

bool Collider2D::IntersectRay(const Ray& ray, float maxDistance, float& distance,
                              Vector3& point) const {
    const PlaneFrame f = FrameOf(GetTransform());
    const Vector3 normal = Vector3::Cross(f.axisX, f.axisY);
    const float denom = Vector3::Dot(ray.direction, normal);
    // A flattened x or y axis makes the normal vanish and a ray along the plane makes denom
    // vanish; both must leave before the division.
    if (normal.SqrMagnitude() < kDegenerate || std::fabs(denom) < kDegenerate) return false;
    const float t = Vector3::Dot(f.origin - ray.origin, normal) / denom;
    // Written as a negation so that a NaN distance is turned away too.
    if (!(t >= 0.0f) || t > maxDistance) return false;
    const Vector3 p = ray.GetPoint(t);
    // Local coordinates of p from the axes' Gram system (the axes need not
    // be orthogonal or of unit length).
    const Vector3 d = p - f.origin;
    const float a = Vector3::Dot(f.axisX, f.axisX), b = Vector3::Dot(f.axisX, f.axisY),
                c = Vector3::Dot(f.axisY, f.axisY);
    const float det = a * c - b * b;
    if (std::fabs(det) < kDegenerate) return false;
    const float dx = Vector3::Dot(f.axisX, d), dy = Vector3::Dot(f.axisY, d);
    // With axes (2,0,0) and (0,2,0) and d = (1,0.5,0): a = c = 4, b = 0, det = 16, dx = 2, dy = 1,
    // which gives local (0.5, 0.25).
    const Vector2 local((c * dx - b * dy) / det, (a * dy - b * dx) / det);
    if (!ContainsLocalPoint(local)) return false;
    distance = t;
    point = p;
    return true;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    const PlaneFrame f = FrameOf(GetTransform());
    // Only the axes' x and y parts count, so this is also zero for a plane seen edge-on.
    const float det = f.axisX.x * f.axisY.y - f.axisY.x * f.axisX.y;
    if (std::fabs(det) < kDegenerate) return false;
    const float px = worldPoint.x - f.origin.x, py = worldPoint.y - f.origin.y;
    const Vector2 local((px * f.axisY.y - py * f.axisY.x) / det,
                        (py * f.axisX.x - px * f.axisX.y) / det);
    return ContainsLocalPoint(local);
}

Bounds Collider2D::WorldBounds() const {
    const Matrix4x4& m = GetTransform().LocalToWorld();
    const Vector2 half = LocalHalfSize();
    Vector3 lo, hi;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the x side and bit 1 the y side.
        const Vector3 corner(offset.x + ((i & 1) ? half.x : -half.x),
                             offset.y + ((i & 2) ? half.y : -half.y), 0.0f);
        const Vector3 w = m.MultiplyPoint3x4(corner);
        lo = i == 0 ? w : Vector3::Min(lo, w);
        hi = i == 0 ? w : Vector3::Max(hi, w);
    }
    return Bounds::MinMax(lo, hi);
}

}  // namespace Engine
