#pragma once
// Implemented by a component whose values clips may animate beyond the
// transform (a UI rectangle's anchored position and size, a graphic's colour,
// a group's alpha), so that the animation layer reaches them without knowing
// their types.
#include "engine/anim/AnimationTarget.h"

namespace Engine::Anim {

class AnimatedProperties {
public:
    virtual ~AnimatedProperties() = default;
    // Each returns whether the component took the value.
    virtual bool SetAnimatedFloat(AnimProperty, float) { return false; }
    virtual bool SetAnimatedVector(AnimProperty, Vector3) { return false; }
    virtual bool SetAnimatedColor(AnimProperty, Color) { return false; }
};

}  // namespace Engine::Anim
