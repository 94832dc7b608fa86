/*
 * Fits a quad and a stack of sprite layers to a world rectangle. Layers are added and the quad's
 * renderer is handed over first, InitBackground then prepares the quad, and each ResizeWithRect
 * places and scales everything again. Layers and quad start disabled and are switched on by a
 * resize, so nothing is drawn at a wrong size.
 */
#include "events/royalgarden/KVTRoyalGardenScreenBackground.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundations/engine_bound/KVTUtilMeshes.h"

namespace KVT::Events::RoyalGarden {

void BackgroundSpriteRenderer::ResizeWithRect(const Engine::Rect& rect, float) {
    if (!spriteRenderer || !spriteRenderer->GetSprite()) return;
    auto& t = spriteRenderer->GetObject().GetTransform();
    // The depth is kept; just x and y move to the rectangle's centre.
    t.SetLocalPosition(
        {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, t.LocalPosition().z});
    const Engine::Sprite& s = *spriteRenderer->GetSprite();
    const float w = s.TextureRect().width, h = s.TextureRect().height, ppu = s.PixelsPerUnit();
    if (scalingMode == BackgroundSpriteScalingMode::FitToScreen) {
        // Stretched over the rectangle.
        t.SetLocalScale({rect.width * ppu / w, rect.height * ppu / h, 1.0f});
    } else {
        // The larger of the two possible scales wins, so no gap is left. A 200 x 100 sprite at 100
        // pixels per unit over a 10 x 10 rectangle has ratio 2 against 1, so the scale is 100 * 10
        // / 100 = 10 and it covers 20 x 10.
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
    // Later layers draw over earlier ones: the first gets -10, the second -9.
    r.SetSortingOrder(-10 + static_cast<int>(layers_.size()));
    r.SetEnabled(false);  // until the first resize
    layers_.push_back({&r, mode});
    // The reference points into the vector, so it holds only until the next AddLayer.
    return layers_.back();
}

void KVTRoyalGardenScreenBackground::InitBackground() {
    if (meshRenderer_) {
        meshFilter_ = meshRenderer_->GetObject().Find<Engine::MeshFilter>();
        // A copy, so that changes to the quad's material do not reach other users of the shared
        // one.
        if (meshRenderer_->SharedMaterial())
            meshRenderer_->SetSharedMaterial(
                std::make_shared<Engine::Material>(*meshRenderer_->SharedMaterial()));
        if (meshFilter_) meshFilter_->SetSharedMesh(Common::KVTUtil::CreateSimpleQuadMesh(1, 1));
        meshRenderer_->SetEnabled(false);  // until the first resize
    }
    auto& t = visualsContainer_->GetTransform();
    t.SetLocalPosition({t.LocalPosition().x, 0.0f, 300.0f});
}

void KVTRoyalGardenScreenBackground::ResizeWithRect(const Engine::Rect& rect,
                                                    float orthographicSize) {
    if (meshRenderer_ && meshFilter_ && meshFilter_->SharedMesh()) {
        Engine::Mesh& mesh = *meshFilter_->SharedMesh();
        // Rebuilds the vertices in the existing mesh at the new size; the bounds must follow, or
        // culling would use the old ones.
        Common::KVTUtil::CreateSimpleQuadMesh(mesh, rect.width, rect.height,
                                              Common::KVTUtil::DEFAULT_UV_RECT);
        mesh.RecalculateBounds();
        meshRenderer_->GetObject().GetTransform().SetLocalPosition(
            {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, MESH_Z_OFFSET});
        meshRenderer_->SetEnabled(true);
    }
    for (auto& layer : layers_) layer.ResizeWithRect(rect, orthographicSize);
}

void KVTRoyalGardenScreenBackground::SetMaterial(
    const std::shared_ptr<Engine::Material>& material) {
    if (meshRenderer_ && material) meshRenderer_->SetSharedMaterial(material);
}

void KVTRoyalGardenScreenBackground::SetVisible(bool visible) {
    visualsContainer_->SetActive(visible);
}

}  // namespace KVT::Events::RoyalGarden
