#pragma once
// One collider met by a ray: valid until colliders are destroyed.
#include "engine/math/Vector3.h"

namespace Engine {

class Collider2D;
class Object;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    // Where the ray met the collider's plane, and how far along the ray.
    Vector3 point;
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
    Object* GetObject() const;
};

}  // namespace Engine
