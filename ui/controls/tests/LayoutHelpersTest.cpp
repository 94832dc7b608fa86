// The layout helpers screens place in their templates: the grid that shares
// its rectangle evenly, the progress-bar fill and the fading scrollbar.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/tests/UiTestSupport.h"
#include "ui/controls/layout/KVTDynamicGridGroupLayout.h"
#include "ui/controls/layout/KVTFadingScrollbar.h"
#include "ui/controls/layout/KVTHorizontalFill.h"
#include "ui/controls/layout/KVTScrollArea.h"

namespace {

using namespace UiTest;
using KVT::UI::KVTDynamicGridGroupLayout;
using KVT::UI::KVTFadingScrollbar;
using KVT::UI::KVTHorizontalFill;
using Corner = KVTDynamicGridGroupLayout::Corner;

// A child's cell: column and row from its top-left corner inside the group.
struct Cell {
    // Rows count downwards from the top, although y grows upwards in the world.
    int column, row;
    float width, height;
};
// World corners run bottom left, top left, top right, bottom right. The offset between the two
// top-left corners is divided by the pitch and rounded, so small float errors do not shift a cell:
// 199.99 / 100 gives column 2. With a pitch of 1 the result is the plain offset in units.
Cell CellOf(const RectTransform& child, float pitchX, float pitchY) {
    const auto c = child.GetWorldCorners();
    const auto p = child.ParentRect()->GetWorldCorners();
    return {static_cast<int>(std::lround((c[1].x - p[1].x) / pitchX)),
            static_cast<int>(std::lround((p[1].y - c[1].y) / pitchY)), c[2].x - c[1].x,
            c[1].y - c[0].y};
}

// The members are initialised in the order they are declared, and each one uses those above it, so
// ui has to stay first and group before grid.
struct GridWorld {
    UiWorld ui;
    Object& group = ui.Element("Grid", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300});
    KVTDynamicGridGroupLayout& grid = group.Add<KVTDynamicGridGroupLayout>();
    std::vector<RectTransform*> children;
    explicit GridWorld(int count) {
        for (int i = 0; i < count; ++i)
            children.push_back(ui.Element("C" + std::to_string(i), &group).Find<RectTransform>());
    }
};

// No constraint is set here, so the three columns are the grid's own default. Seven children need
// three rows of 100 x 100 cells, and index 6 lands in column 6 % 3 = 0, row 6 / 3 = 2.
TEST(DynamicGrid, SevenChildrenInThreeColumnsFromEitherCorner) {
    GridWorld w(7);
    w.ui.Step();
    EXPECT_EQ(w.grid.GetNumColumns(), 3);
    EXPECT_EQ(w.grid.GetNumRows(), 3);
    Cell seventh = CellOf(*w.children[6], 100, 100);
    EXPECT_EQ(seventh.column, 0);
    EXPECT_EQ(seventh.row, 2);
    EXPECT_FLOAT_EQ(seventh.width, 100.0f);

    // Starting at the lower right mirrors both axes: column 0 becomes 2 and row 2 becomes 0, which
    // takes the seventh child to the top right.
    w.grid.setStartCorner(Corner::LowerRight);
    w.ui.Step();
    const Cell first = CellOf(*w.children[0], 100, 100);
    EXPECT_EQ(first.column, 2);
    EXPECT_EQ(first.row, 2) << "the first child sits at the bottom right";
    seventh = CellOf(*w.children[6], 100, 100);
    EXPECT_EQ(seventh.column, 2);
    EXPECT_EQ(seventh.row, 0);
}

TEST(DynamicGrid, FewerChildrenThanColumnsShareTheInnerWidth) {
    GridWorld w(2);
    w.grid.setSpacing({10, 0});
    w.grid.SetPadding({5, 5, 0, 0});
    w.ui.Step();
    // Two children do not leave an empty third column; the column count drops to the number of
    // children.
    EXPECT_EQ(w.grid.GetNumColumns(), 2);
    EXPECT_EQ(w.grid.GetNumRows(), 1);
    EXPECT_FLOAT_EQ(w.grid.CalculateCellWidth(), 140.0f);  // (300 - 10 - 10) / 2
    EXPECT_FLOAT_EQ(CellOf(*w.children[1], 1, 1).width, 140.0f);
    // With a pitch of 1 the column field holds the left offset: left padding, first cell and
    // spacing, 155 in all.
    EXPECT_NEAR(CellOf(*w.children[1], 1, 1).column, 5 + 140 + 10, 1e-3);
}

TEST(DynamicGrid, FixedRowsFillColumnByColumnUnlessColumnsAreFixedToo) {
    GridWorld w(6);
    // Zero lifts the default column limit, so the row limit alone shapes the grid: six children in
    // four rows need two columns.
    w.grid.setColumnConstraint(0);
    w.grid.setRowConstraint(4);
    w.ui.Step();
    EXPECT_EQ(w.grid.GetNumColumns(), 2);
    // With one direction left open there is no upper limit, which is reported as -1. With both
    // fixed it is 2 * 4 = 8.
    EXPECT_EQ(w.grid.maxNumElements(), -1);
    // The pitch is 300 / 2 by 300 / 4. Filling downwards, indices 0 to 3 take the first column and
    // index 4 starts the second.
    Cell fifth = CellOf(*w.children[4], 150, 75);
    EXPECT_EQ(fifth.column, 1);
    EXPECT_EQ(fifth.row, 0);
    w.grid.setColumnConstraint(2);
    w.ui.Step();
    EXPECT_EQ(w.grid.maxNumElements(), 8);
    fifth = CellOf(*w.children[4], 150, 75);
    EXPECT_EQ(fifth.column, 0);
    EXPECT_EQ(fifth.row, 2) << "row by row with both constraints";
}

