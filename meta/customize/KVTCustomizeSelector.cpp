/*
 * Fits a rectangle over a span of tiles by taking their world corners into the local space of the
 * rectangle's parent, then setting anchors, size and position there.
 */
#include "meta/customize/KVTCustomizeSelector.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace KVT::UI {

void PlaceOverTiles(Engine::UI::RectTransform& rect, const Engine::UI::RectTransform& first,
                    const Engine::UI::RectTransform& last, Engine::Vector2 increase) {
    // Without a parent there is no space to measure in, and the rectangle stays as it was.
    Engine::Object* parent = rect.GetObject().Parent();
    if (!parent) return;
    const Engine::Transform& space = parent->GetTransform();
    // World corners: 0 lower left, 2 upper right.
    const Engine::Vector3 low = space.InverseTransformPoint(first.GetWorldCorners()[0]);
    const Engine::Vector3 high = space.InverseTransformPoint(last.GetWorldCorners()[2]);
    const Engine::Vector2 pivot = parent ? (Engine::UI::RectTransform::Of(*parent)
                                                ? Engine::UI::RectTransform::Of(*parent)->Pivot()
                                                : Engine::Vector2{0.5f, 0.5f})
                                         : Engine::Vector2{0.5f, 0.5f};
    // Anchored at the parent's pivot, the anchored position is the local one.
    rect.SetAnchors(pivot, pivot);
    rect.SetPivot({0.5f, 0.5f});
    // Corners (100, 200) and (300, 260) with an increase of (10, 10) give a size of 210 by 70
    // centred on (200, 230), so the frame extends 5 beyond each side.
    rect.SetSizeDelta({high.x - low.x + increase.x, high.y - low.y + increase.y});
    rect.SetAnchoredPosition({(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f});
}

}  // namespace KVT::UI
