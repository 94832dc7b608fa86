/*
 * Tests a local point against the rectangle with its edges included; a negative size counts as its
 * absolute value.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

namespace Engine {

bool BoxCollider2D::ContainsLocalPoint(Vector2 localPoint) const {
    return std::fabs(localPoint.x - offset.x) <= std::fabs(size.x) * 0.5f &&
           std::fabs(localPoint.y - offset.y) <= std::fabs(size.y) * 0.5f;
}

}  // namespace Engine
