#pragma once
// The tint of an event badge's picture or border, one for every badge
// widget: the graphic's colour becomes the tint, and the graphic gets its
// own copy of its current material (badges never share a tinted material)
// with "_Color" set to the tint and "_EffectToggle" switching the recolour
// on or off. A recolouring material draws its tint in place of the
// graphic's colour and keeps only the graphic's alpha (Material.h), so the
// tint carried by both shows once.
#include "engine/math/Color.h"

namespace Engine::UI {
class Graphic;
}

namespace KVT::Events {

struct KVTEventBadgeTint {
    // Opaque white within the engine's colour equality: the four channels'
    // squared distances from 1 sum to less than 1e-10.
    static bool IsWhite(Engine::Color c);
    static void Tint(Engine::UI::Graphic& graphic, Engine::Color color, bool recolor);
    // Recolours for any colour but opaque white.
    static void Tint(Engine::UI::Graphic& graphic, Engine::Color color) {
        Tint(graphic, color, !IsWhite(color));
    }
};

}  // namespace KVT::Events
