/*
 * ReloadData asks the delegate for the count and sizes and turns them into offsets along the
 * scroll axis; the later position arithmetic works from these arrays. RefreshActiveCells compares
 * them with the visible window, recycles views that left it and requests views for cells that
 * entered. Dragging, jumping and the snap tween all move through SetScrollPosition, which clamps
 * and refreshes. A delegate must be set before ReloadData for cells to appear, and ReloadData must
 * run again whenever the data changes.
 */
#include "ui/controls/layout/KVTRecyclingScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace KVT::UI {

using Engine::UI::RectTransform;

void KVTRecyclingScrollList::DescribeFields(Engine::FieldTable<KVTRecyclingScrollList>& t) {
    using L = KVTRecyclingScrollList;
    t.Field("content", &L::content)
        .Field("scrollDirection", &L::scrollDirection)
        .Field("spacing", &L::spacing)
        .Field("padding", &L::padding)
        .Field("snapping", &L::snapping)
        .Field("snapTweenDuration", &L::snapTweenDuration)
        .Field("lookAheadBefore", &L::lookAheadBefore)
        .Field("lookAheadAfter", &L::lookAheadAfter);
}

float KVTRecyclingScrollList::ViewportSize() const {
    const RectTransform* rect = ScrollRect();
    return rect ? Axis(rect->Size()) : 0.0f;
}

float KVTRecyclingScrollList::ScrollSize() const {
    // Zero when the content is shorter than the viewport, so the list then stays at its start.
    return std::max(0.0f, contentSize - ViewportSize());
}

void KVTRecyclingScrollList::ReloadData() {
    // Even views still in sight are recycled, which resets their index, so the delegate is asked
    // to fill each shown cell anew.
    for (auto& c : activeCells)
        if (auto* view = c.Get()) Recycle(*view);
    activeCells.clear();
    cellOffsets.clear();
    cellSizes.clear();
    cellCount = dataDelegate ? std::max(0, dataDelegate->GetNumberOfCells(*this)) : 0;
    float offset = padding.x;
    for (int i = 0; i < cellCount; ++i) {
        const float size = std::max(0.0f, dataDelegate->GetCellViewSize(*this, i));
        cellOffsets.push_back(offset);
        cellSizes.push_back(size);
        // Spacing goes between cells, not after the last. With padding 10 and 5, spacing 4 and
        // three cells of 50, the offsets are 10, 64 and 118 and the content size is 168 + 5 = 173.
        offset += size + (i + 1 < cellCount ? spacing : 0.0f);
    }
    contentSize = offset + padding.y;
    if (RectTransform* c = content.Get()) {
        const bool vertical = scrollDirection == ScrollDirection::Vertical;
        // Content hangs from the top (vertical) or the left (horizontal).
        c->SetAnchors(vertical ? Engine::Vector2{0, 1} : Engine::Vector2{0, 0},
                      vertical ? Engine::Vector2{1, 1} : Engine::Vector2{0, 1});
        c->SetPivot(vertical ? Engine::Vector2{0.5f, 1} : Engine::Vector2{0, 0.5f});
        c->SetSizeDelta(vertical ? Engine::Vector2{0, contentSize}
                                 : Engine::Vector2{contentSize, 0});
    }
    // Set directly rather than through SetScrollPosition, which would skip the refresh if the
    // position stayed the same. Shorter content pulls the position back to the new end.
    scrollPosition = std::clamp(scrollPosition, 0.0f, ScrollSize());
    RefreshActiveCells();
}

void KVTRecyclingScrollList::Recycle(KVTRecyclingCellView& view) {
    view.GetObject().SetActive(false);
    view.dataIndex = view.cellIndex = -1;
    recycledCells.emplace_back(&view);
}

