#pragma once
// A component that reacts when a touch's ray hits a collider of its object
// first (Physics2D::SendTouchDown).
#include "engine/physics2d/RaycastHit2D.h"

namespace Engine {

class Touchable2D {
public:
    virtual void OnTouchDown2D(const RaycastHit2D& hit) = 0;

protected:
    ~Touchable2D() = default;
};

}  // namespace Engine
