/*
 * Shows a background as one tinted quad, built on first use by whichever setter runs first.
 * ChangeBackground stores the definition, which later size changes depend on.
 */
#include "game/base/services/standins/KVTBackground.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace KVT::Common {

void KVTBackground::EnsureQuad() {
    // Both parts must exist; otherwise quad and material are built anew.
    if (_mesh.renderer() && _mesh.filter()) return;
    _mesh = KVTMeshComponents::CreateQuad(GetObject(), 1.0f, 1.0f);
    auto material = std::make_shared<Engine::Material>("Background", "Background");
    material->SetBlend(Engine::BlendMode::Opaque);
    _mesh.renderer()->SetSharedMaterial(std::move(material));
}

void KVTBackground::ChangeBackground(const KVTBackgroundDefinition* definition, float width,
                                     float height) {
    _definition = definition;
    EnsureQuad();
    // A null definition keeps the previous tint, yet the quad still takes the new size.
    if (definition) SetBackgroundColor(definition->backgroundTint);
    _mesh.filter()->SetQuad({width, height});
}

void KVTBackground::SetBackgroundDimensions(float width, float height) {
    if (_definition == nullptr) return;
    EnsureQuad();
    _mesh.filter()->SetQuad({width, height});
}

void KVTBackground::SetBackgroundColor(Engine::Color colour) {
    EnsureQuad();
    _mesh.renderer()->GetMaterial().SetMainColor(colour);
}

}  // namespace KVT::Common
