#pragma once
// Mirrors a rectangle on the horizontal axis about its parent's centre: its
// anchors, pivot and anchored x flip; its children are not flipped themselves.
#include "engine/ui/RectTransform.h"

namespace KVT::UI {

inline void MirrorHorizontally(Engine::UI::RectTransform& rect) {
    const Engine::Vector2 min = rect.AnchorMin(), max = rect.AnchorMax(), pivot = rect.Pivot();
    const Engine::Vector2 position = rect.AnchoredPosition();
    rect.SetAnchors({1.0f - max.x, min.y}, {1.0f - min.x, max.y});
    rect.SetPivot({1.0f - pivot.x, pivot.y});
    rect.SetAnchoredPosition({-position.x, position.y});
}

}  // namespace KVT::UI
