/*
 * Passes animated alpha and colour values on to the sprite renderers of the component's own
 * object. Each setter takes one property and returns false for others.
 */
#include "events/royalgarden/KVTRoyalGardenAnimatedSprite.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace KVT::Events::RoyalGarden {

namespace {

// Calls fn on each sprite renderer; false means the object has none, so nothing was set.
template <typename Fn>
bool ForEachSprite(Engine::Object& o, Fn fn) {
    bool any = false;
    for (auto& c : o.Components())
        if (auto* r = dynamic_cast<Engine::SpriteRenderer*>(&c)) {
            fn(*r);
            any = true;
        }
    return any;
}

}  // namespace

bool KVTRoyalGardenAnimatedSprite::SetAnimatedFloat(Engine::Anim::AnimProperty property,
                                                    float value) {
    if (property != Engine::Anim::AnimProperty::Alpha) return false;
    return ForEachSprite(GetObject(), [value](Engine::SpriteRenderer& r) {
        // Starts from the renderer's current colour so that fading keeps its red, green and blue.
        Engine::Color c = r.GetColor();
        c.a = value;
        r.SetColor(c);
    });
}

bool KVTRoyalGardenAnimatedSprite::SetAnimatedColor(Engine::Anim::AnimProperty property,
                                                    Engine::Color value) {
    if (property != Engine::Anim::AnimProperty::Color) return false;
    // Replaces the whole colour, including any alpha set earlier.
    return ForEachSprite(GetObject(), [value](Engine::SpriteRenderer& r) { r.SetColor(value); });
}

}  // namespace KVT::Events::RoyalGarden
