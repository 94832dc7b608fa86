#pragma once
// The optional picture in the middle of the table: sized to a share of the
// border area's smaller side after every layout, shown by the versus intro
// of a leagues game and faded out with it.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace Engine {
class SpriteRenderer;
}

namespace Rummy::Table {

class RummyBackgroundDecal : public Engine::Component {
public:
    // Scale (both axes) = scalePercent, clamped to 0..1, times the smaller
    // side of the inner area over the sprite's width; x at the inner area's
    // centre, y at yOffset, z kept. Without a sprite only the place is set.
    void UpdateForLayout(const Engine::Rect& innerAreaRect, float scalePercent, float yOffset);
    void EnableBackgroundDecal(bool enable);
    void SetIsImageVisible(bool visible);
    void SetSprite(std::optional<Engine::Sprite> sprite);
    // The renderer's colour alpha (the intro fades it).
    void SetAlpha(float alpha);

    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
};

}  // namespace Rummy::Table
