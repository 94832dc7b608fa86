/*
 * Writes an animated vector to the RectTransform of the component's own object, dropping z, and
 * answers whether the value was taken.
 */
#include "competition/leagues/screens/TBXAnimatedRectTransform.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace TBX::Leagues {

bool TBXAnimatedRectTransform::SetAnimatedVector(Engine::Anim::AnimProperty property,
                                                 Engine::Vector3 value) {
    auto* rect = Engine::UI::RectTransform::Of(GetObject());
    if (!rect) return false;
    switch (property) {
        case Engine::Anim::AnimProperty::AnchoredPosition:
            rect->SetAnchoredPosition({value.x, value.y});
            return true;
        case Engine::Anim::AnimProperty::SizeDelta:
            rect->SetSizeDelta({value.x, value.y});
            return true;
        // False covers both an object without a RectTransform and a property not handled here, so
        // the caller knows nothing was set.
        default:
            return false;
    }
}

}  // namespace TBX::Leagues
