#pragma once
// A shape in its object's local XY plane that ray and point queries can hit.
// The world shape follows the object's transform every query (position,
// rotation, scale, parents), so moving or scaling the object needs no sync.
// A zero scale on the plane's own axis (z) is allowed; a zero scale in x or
// y makes the shape flat and it is never hit.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider2D : public Component {
public:
    // Shift of the shape's centre from the object's origin, in local units.
    Vector2 offset;

    // True when the ray meets the shape within maxDistance; distance and
    // point tell where. A ray in the shape's plane never hits.
    bool IntersectRay(const Ray& ray, float maxDistance, float& distance, Vector3& point) const;
    // True when the world point, seen along the world z axis, lies inside.
    bool OverlapPoint(Vector2 worldPoint) const;
    // The world box around the shape.
    Bounds WorldBounds() const;

protected:
    // True when a point of the local plane lies inside the shape.
    virtual bool ContainsLocalPoint(Vector2 localPoint) const = 0;
    // The local rectangle that holds the shape: its centre and half-size.
    virtual Vector2 LocalHalfSize() const = 0;
};

}  // namespace Engine
