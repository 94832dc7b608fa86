#pragma once
// A component that places colliders' objects from a model it mirrors (the
// model moves first, its objects follow when the mirror syncs). Colliders
// follow their transforms at every query, but a mirror usually syncs once
// at the end of a frame; Physics2D::SyncTransforms has every active mirror
// of the world place its colliders at once, so queries before then meet
// them where the model has put them. Mirrors join their world's list while
// enabled, so a sync costs nothing for the rest of the world.
#include "engine/core/Component.h"

namespace Engine {

class TransformSync2D : public Component {
public:
    virtual void SyncTransforms2D() = 0;

protected:
    // A subclass that overrides these calls them.
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Engine