KVTRecyclingCellView* KVTRecyclingScrollList::GetCellView(KVTRecyclingCellView& cellTemplate) {
    Engine::Object* source = &cellTemplate.GetObject();
    for (auto it = recycledCells.begin(); it != recycledCells.end(); ++it) {
        KVTRecyclingCellView* view = it->Get();
        // Views are matched by the template they were cloned from, so one pool can serve several
        // kinds of cell.
        if (view && view->sourceTemplate.Get() == source) {
            // Taken out of the pool, the view returns only by way of activeCells, so one fetched
            // but not shown is not reused.
            recycledCells.erase(it);
            return view;
        }
    }
    Engine::Object* parent = content.Get() ? &content->GetObject() : &GetObject();
    Engine::Object& copy = GetWorld().Clone(*source, parent);
    auto* view = copy.Find<KVTRecyclingCellView>();
    if (view) view->sourceTemplate = source;
    return view;
}

void KVTRecyclingScrollList::RefreshActiveCells() {
    const float start = scrollPosition - lookAheadBefore;
    const float end = scrollPosition + ViewportSize() + lookAheadAfter;
    // Cells that left the visible range go back to the pool.
    std::vector<Engine::Handle<KVTRecyclingCellView>> kept;
    // This pass runs before new views are requested, so a view that just scrolled out can serve a
    // cell scrolling in during the same refresh.
    for (auto& c : activeCells) {
        KVTRecyclingCellView* view = c.Get();
        if (!view) continue;
        const int i = view->dataIndex;
        const bool visible =
            i >= 0 && i < cellCount &&
            cellOffsets[static_cast<std::size_t>(i)] + cellSizes[static_cast<std::size_t>(i)] >
                start &&
            cellOffsets[static_cast<std::size_t>(i)] < end;
        if (visible)
            kept.push_back(c);
        else
            Recycle(*view);
    }
    activeCells.clear();
    for (int i = 0; i < cellCount && dataDelegate; ++i) {
        const float offset = cellOffsets[static_cast<std::size_t>(i)];
        const float size = cellSizes[static_cast<std::size_t>(i)];
        // Cells that merely touch the window's edge are left out. With the offsets 10, 64 and 118,
        // size 50 and a window from 60 to 160, cell 0 ends exactly at 60 and is skipped, while
        // cells 1 and 2 get cellIndex 0 and 1.
        if (offset + size <= start || offset >= end) continue;
        KVTRecyclingCellView* view = nullptr;
        for (auto& k : kept)
            if (k.Get() && k->dataIndex == i) view = k.Get();
        const int cellIndex = static_cast<int>(activeCells.size());
        // The delegate is asked only for cells without a kept view; a kept view is moved and
        // renumbered but not filled again.
        if (!view) view = dataDelegate->GetCellView(*this, i, cellIndex);
        if (!view) continue;
        view->dataIndex = i;
        view->cellIndex = cellIndex;
        view->GetObject().SetActive(true);
        if (auto* rect = RectTransform::Of(view->GetObject())) {
            const bool vertical = scrollDirection == ScrollDirection::Vertical;
            rect->SetAnchors(vertical ? Engine::Vector2{0, 1} : Engine::Vector2{0, 0},
                             vertical ? Engine::Vector2{1, 1} : Engine::Vector2{0, 1});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetSizeDelta(vertical ? Engine::Vector2{0, size} : Engine::Vector2{size, 0});
            const float centre = offset + size / 2;
            // The pivot is the cell's centre and y points up from the content's top, hence the
            // minus: a cell of 50 at offset 64 sits at -89.
            rect->SetAnchoredPosition(vertical ? Engine::Vector2{0, -centre}
                                               : Engine::Vector2{centre, 0});
        }
        activeCells.emplace_back(view);
    }
    if (RectTransform* c = content.Get()) {
        c->SetAnchoredPosition(scrollDirection == ScrollDirection::Vertical
                                   ? Engine::Vector2{0, scrollPosition}
                                   : Engine::Vector2{-scrollPosition, 0});
    }
}

