/*
 * Draws the background as one opaque quad that is built on first need and then reused. A change of
 * background loads the definition's texture, puts it and its tint on the renderer's material, and
 * last rebuilds the mesh for the view size. The sizing step reads the current definition, so that
 * must be set first. The definition is a plain pointer that is not owned here and must stay alive
 * while it is set.
 */
#include "game/base/KVTBackground.h"

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "foundations/engine_bound/KVTUtilMeshes.h"

namespace KVT::Common {

void KVTBackground::EnsureQuad() {
    if (_mesh.renderer() && _mesh.filter() && _mesh.mesh()) return;
    _mesh = KVTMeshComponents::CreateQuad(GetObject(), 1.0f, 1.0f);
    // A renderer that already has a material keeps it; a new one is made only where there is none.
    if (_mesh.renderer()->SharedMaterial()) return;
    auto material = std::make_shared<Engine::Material>("Background", "Background");
    material->SetBlend(Engine::BlendMode::Opaque);
    _mesh.renderer()->SetSharedMaterial(std::move(material));
}

void KVTBackground::LoadTexture() {
    // Dropped before the load, so a failed load leaves this empty, and ChangeBackground takes that
    // as its sign to stop.
    _loaded.reset();
    if (bgDefinition == nullptr) return;
    std::shared_ptr<Engine::Texture> texture =
        bgDefinition->LoadDefaultAsset(GetObject().GetWorld().GetResources());
    _loaded = std::move(texture);
}

void KVTBackground::ChangeBackground(KVTBackgroundDefinition* definition, float width,
                                     float height) {
    EnsureQuad();
    bgDefinition = definition;
    Engine::Color tint = Engine::Color::White();
    if (definition != nullptr) {
        LoadTexture();
        tint = definition->backgroundTint;
    }
    // With no definition LoadTexture was not called, so this can still be the earlier texture; it
    // is shown in white and the sizing call returns at once.
    if (_loaded) {
        SetBackgroundTexture(_loaded, tint);
        SetBackgroundDimensions(width, height);
    } else {
        // Nothing loaded: the definition is forgotten and the quad left as it is.
        bgDefinition = nullptr;
    }
}

void KVTBackground::SetBackgroundTexture(std::shared_ptr<const Engine::Texture> texture,
                                         Engine::Color tint) {
    if (!texture) return;
    EnsureQuad();
    Engine::Material& material = _mesh.renderer()->GetMaterial();
    material.SetMainTexture(std::move(texture));
    material.SetMainColor(tint);
}

void KVTBackground::ReloadBackground() {
    if (bgDefinition == nullptr || !bgDefinition->ShouldReloadBackground()) return;
    LoadTexture();
    SetBackgroundTexture(_loaded, bgDefinition->backgroundTint);
}

void KVTBackground::SetBackgroundDimensions(float width, float height) {
    if (bgDefinition == nullptr) return;
    EnsureQuad();
    ReloadBackground();
    // A turned quad needs its sides exchanged to cover the same view: 1920 x 1080 becomes a 1080 x
    // 1920 mesh. The texture rectangle is then worked out from the exchanged sides.
    if (bgDefinition->RotateBackgroundIfNeeded(width, height, GetObject().GetTransform()))
        std::swap(width, height);
    const Engine::Rect uv = bgDefinition->GetUVRectForBackground(width, height);
    KVTUtil::CreateSimpleQuadMesh(*_mesh.mesh(), width, height, uv);
}

void KVTBackground::SetBackgroundColor(Engine::Color colour) {
    EnsureQuad();
    _mesh.renderer()->GetMaterial().SetMainColor(colour);
}

void KVTBackground::OnDestroyed() {
    _loaded.reset();
}

}  // namespace KVT::Common
