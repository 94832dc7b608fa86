#pragma once
// Lets clips fade and tint the sprites of its object (sprite renderers take
// no animated values themselves): the garden-complete burst fades its rays
// and sparkles in and out through it.
#include "engine/anim/AnimatedProperties.h"
#include "engine/core/Component.h"

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenAnimatedSprite : public Engine::Component,
                                     public Engine::Anim::AnimatedProperties {
public:
    // Alpha: the sprites' alpha, their colour kept.
    bool SetAnimatedFloat(Engine::Anim::AnimProperty property, float value) override;
    // Color: the sprites' whole tint.
    bool SetAnimatedColor(Engine::Anim::AnimProperty property, Engine::Color value) override;
};

}  // namespace KVT::Events::RoyalGarden
