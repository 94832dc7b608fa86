/*
 * Sizes and places the table's middle picture, and passes visibility, sprite and alpha on to its
 * renderer when there is one.
 */
#include "game/table/RummyBackgroundDecal.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace Rummy::Table {

void RummyBackgroundDecal::UpdateForLayout(const Engine::Rect& innerAreaRect, float scalePercent,
                                           float yOffset) {
    Engine::Transform& t = GetTransform();
    const Engine::SpriteRenderer* r = spriteRenderer.Get();
    if (r != nullptr && r->GetSprite()) {
        const float spriteWidth = r->GetSprite()->Size().x;
        if (spriteWidth > 0.0f) {
            // A sprite 4 units wide in a 10 by 6 area at 0.5 gets a scale of 0.5 * 6 / 4 = 0.75
            // and so ends up 3 units wide.
            const float s = std::clamp(scalePercent, 0.0f, 1.0f) *
                            std::min(innerAreaRect.width, innerAreaRect.height) / spriteWidth;
            t.SetLocalScale({s, s, 1.0f});
        }
    }
    const Engine::Vector3 p = t.LocalPosition();
    t.SetLocalPosition({innerAreaRect.x + innerAreaRect.width / 2.0f, yOffset, p.z});
}

// Switches the whole object, whereas SetIsImageVisible touches only the renderer.
void RummyBackgroundDecal::EnableBackgroundDecal(bool enable) {
    GetObject().SetActive(enable);
}

void RummyBackgroundDecal::SetIsImageVisible(bool visible) {
    if (auto* r = spriteRenderer.Get()) r->SetEnabled(visible);
}

void RummyBackgroundDecal::SetSprite(std::optional<Engine::Sprite> sprite) {
    if (auto* r = spriteRenderer.Get()) r->SetSprite(std::move(sprite));
}

void RummyBackgroundDecal::SetAlpha(float alpha) {
    if (auto* r = spriteRenderer.Get()) {
        // The colour is read back first so that its red, green and blue survive the fade.
        Engine::Color c = r->GetColor();
        c.a = alpha;
        r->SetColor(c);
    }
}

}  // namespace Rummy::Table
