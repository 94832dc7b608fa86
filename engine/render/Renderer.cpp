/*
 * Ties a renderer's fields to data and settles which material it draws with: the shared one, its
 * own copy, or a plain default.
 */
#include "engine/render/Renderer.h"

namespace Engine {

void Renderer::DescribeFields(FieldTable<Renderer> t) {
    t.Property("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Field("sortingLayer", &Renderer::sortingLayer_)
        .Field("sortingOrder", &Renderer::sortingOrder_)
        .Property(
            "maskInteraction",
            [](const Renderer& r) { return static_cast<int>(r.maskInteraction_); },
            [](Renderer& r, int v) {
                // Numbers other than 1 and 2, such as 7 or -1, read as None.
                r.maskInteraction_ = v == 1   ? SpriteMaskInteraction::VisibleInsideMask
                                     : v == 2 ? SpriteMaskInteraction::VisibleOutsideMask
                                              : SpriteMaskInteraction::None;
            });
}

// The copy replaces the shared pointer, so SharedMaterial returns it from then on.
// SetSharedMaterial clears the flag, and the next call copies again.
Material& Renderer::GetMaterial() {
    if (!ownsMaterial_) {
        material_ =
            material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *material_;
}

const Material& Renderer::MaterialForDrawing() const {
    static const Material plain;
    return material_ ? *material_ : plain;
}

}  // namespace Engine
