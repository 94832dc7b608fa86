#pragma once
// A component that places colliders' objects from a model it mirrors (the
// model moves first, its objects follow when the mirror syncs). Colliders
// follow their transforms at every query, but a mirror usually syncs once
// at the end of a frame; Physics2D::SyncTransforms has every active mirror
// place its colliders at once, so queries before then meet them where the
// model has put them.
namespace Engine {

class TransformSync2D {
public:
    virtual void SyncTransforms2D() = 0;

protected:
    ~TransformSync2D() = default;
};

}  // namespace Engine
