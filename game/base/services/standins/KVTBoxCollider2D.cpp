/*
 * Computes the axis-aligned world box of a rectangle that may be turned or scaled: a 2 by 1 box
 * turned by 90 degrees gives 1 by 2.
 */
#include "game/base/services/standins/KVTBoxCollider2D.h"

#include "engine/core/Object.h"

namespace KVT::UI {

Engine::Bounds KVTBoxCollider2D::bounds() const {
    const Engine::Matrix4x4& m = GetTransform().LocalToWorld();
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    Engine::Vector3 lo, hi;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks right over left, bit 1 top over bottom.
        const Engine::Vector3 corner((i & 1) ? offset.x + hx : offset.x - hx,
                                     (i & 2) ? offset.y + hy : offset.y - hy, 0.0f);
        const Engine::Vector3 w = m.MultiplyPoint3x4(corner);
        lo = i == 0 ? w : Engine::Vector3::Min(lo, w);
        hi = i == 0 ? w : Engine::Vector3::Max(hi, w);
    }
    return Engine::Bounds((lo + hi) * 0.5f, hi - lo);
}

}  // namespace KVT::UI
