#pragma once
#include "engine/math/Vector3.h"

namespace Engine {

// A half-line from an origin along a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