// A 200 x 20 track with the fill bar as its child. The declaration order counts here too: the bar
// needs its track, and rect is looked up on the finished bar.
struct FillWorld {
    UiWorld ui;
    Object& track = ui.Element("Track", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 20});
    Object& bar = ui.Element("Fill", &track);
    Image& image = bar.Add<Image>();
    KVTHorizontalFill& fill = bar.Add<KVTHorizontalFill>();
    RectTransform& rect = *bar.Find<RectTransform>();
};

TEST(HorizontalFill, WidthFollowsTheAmountFromEitherSide) {
    FillWorld w;
    w.fill.minimumWidth = 20;
    w.fill.padding = {2, 2, 3, 3};
    w.fill.SetFillAmount(0.5f);
    w.ui.Step();
    EXPECT_TRUE(w.image.IsEnabled());
    // The amount covers only the width above the minimum: 200 - 20 = 180, half of it is 90, and
    // the bar is 110 wide.
    EXPECT_FLOAT_EQ(w.rect.SizeDelta().x, 20 + 180 * 0.5f);
    // The height is relative to the track, so -6 takes the upper and lower padding of 3 off its
    // 20.
    EXPECT_FLOAT_EQ(w.rect.SizeDelta().y, -6.0f);
    EXPECT_EQ(w.rect.AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(w.rect.AnchoredPosition(), Vector2(2, 3));

    w.fill.fillDirection = KVTHorizontalFill::KVTHorizontalFillDirection::RightToLeft;
    // The direction is a plain field and writing it triggers nothing. The flag makes the next
    // frame lay the bar out again.
    w.fill.needsUpdate = true;
    w.ui.Step();
    EXPECT_EQ(w.rect.Pivot(), Vector2(1, 0));
    EXPECT_EQ(w.rect.AnchorMax(), Vector2(1, 1));

    w.fill.SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(w.fill.FillAmount(), 1.0f);
}

// Each zero is set after a non-zero amount, so that it is a real change and not a repeat of the
// current value.
TEST(HorizontalFill, AnEmptyBarHidesUnlessAskedToShowItsMinimum) {
    FillWorld w;
    w.fill.minimumWidth = 12;
    w.fill.SetFillAmount(0.3f);
    w.fill.SetFillAmount(0.0f);
    w.ui.Step();
    EXPECT_FALSE(w.image.IsEnabled());
    w.fill.displayIfZero = true;
    w.fill.SetFillAmount(0.2f);
    w.fill.SetFillAmount(0.0f);
    // Read without a frame in between: SetFillAmount itself must switch the image back on and set
    // the width.
    EXPECT_TRUE(w.image.IsEnabled());
    EXPECT_FLOAT_EQ(w.rect.SizeDelta().x, 12.0f);
}

TEST(FadingScrollbar, ShowsWhileScrollingAndFadesHalfASecondAfterItStops) {
    UiWorld ui;
    Object& area = ui.Element("Area");
    auto& scroll = area.Add<ScrollRect>();
    Object& barObject = ui.Element("Bar");
    auto& image = barObject.Add<Image>();
    // Kept inactive while the component is added and its two targets are filled in, so that it
    // finds them set when it is activated.
    barObject.SetActive(false);
    auto& bar = barObject.Add<KVTFadingScrollbar>();
    bar.targetScrollingArea = &scroll;
    bar.targetImage = &image;
    barObject.SetActive(true);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.0f);

    const double dt = 0.1;
    for (int i = 0; i < 10; ++i) {  // a second of scrolling
        scroll.onValueChanged.Invoke({0, 0.5f});
        ui.Step({}, dt);
    }
    EXPECT_FLOAT_EQ(image.GetColor().a, 1.0f);
    EXPECT_EQ(bar.curState, KVTFadingScrollbar::State::Showing);
    // 0.4 s is less than the half-second wait. Three more frames make 0.7 s, when the fade has
    // begun but is not complete.
    for (int i = 0; i < 4; ++i) ui.Step({}, dt);
    EXPECT_FLOAT_EQ(image.GetColor().a, 1.0f) << "still within the wait";
    for (int i = 0; i < 3; ++i) ui.Step({}, dt);
    EXPECT_EQ(bar.curState, KVTFadingScrollbar::State::Hiding);
    EXPECT_LT(image.GetColor().a, 1.0f);
    for (int i = 0; i < 12; ++i) ui.Step({}, dt);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.0f);
}

// The scroll area follows its target only once its own transform changed.
TEST(ScrollArea, FollowsItsTargetAfterItsOwnTransformChanged) {
    UiWorld ui;
    Object& target =
        ui.Element("Target", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 40}, {300, 200});
    Object& areaObject = ui.Element("Area", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {50, 50});
    auto& area = areaObject.Add<KVT::UI::KVTScrollArea>();
    area.targetRectTransform = target.Find<RectTransform>();
    // Lets two frames pass without touching the area, to show that a differing target alone does
    // not make it follow.
    ui.Step();
    ui.Step();
    EXPECT_FLOAT_EQ(areaObject.Find<RectTransform>()->GetRect().width, 50.0f) << "unchanged: stays";
    // The value hardly matters; moving the area is what marks its transform as changed. The next
    // frame replaces this position with the target's.
    areaObject.GetTransform().SetLocalPosition({1, 1, 0});
    ui.Step();
    const RectTransform& own = *areaObject.Find<RectTransform>();
    EXPECT_FLOAT_EQ(own.GetRect().width, 300.0f);
    EXPECT_FLOAT_EQ(own.GetRect().height, 200.0f);
    EXPECT_NEAR(areaObject.GetTransform().Position().x, target.GetTransform().Position().x, 1e-3);
}

}  // namespace
