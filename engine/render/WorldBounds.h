#pragma once
// The world-space box around a local box under a transform matrix.
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

namespace Engine {

inline Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 c = m.MultiplyPoint3x4(local.center);
    const Vector3 e = local.extents;
    // Each world half-extent sums the absolute contributions of the local axes.
    Vector3 half;
    for (int row = 0; row < 3; ++row) {
        half[row] =
            std::fabs(m(row, 0)) * e.x + std::fabs(m(row, 1)) * e.y + std::fabs(m(row, 2)) * e.z;
    }
    return Bounds(c, half * 2.0f);
}

}  // namespace Engine
