/*
 * Gives a graphic its tint through both its own colour and a private material.
 */
#include "events/framework/KVTEventBadgeTint.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace KVT::Events {

bool KVTEventBadgeTint::IsWhite(Engine::Color c) {
    const float dr = c.r - 1, dg = c.g - 1, db = c.b - 1, da = c.a - 1;
    // One channel at 254/255 already adds about 0.000015, so it is not white.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void KVTEventBadgeTint::Tint(Engine::UI::Graphic& graphic, Engine::Color color, bool recolor) {
    graphic.SetColor(color);
    // Copied before the changes below, so other users of the material keep their look.
    auto copy = graphic.GetMaterial() ? std::make_shared<Engine::Material>(*graphic.GetMaterial())
                                      : std::make_shared<Engine::Material>();
    copy->SetColor(Engine::Material::kColor, color);
    copy->SetFloat(Engine::Material::kEffectToggle, recolor ? 1.0f : 0.0f);
    graphic.SetMaterial(std::move(copy));
}

}  // namespace KVT::Events
