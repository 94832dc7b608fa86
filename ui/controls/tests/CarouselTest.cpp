// The recycling scroll list (layout along one direction, only visible cells
// alive, views reused, ends respected) and the carousel on it: distance from
// the centre, decoration while moving, snapping only after a drag.
#include <gtest/gtest.h>

#include "engine/core/ObjectTemplate.h"
#include "engine/ui/PointerEventData.h"
#include "ui/controls/layout/KVTCarouselScroller.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

// Feeds a scroll list from a small data source and checks, in canvas units, which cells are alive
// and where they stand. The list asks for a count, a size and a view per cell; the view request
// goes back to the list together with a template, so the list supplies the view itself. The
// carousel fixture wires this to the real carousel template and reloads, while the vertical test
// builds a bare list by hand. The tests then scroll by code or by hand-made pointer events and
// read back positions, active cells and recorded distances.
struct Cells : KVTICarouselScrollerDelegate {
    int count = 20;
    float size = 200;
    KVTRecyclingCellView* cellTemplate = nullptr;
    int made = 0;
    std::vector<std::pair<int, float>> decorated;  // data index, distance
    int GetNumberOfCells(KVTRecyclingScrollList&) override { return count; }
    float GetCellViewSize(KVTRecyclingScrollList&, int) override { return size; }
    KVTRecyclingCellView* GetCellView(KVTRecyclingScrollList& list, int, int) override {
        ++made;
        return list.GetCellView(*cellTemplate);
    }
    void DecorateCellView(KVTCarouselScroller&, KVTRecyclingCellView&, float distance,
                          int dataIndex, int) override {
        decorated.emplace_back(dataIndex, distance);
    }
};

struct CarouselFixture : ControlsFixture {
    KVTCarouselScroller* carousel = nullptr;
    Cells cells;
    int views = 0;
    CarouselFixture() {
        auto t = world.GetResources().Load<Engine::ObjectTemplate>("ui/carousel/KVTCarousel");
        Engine::Object* root = world.Instantiate(*t, canvasObject);
        carousel = root->Find<KVTCarouselScroller>();
        // The cell template has to be found before ReloadData, because filling the list makes it
        // call GetCellView, which dereferences the pointer.
        for (Engine::Object& child : root->Children())
            if (auto* v = child.Find<KVTRecyclingCellView>()) cells.cellTemplate = v;
        carousel->setCarouselDelegate(&cells);
        carousel->ReloadData();
        Step();
    }
    std::vector<int> Visible() const {
        std::vector<int> v;
        for (auto& c : carousel->ActiveCellViews()) v.push_back(c->dataIndex);
        return v;
    }
    // Counts the children of the content, not just the active cells, so it would keep growing if
    // scrolling made new views instead of reusing old ones.
    std::size_t ViewCount() const { return carousel->content->GetObject().ChildCount(); }
    // Takes canvas units and scales them to screen pixels, the unit of a pointer event. It sends
    // only the move; the test calls OnBeginDrag and OnEndDrag around it.
    void Drag(float dx) {
        Engine::UI::PointerEventData e;
        e.delta = {dx * ui->GetUIRootCanvas()->ScaleFactor(), 0};
        carousel->OnDrag(e);
    }
};

TEST(RecyclingScrollList, KeepsOnlyVisibleCellsAndReusesTheirViews) {
    CarouselFixture fx;
    // 900 wide, 350 padding, cells of 200 with 20 between: cell i spans
    // 350 + 220 i to 550 + 220 i, so cells 0 to 2 show.
    EXPECT_FALSE(fx.carousel->snapping);
    EXPECT_EQ(fx.Visible(), (std::vector<int>{0, 1, 2}));
    // The content's length less the viewport's: 350 + 4000 + 380 + 350 - 900 = 4180.
    EXPECT_FLOAT_EQ(fx.carousel->ScrollSize(), 350 + 20 * 200 + 19 * 20 + 350 - 900);
    auto& first = *Engine::UI::RectTransform::Of(fx.carousel->ActiveCellViews()[0]->GetObject());
    EXPECT_FLOAT_EQ(first.AnchoredPosition().x, 450);  // its centre on the content
    fx.carousel->SetScrollPosition(2000);
    // Cell 7 ends at 2090 and cell 11 starts at 2770, so both are partly in view; cell 6 ends at
    // 1870 and cell 12 starts at 2990, so both are out.
    EXPECT_EQ(fx.Visible(), (std::vector<int>{7, 8, 9, 10, 11}));  // 2000 to 2900
    // Steps of 37 are far smaller than the 220 from cell to cell, so the cells come and go one by
    // one. At most five can show in 900 at once, which leaves room for one spare view in the limit
    // of six.
    for (float p = 0; p < 4000; p += 37) fx.carousel->SetScrollPosition(p);
    EXPECT_LE(fx.ViewCount(), 6u);         // views come back from the pool
    fx.carousel->SetScrollPosition(1e6f);  // within its ends
    EXPECT_FLOAT_EQ(fx.carousel->ScrollPosition(), fx.carousel->ScrollSize());
    EXPECT_EQ(fx.Visible().back(), 19);
    fx.carousel->SetScrollPosition(-5);
    EXPECT_FLOAT_EQ(fx.carousel->ScrollPosition(), 0);

    fx.cells.count = 1;
    fx.carousel->ReloadData();
    // One cell with its padding fills the viewport exactly, 350 + 200 + 350 = 900, so there is
    // nothing left to scroll.
    EXPECT_EQ(fx.Visible(), std::vector<int>{0});
    EXPECT_FLOAT_EQ(fx.carousel->ScrollSize(), 0);
}

