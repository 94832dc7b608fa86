#include "events/royalgarden/KVTRoyalGardenScreenBackground.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace KVT::Events::RoyalGarden {

void BackgroundSpriteRenderer::ResizeWithRect(const Engine::Rect& rect, float) {
    if (!spriteRenderer || !spriteRenderer->GetSprite()) return;
    auto& t = spriteRenderer->GetObject().GetTransform();
    t.SetLocalPosition(
        {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, t.LocalPosition().z});
    const Engine::Sprite& s = *spriteRenderer->GetSprite();
    const float w = s.TextureRect().width, h = s.TextureRect().height, ppu = s.PixelsPerUnit();
    if (scalingMode == BackgroundSpriteScalingMode::FitToScreen) {
        // Stretched over the rectangle.
        t.SetLocalScale({rect.width * ppu / w, rect.height * ppu / h, 1.0f});
    } else {
        const float scale =
            w / h >= rect.width / rect.height ? ppu * rect.height / h : ppu * rect.width / w;
        t.SetLocalScale({scale, scale, 1.0f});
    }
    spriteRenderer->SetEnabled(true);
}

void BackgroundSpriteRenderer::SetSprite(std::optional<Engine::Sprite> sprite) {
    if (spriteRenderer) spriteRenderer->SetSprite(std::move(sprite));
}

void BackgroundSpriteRenderer::SetSpriteColor(Engine::Color colour) {
    if (spriteRenderer) spriteRenderer->SetColor(colour);
}

BackgroundSpriteRenderer& KVTRoyalGardenScreenBackground::AddLayer(
    std::optional<Engine::Sprite> sprite, BackgroundSpriteScalingMode mode) {
    Engine::Object& o =
        visualsContainer_->GetWorld().CreateObject("Background Layer", *visualsContainer_);
    o.SetLayer(visualsContainer_->Layer());
    auto& r = o.Add<Engine::SpriteRenderer>();
    r.SetSprite(std::move(sprite));
    r.SetSortingOrder(-10 + static_cast<int>(layers_.size()));
    r.SetEnabled(false);  // until the first resize
    layers_.push_back({&r, mode});
    return layers_.back();
}

void KVTRoyalGardenScreenBackground::InitBackground() {
    auto& t = visualsContainer_->GetTransform();
    t.SetLocalPosition({t.LocalPosition().x, 0.0f, 300.0f});
}

void KVTRoyalGardenScreenBackground::ResizeWithRect(const Engine::Rect& rect,
                                                    float orthographicSize) {
    for (auto& layer : layers_) layer.ResizeWithRect(rect, orthographicSize);
}

void KVTRoyalGardenScreenBackground::SetVisible(bool visible) {
    visualsContainer_->SetActive(visible);
}

}  // namespace KVT::Events::RoyalGarden