void KVTRecyclingScrollList::SetScrollPosition(float position) {
    const float clamped = std::clamp(position, 0.0f, ScrollSize());
    // A drag against either end stops here, so it neither refreshes nor counts as movement.
    if (clamped == scrollPosition) return;
    scrollPosition = clamped;
    movedThisFrame = true;
    RefreshActiveCells();
}

float KVTRecyclingScrollList::CenteredPositionOf(int dataIndex) const {
    // An invalid index yields the present position, which makes a jump to it do nothing.
    if (dataIndex < 0 || dataIndex >= cellCount) return scrollPosition;
    const auto i = static_cast<std::size_t>(dataIndex);
    // Not clamped: a first cell of 50 at offset 10 in a viewport of 100 gives 10 + 25 - 50 = -15,
    // which callers limit to 0.
    return cellOffsets[i] + cellSizes[i] / 2 - ViewportSize() / 2;
}

int KVTRecyclingScrollList::NearestCellToCenter() const {
    int best = -1;
    float bestDistance = 0;
    const float centre = scrollPosition + ViewportSize() / 2;
    for (int i = 0; i < cellCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float d = std::fabs(cellOffsets[k] + cellSizes[k] / 2 - centre);
        // The strict comparison lets the lower index win a tie; with no cells the result stays -1.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void KVTRecyclingScrollList::JumpToDataIndex(int dataIndex) {
    // A tween left running would pull the list away from the new position on the next frame.
    snapTweenRunning = false;
    SetScrollPosition(CenteredPositionOf(dataIndex));
}

float KVTRecyclingScrollList::CanvasScale() const {
    for (const Engine::Object* o = &GetObject(); o; o = o->Parent())
        if (const auto* canvas = o->Find<Engine::UI::Canvas>())
            return canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    return 1.0f;
}

void KVTRecyclingScrollList::OnBeginDrag(Engine::UI::PointerEventData&) {
    dragging = true;
    snapTweenRunning = false;
}

void KVTRecyclingScrollList::OnDrag(Engine::UI::PointerEventData& data) {
    if (!dragging) return;
    // Brings the pointer's movement into the list's units: 30 at a canvas scale of 2 scrolls by
    // 15.
    const float delta = Axis(data.delta) / CanvasScale();
    // Dragging up or to the left moves on through the list.
    SetScrollPosition(scrollDirection == ScrollDirection::Vertical ? scrollPosition + delta
                                                                   : scrollPosition - delta);
}

void KVTRecyclingScrollList::OnEndDrag(Engine::UI::PointerEventData&) {
    dragging = false;
    Snap();
}

void KVTRecyclingScrollList::Snap() {
    if (!snapping) return;
    const int nearest = NearestCellToCenter();
    if (nearest < 0) return;
    snapFrom = scrollPosition;
    // Clamped so that the easing ends on a reachable position; otherwise the list would hit its
    // end partway through the tween.
    snapTo = std::clamp(CenteredPositionOf(nearest), 0.0f, ScrollSize());
    snapElapsed = 0;
    snapTweenRunning = true;
}

void KVTRecyclingScrollList::OnFrame() {
    if (!snapTweenRunning) return;
    snapElapsed += GetWorld().Clock().RealStepF();
    const float f = snapTweenDuration > 0 ? std::min(1.0f, snapElapsed / snapTweenDuration) : 1.0f;
    // Fast at first, then slowing: at half the duration f is 0.5 and eased is 0.75, so a snap from
    // 0 to 40 is already at 30.
    const float eased = 1 - (1 - f) * (1 - f);  // ease out
    SetScrollPosition(snapFrom + (snapTo - snapFrom) * eased);
    if (f >= 1) {
        // Cleared before the hook, so an override can start another snap without it being
        // cancelled here.
        snapTweenRunning = false;
        SnapTweenEnded();
    }
}

}  // namespace KVT::UI
