#pragma once
// A carousel on the recycling scroll list: while it moves it tells its
// delegate how far each visible cell is from the centre (0 at the centre, 1
// at half the list away or farther), so cells can scale or fade. It snaps to
// a cell only after a drag; scrolling by code never snaps.
//
// Data fields: those of KVTRecyclingScrollList.
#include <functional>

#include "ui/controls/layout/KVTRecyclingScrollList.h"

namespace KVT::UI {

class KVTCarouselScroller;

// Base of the carousel's cells; no behaviour of its own.
class KVTCarouselScrollerCellView : public KVTRecyclingCellView {
public:
    static void DescribeFields(Engine::FieldTable<KVTCarouselScrollerCellView>&) {}
};

class KVTICarouselScrollerDelegate : public KVTIRecyclingScrollListDelegate {
public:
    virtual void DecorateCellView(KVTCarouselScroller& scroller, KVTRecyclingCellView& cellView,
                                  float distance, int dataIndex, int cellIndex) = 0;
};

class KVTCarouselScroller : public KVTRecyclingScrollList, public Engine::UI::IPointerClickHandler {
public:
    static void DescribeFields(Engine::FieldTable<KVTCarouselScroller>& t) {
        auto base = t.As<KVTRecyclingScrollList>();
        KVTRecyclingScrollList::DescribeFields(base);
    }

    KVTICarouselScrollerDelegate* carouselDelegate() const { return _carouselDelegate; }
    // Also the list's data delegate.
    void setCarouselDelegate(KVTICarouselScrollerDelegate* value) {
        _carouselDelegate = value;
        SetDelegate(value);
    }
    virtual void DecorateActiveCells();
    virtual float CalculateElementDistance(const Engine::Object& cell) const;

    void OnBeginDrag(Engine::UI::PointerEventData& data) override;
    void OnEndDrag(Engine::UI::PointerEventData& data) override;
    void OnPointerClick(Engine::UI::PointerEventData& data) override;

    std::function<void()> onDragEndedAction;
    std::function<void(Engine::UI::PointerEventData&)> onPointerClickAction;

protected:
    void OnCreated() override { snapping = false; }
    void OnFrame() override;
    void SnapTweenEnded() override;

private:
    KVTICarouselScrollerDelegate* _carouselDelegate = nullptr;
};

}  // namespace KVT::UI