TEST(RecyclingScrollList, KeepsCellsWithinTheLookAheadAlive) {
    CarouselFixture fx;
    // At 2000 the viewport spans 2000 to 2900 (cells 7 to 11); 300 ahead on
    // each side reaches cell 6 (1670 to 1870) and cell 12 (2990 to 3190).
    fx.carousel->lookAheadBefore = 300;
    fx.carousel->lookAheadAfter = 300;
    // The look-ahead is set first so that this scroll already picks the cells with it. The reach
    // is 1700 to 3200; cell 5 ends at 1650 and cell 13 starts at 3210, so both stay out.
    fx.carousel->SetScrollPosition(2000);
    EXPECT_EQ(fx.Visible(), (std::vector<int>{6, 7, 8, 9, 10, 11, 12}));
}

TEST(CarouselScroller, DistanceIsZeroAtTheCentreAndOneFromHalfTheListAway) {
    CarouselFixture fx;
    fx.carousel->JumpToDataIndex(5);
    fx.Step();
    for (auto& c : fx.carousel->ActiveCellViews()) {
        const float d = fx.carousel->CalculateElementDistance(c->GetObject());
        // Cells are 220 apart and half the viewport is 450, so the neighbours of cell 5 are at
        // about 0.489 and the next ones at about 0.978. Three cells away would be 1.47, which is
        // capped at 1.
        const float expected = std::min(1.0f, std::abs(c->dataIndex - 5) * 220.0f / 450.0f);
        EXPECT_NEAR(d, expected, 1e-3) << c->dataIndex;
    }
}

TEST(CarouselScroller, SnapsToTheNearestCellOnlyAfterADrag) {
    CarouselFixture fx;
    int ended = 0, clicks = 0;
    fx.carousel->onDragEndedAction = [&] { ++ended; };
    fx.carousel->onPointerClickAction = [&](Engine::UI::PointerEventData&) { ++clicks; };
    fx.carousel->SetScrollPosition(300);  // by code: no snap
    fx.Steps(10);
    // Cell 1 is centred at 220 and cell 2 at 440, so any snap would have moved the list off 300.
    EXPECT_FLOAT_EQ(fx.carousel->ScrollPosition(), 300);

    Engine::UI::PointerEventData e;
    fx.carousel->OnBeginDrag(e);
    // Drops what the setup and the scroll by code recorded, so that the checks below see only
    // decorations from the drag and the snap.
    fx.cells.decorated.clear();
    fx.Drag(-280);  // on to 580: the centre at 1030 is nearest cell 3 (its centre 1110)
    fx.Step();
    EXPECT_FALSE(fx.cells.decorated.empty());  // decorated while it moves
    fx.carousel->OnEndDrag(e);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(fx.carousel->IsSnapTweenRunning());
    fx.Steps(10);
    EXPECT_FALSE(fx.carousel->IsSnapTweenRunning());
    // Cell 3 has its centre at 1110, less half the viewport of 450 gives 660. From 580 that is 80
    // away, against 140 back to cell 2 at 440.
    EXPECT_FLOAT_EQ(fx.carousel->ScrollPosition(), fx.carousel->CenteredPositionOf(3));
    EXPECT_FALSE(fx.carousel->snapping);  // scrolling by code never snaps afterwards
    // The snap must decorate too: at least one record has to show cell 3 at the centre, which the
    // drag alone, ending 80 short, can't give.
    bool centred = false;
    for (auto& [index, distance] : fx.cells.decorated) centred |= index == 3 && distance < 1e-3f;
    EXPECT_TRUE(centred);
    fx.carousel->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
}

TEST(RecyclingScrollList, VerticalListsHangFromTheTopAndScrollByDraggingUp) {
    ControlsFixture fx;
    Engine::Object& viewport = fx.world.CreateObject("List", *fx.canvasObject);
    viewport.Add<Engine::UI::RectTransform>().SetSizeDelta({400, 300});
    auto& list = viewport.Add<KVTRecyclingScrollList>();
    Engine::Object& content = fx.world.CreateObject("Content", viewport);
    list.content = &content.Add<Engine::UI::RectTransform>();
    Engine::Object& cell = fx.world.CreateObject("Cell", viewport);
    cell.Add<Engine::UI::RectTransform>();
    Cells cells;
    cells.size = 100;
    cells.count = 10;
    cells.cellTemplate = &cell.Add<KVTRecyclingCellView>();
    cell.SetActive(false);
    list.SetDelegate(&cells);
    list.ReloadData();
    // Three cells of 100 fill the 300 high viewport exactly. This is an ASSERT because the next
    // line indexes the second view.
    ASSERT_EQ(list.ActiveCellViews().size(), 3u);
    auto* second = Engine::UI::RectTransform::Of(list.ActiveCellViews()[1]->GetObject());
    EXPECT_FLOAT_EQ(second->AnchoredPosition().y, -150);  // below the first, from the top
    Engine::UI::PointerEventData e;
    e.delta = {0, 120 * fx.ui->GetUIRootCanvas()->ScaleFactor()};
    list.OnBeginDrag(e);
    list.OnDrag(e);
    list.OnEndDrag(e);
    EXPECT_NEAR(list.ScrollPosition(), 120, 1e-3);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 120, 1e-3);
    // At 120 the first cell, 0 to 100, has left the top, and cell 1, 100 to 200, is partly in
    // view.
    EXPECT_EQ(list.ActiveCellViews().front()->dataIndex, 1);
    EXPECT_FALSE(list.IsSnapTweenRunning());  // snapping is off
}

}  // namespace
}  // namespace ControlsTest
