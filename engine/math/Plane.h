#pragma once
// The plane of points p with Dot(normal, p) + distance == 0.
#include <cmath>

#include "engine/math/Ray.h"

namespace Engine {

struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 point)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, point)) {}
    Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
    // Through three points, facing the side from which a, b, c run clockwise
    // (the left-hand rule of the world axes).
    Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    // Signed: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(Vector3 p) const {
        return Vector3::Dot(normal, p) + distance;
    }
    constexpr bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    constexpr Vector3 ClosestPointOnPlane(Vector3 p) const {
        return p - normal * GetDistanceToPoint(p);
    }

    // Intersects a ray with the plane. True with the distance along the ray
    // when it meets the plane in front of its origin; false when parallel
    // (enter = 0) or when the plane lies behind (enter is then negative).
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-7f) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
};

}  // namespace Engine
