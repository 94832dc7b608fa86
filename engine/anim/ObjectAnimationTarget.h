#pragma once
// Binds clips to a scene object: transform properties go to the object's
// transform, every other property to the object's components that implement
// AnimatedProperties. Track paths name children below the object. Holds a
// handle, so an object destroyed meanwhile is simply no longer animated.
#include "engine/anim/AnimationTarget.h"
#include "engine/core/Handle.h"

namespace Engine {
class Object;
}

namespace Engine::Anim {

class ObjectAnimationTarget : public AnimationTarget {
public:
    explicit ObjectAnimationTarget(Object& object);

    AnimationTarget* FindTarget(std::string_view path) override;
    void SetFloat(AnimProperty property, float value) override;
    void SetVector(AnimProperty property, Vector3 value) override;
    void SetColor(AnimProperty property, Color value) override;

private:
    // Writes to `object_`: the root, or the child found last (see FindTarget).
    class Writer : public AnimationTarget {
    public:
        Object* object = nullptr;
        void SetFloat(AnimProperty property, float value) override;
        void SetVector(AnimProperty property, Vector3 value) override;
        void SetColor(AnimProperty property, Color value) override;
    };

    Handle<Object> root_;
    Writer child_;
};

}  // namespace Engine::Anim
