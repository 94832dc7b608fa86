#pragma once
// Rotations as unit quaternions (x, y, z, w). Composition: (a * b) rotates by
// b first, then by a.
//
// Euler angles are in degrees and mean: rotate about z by angles.z, then about
// x by angles.x, then about y by angles.y, each about the fixed parent axes
// (Euler(e) == AngleAxis(e.y, up) * AngleAxis(e.x, right) * AngleAxis(e.z,
// forward)). So (0, 0, a) turns in the table plane, and (0, 180, -a) first
// turns by -a in the plane and then turns the face away about the vertical
// axis. ToEuler gives each angle in [0, 360).
#include "engine/math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Exact comparison of the four numbers; use Angle or Approximately for
    // computed rotations (q and -q are the same rotation).
    constexpr bool operator==(const Quaternion&) const = default;

    constexpr Quaternion operator*(const Quaternion& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    constexpr Quaternion& operator*=(const Quaternion& b) { return *this = *this * b; }

    // Rotates a vector.
    constexpr Vector3 operator*(Vector3 v) const {
        // v + 2w (q x v) + 2 q x (q x v), with q the vector part.
        const Vector3 q{x, y, z};
        const Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The inverse of a unit quaternion (its conjugate).
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // Unit length; identity for a (near) zero quaternion.
    Quaternion Normalized() const;

    // A rotation of angleDegrees about axis (which need not be unit length).
    static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The Euler angles of this rotation in the order above, each in [0, 360).
    Vector3 ToEuler() const;
    // Rotation whose forward (+z) is `forward` and whose up is as close to
    // `up` as possible; identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // The shortest rotation taking direction `from` to direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static bool Approximately(const Quaternion& a, const Quaternion& b,
                              float toleranceDegrees = 1e-3f) {
        return Angle(a, b) <= toleranceDegrees;
    }
};

}  // namespace Engine
