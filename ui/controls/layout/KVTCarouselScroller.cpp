/*
 * Adds centre-distance reporting and drag-only snapping to the recycling list. Each frame the base
 * list moves first, then the delegate is told the distance of each active cell. The snapping flag
 * is raised when a drag ends and lowered when the snap ends or a new drag begins.
 */
#include "ui/controls/layout/KVTCarouselScroller.h"

#include <algorithm>
#include <cmath>

namespace KVT::UI {

void KVTCarouselScroller::OnFrame() {
    // Decorated when the list moved or its snap ran this frame.
    const bool snapped = IsSnapTweenRunning();
    // The snap state is read before this call because the tween may end inside it, and the cells
    // still need decorating at their final position.
    KVTRecyclingScrollList::OnFrame();
    if ((IsScrolling() || snapped) && _carouselDelegate) DecorateActiveCells();
}

void KVTCarouselScroller::DecorateActiveCells() {
    if (!_carouselDelegate || !HasValidLayout()) return;
    const auto cells = ActiveCellViews();
    int position = 0;
    for (const auto& c : cells) {
        KVTRecyclingCellView* view = c.Get();
        // Empty handles do not use up a position, so the cell index passed on has no gaps.
        if (!view) continue;
        _carouselDelegate->DecorateCellView(
            *this, *view, CalculateElementDistance(view->GetObject()), view->dataIndex, position++);
    }
}

float KVTCarouselScroller::CalculateElementDistance(const Engine::Object& cell) const {
    const Engine::UI::RectTransform* rect = ScrollRect();
    if (!rect) return 1.0f;
    const float half = ViewportSize() / 2;
    // An empty viewport reports the farthest distance and avoids a division by zero.
    if (!(half > 0)) return 1.0f;
    // The cell's centre in the scroll rectangle's space, against its centre.
    const Engine::Vector3 p =
        rect->GetObject().GetTransform().InverseTransformPoint(cell.GetTransform().Position());
    const Engine::Vector2 centre = rect->GetRect().Center();
    const float d = scrollDirection == ScrollDirection::Horizontal ? std::fabs(p.x - centre.x)
                                                                   : std::fabs(p.y - centre.y);
    // With a viewport of 400, a cell 50 from the centre gives 0.25 and one 300 away is capped at
    // 1.
    return std::min(half, d) / half;
}

void KVTCarouselScroller::OnBeginDrag(Engine::UI::PointerEventData& data) {
    StopSnapTween();
    snapping = false;
    KVTRecyclingScrollList::OnBeginDrag(data);
}

void KVTCarouselScroller::OnEndDrag(Engine::UI::PointerEventData& data) {
    // Raised before the base call, so the base handles the end of the drag with snapping on.
    snapping = true;
    KVTRecyclingScrollList::OnEndDrag(data);
    RefreshActiveCells();
    if (onDragEndedAction) onDragEndedAction();
}

void KVTCarouselScroller::SnapTweenEnded() {
    snapping = false;
    KVTRecyclingScrollList::SnapTweenEnded();
}

void KVTCarouselScroller::OnPointerClick(Engine::UI::PointerEventData& data) {
    if (onPointerClickAction) onPointerClickAction(data);
}

}  // namespace KVT::UI
