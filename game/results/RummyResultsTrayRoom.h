#pragma once
// The room a results screen leaves around its content: `top` canvas units
// for a bar above it and `bottom` for the cross-promotion tray below, the
// content centred between them.
#include "engine/ui/RectTransform.h"

namespace Rummy::Results {

inline void LeaveResultsRoom(Engine::UI::RectTransform& rect, float top, float bottom) {
    Engine::Vector2 size = rect.SizeDelta();
    size.y = -(top + bottom);
    rect.SetSizeDelta(size);
    Engine::Vector2 at = rect.AnchoredPosition();
    at.y = (bottom - top) / 2.0f;
    rect.SetAnchoredPosition(at);
}

}  // namespace Rummy::Results
