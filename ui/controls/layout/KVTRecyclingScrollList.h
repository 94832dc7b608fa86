#pragma once
// A scroll list that keeps only its visible cells alive: the delegate says
// how many cells there are, how long each is along the scroll direction and
// which cell view shows a data index (taken from the list's recycled views
// of a template); cells scrolled out of sight go back to that pool. The
// content scrolls by dragging along one direction, within its ends, and,
// while snapping is on, eases the cell nearest the centre into the centre
// after a drag.
//
// Data fields: "content" (a rectangle under the viewport), "scrollDirection"
// (0 vertical, 1 horizontal), "spacing", "padding" ([start, end]),
// "snapping", "snapTweenDuration", "lookAheadBefore", "lookAheadAfter".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace KVT::UI {

class KVTRecyclingScrollList;

// Base of the views the list shows; the list sets the indices.
class KVTRecyclingCellView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTRecyclingCellView>&) {}
    int dataIndex = -1;
    int cellIndex = -1;

private:
    friend class KVTRecyclingScrollList;
    Engine::Handle<Engine::Object> sourceTemplate;
};

class KVTIRecyclingScrollListDelegate {
public:
    virtual ~KVTIRecyclingScrollListDelegate() = default;
    virtual int GetNumberOfCells(KVTRecyclingScrollList& list) = 0;
    virtual float GetCellViewSize(KVTRecyclingScrollList& list, int dataIndex) = 0;
    // Usually list.GetCellView(template), filled for the data index.
    virtual KVTRecyclingCellView* GetCellView(KVTRecyclingScrollList& list, int dataIndex,
                                              int cellIndex) = 0;
};

class KVTRecyclingScrollList : public Engine::Component,
                               public Engine::UI::IBeginDragHandler,
                               public Engine::UI::IDragHandler,
                               public Engine::UI::IEndDragHandler {
public:
    enum class ScrollDirection : int { Vertical = 0, Horizontal = 1 };
    static void DescribeFields(Engine::FieldTable<KVTRecyclingScrollList>& t);

    void SetDelegate(KVTIRecyclingScrollListDelegate* value) { dataDelegate = value; }
    KVTIRecyclingScrollListDelegate* Delegate() const { return dataDelegate; }
    // Asks the delegate again and lays the cells out.
    void ReloadData();
    // Places and recycles the cells for the present scroll position.
    void RefreshActiveCells();
    // A recycled view of the template (inactive ones first), or a new copy.
    KVTRecyclingCellView* GetCellView(KVTRecyclingCellView& cellTemplate);

    float ScrollPosition() const { return scrollPosition; }
    void SetScrollPosition(float position);
    float ScrollSize() const;  // the farthest scroll position
    float ViewportSize() const;
    // The scroll position that puts a cell's centre at the viewport's centre.
    float CenteredPositionOf(int dataIndex) const;
    int NearestCellToCenter() const;
    void JumpToDataIndex(int dataIndex);
    bool IsScrolling() const { return dragging || movedThisFrame; }
    bool IsSnapTweenRunning() const { return snapTweenRunning; }
    bool HasValidLayout() const { return !cellOffsets.empty() || cellCount == 0; }
    const std::vector<Engine::Handle<KVTRecyclingCellView>>& ActiveCellViews() const {
        return activeCells;
    }
    Engine::UI::RectTransform* ScrollRect() const {
        return Engine::UI::RectTransform::Of(GetObject());
    }
    void StopSnapTween() { snapTweenRunning = false; }

    void OnBeginDrag(Engine::UI::PointerEventData& data) override;
    void OnDrag(Engine::UI::PointerEventData& data) override;
    void OnEndDrag(Engine::UI::PointerEventData& data) override;

    Engine::Handle<Engine::UI::RectTransform> content;
    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    float spacing = 0;
    Engine::Vector2 padding;  // start, end
    bool snapping = false;
    float snapTweenDuration = 0.25f;
    // How far before and after the viewport cells are kept alive, so a cell
    // is ready before it scrolls in.
    float lookAheadBefore = 0;
    float lookAheadAfter = 0;

protected:
    void OnFrame() override;
    void OnEndOfFrame() override { movedThisFrame = false; }
    // Snaps the nearest cell to the centre when snapping is on.
    virtual void Snap();
    virtual void SnapTweenEnded() {}

private:
    float Axis(Engine::Vector2 v) const {
        return scrollDirection == ScrollDirection::Vertical ? v.y : v.x;
    }
    float CanvasScale() const;
    void Recycle(KVTRecyclingCellView& view);

    KVTIRecyclingScrollListDelegate* dataDelegate = nullptr;
    int cellCount = 0;
    std::vector<float> cellOffsets, cellSizes;
    float contentSize = 0;
    float scrollPosition = 0;
    std::vector<Engine::Handle<KVTRecyclingCellView>> activeCells;
    std::vector<Engine::Handle<KVTRecyclingCellView>> recycledCells;
    bool dragging = false;
    bool movedThisFrame = false;
    bool snapTweenRunning = false;
    float snapFrom = 0, snapTo = 0, snapElapsed = 0;
};

}  // namespace KVT::UI
