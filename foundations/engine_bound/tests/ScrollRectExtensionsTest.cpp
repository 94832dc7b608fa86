/*
 * Tests the scroll helpers on one small grid: resetting a view to an end, finding or applying the
 * content position that brings an item into view, and deciding whether an item is visible. Two
 * measures are used: the normalised position, where y = 1 is the top and 0 the bottom, and the
 * content's anchored position, whose y grows as the view scrolls down.
 * GetAnchoredPositionToScrollToItem gives such a position, while AutoPositionToItem also writes it
 * to the content. Misuse shows up in engineLog, which the tests compare line by line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiCanvasTestSupport.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/engine_bound/extensions/ScrollRectExtensions.h"

namespace {

namespace X = KVT::Extensions::EngineUI;
using Engine::Vector2;
using Engine::UI::MovementType;
using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;

void ExpectNear(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << "x";
    EXPECT_NEAR(got.y, want.y, 1e-3) << "y";
}

// A 200 x 200 view centred on the origin (it is its own viewport) over a
// 400 x 1000 content hung from its top-left corner, which holds a grid of
// 100 x 100 items: item (column, row) has its top-left corner at
// (-100 + 100 column, 100 - 100 row) while the content is at the start.
struct ScrollRectExtensionsTest : EngineBoundTest::UiCanvasTest {
    // Members are initialised in declaration order, after the base fixture has built the world and
    // the canvas. `content` and `view` both use `viewRect`, so it must stay first.
    RectTransform& viewRect = Centred("View", {}, {200, 200});
    RectTransform& content =
        Element("Content", &viewRect.GetObject(), {0, 1}, {0, 1}, {}, {400, 1000});
    ScrollRect& view = viewRect.GetObject().Add<ScrollRect>();

    ScrollRectExtensionsTest() {
        // With the pivot on the same corner as the anchors, the anchored position (0, 0) puts the
        // content's top left on the view's top left.
        content.SetPivot({0, 1});
        content.SetAnchoredPosition({0, 0});
        view.SetContent(&content);
        // Unrestricted movement lets a test hold the view beyond its ends, such as at a normalised
        // y of 1.25.
        view.SetMovementType(MovementType::Unrestricted);
        view.SetInertia(false);
    }
    RectTransform& Item(int column, int row) {
        RectTransform& item = Element("Item", &content.GetObject(), {0, 1}, {0, 1},
                                      {100.0f * column, -100.0f * row}, {100, 100});
        item.SetPivot({0, 1});
        // Written after the pivot is set, so that the numbers place the item's top-left corner.
        // Row 3 gives y = -300, because y points up.
        item.SetAnchoredPosition({100.0f * column, -100.0f * row});
        return item;
    }
    void Scrolls(bool horizontal, bool vertical) {
        view.SetHorizontal(horizontal);
        view.SetVertical(vertical);
    }
};

TEST_F(ScrollRectExtensionsTest, ResetsMoveToTheirEndAndLeaveAViewThereOrBeyond) {
    ExpectNear(view.NormalizedPosition(), X::SCROLL_RECT_TOP_LEFT);
    struct Case {
        const char* what;
        Vector2 start;
        std::function<void(ScrollRect&)> reset;
        Vector2 end;
    };
    // A reset changes just its own axis. The starting values matter: a view beyond the top or
    // right stays where it is, but ResetToBottom pulls one from below the bottom back to 0.
    const Case cases[] = {
        {"to the top", {0.5f, 0.25f}, X::ResetToTop, {0.5f, 1}},
        {"beyond the top stays", {0.5f, 1.25f}, X::ResetToTop, {0.5f, 1.25f}},
        {"far below the bottom goes to the top", {0.5f, -1.5f}, X::ResetToTop, {0.5f, 1}},
        {"to the bottom", {0.5f, 0.75f}, X::ResetToBottom, {0.5f, 0}},
        {"below the bottom goes to it", {0.5f, -0.25f}, X::ResetToBottom, {0.5f, 0}},
        {"to the left", {0.5f, 0.5f}, X::ResetToLeft, {0, 0.5f}},
        {"to the right", {0.25f, 0.5f}, X::ResetToRight, {1, 0.5f}},
        {"beyond the right stays", {1.5f, 0.5f}, X::ResetToRight, {1.5f, 0.5f}},
        {"to the beginning", {0.5f, 0.5f}, X::ResetToBeginning, {0, 1}},
        {"to the end", {0.5f, 0.5f}, X::ResetToEnd, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The content can travel 1000 - 200 = 800 units vertically, so a y of 1.25 means 200 units
        // beyond the top.
        view.SetNormalizedPosition(c.start);
        c.reset(view);
        ExpectNear(view.NormalizedPosition(), c.end);
    }
}

TEST_F(ScrollRectExtensionsTest, ThePositionThatBringsAnItemKeepsOnlyTheScrollingAxes) {
    const RectTransform& item = Item(0, 3);
    struct Case {
        bool horizontal, vertical, center;
        Vector2 offset, want;
    };
    // The item's corner is (0, 300) away from the content's. Half the item's size comes off,
    // giving (-50, 250), or half the view's size when centring, giving (-100, 200). An offset is
    // subtracted as well: -50 - 10 = -60 and 250 + 20 = 270. An axis that does not scroll stays at
    // the content's 0, except that with both switched off both are computed.
    const Case cases[] = {
        {false, true, false, {}, {0, 250}},  {true, false, false, {}, {-50, 0}},
        {true, true, false, {}, {-50, 250}}, {false, false, false, {}, {-50, 250}},
        {true, true, true, {}, {-100, 200}}, {true, true, false, {10, -20}, {-60, 270}},
    };
    for (const Case& c : cases) {
        Scrolls(c.horizontal, c.vertical);
        ExpectNear(X::GetAnchoredPositionToScrollToItem(view, item, c.offset, c.center), c.want);
    }
    EXPECT_TRUE(engineLog.errors.empty());
}

TEST_F(ScrollRectExtensionsTest, MisusedItemsAreReported) {
    // Parented to the canvas instead of the content. Its pivot is its centre, so the position
    // expected below is -100 - 300 - 25 = -425 and 100 - 0 - 25 = 75.
    const RectTransform& outside = Centred("Outside", {300, 0}, {50, 50});
    EXPECT_EQ(X::GetAnchoredPositionToScrollToItem(view, viewRect, {}, false), Vector2());
    // An item outside the view is computed all the same.
    ExpectNear(X::GetAnchoredPositionToScrollToItem(view, outside, {}, false), {-425, 75});
    EXPECT_EQ(engineLog.errors,
              (std::vector<std::string>{
                  "You can not auto position the scroll rect to itself!\nScroll Rect: "
                  "View\nTarget Item:D View",
                  "You can not auto position the scroll rect (View) to an item (Outside) that "
                  "is not a child of the scroll rect."}));
    // Emptied so that the comparison at the end covers the visibility calls alone.
    engineLog.errors.clear();

    // The view counts as visible to itself and earns a warning; an item from elsewhere counts as
    // invisible and earns an error.
    EXPECT_TRUE(X::isItemVisible(view, viewRect));
    EXPECT_TRUE(X::IsItemVisibleAtVerticalCorners(view, viewRect, true));
    EXPECT_FALSE(X::isItemVisible(view, outside));
    EXPECT_FALSE(X::IsItemVisibleAtVerticalCorners(view, outside, false));
    const std::string self =
        "Scroll rect checking visibility of itself!\nScroll Rect: View\nTarget Item:D View";
    const std::string stranger =
        "You can not check for visibility of an item (Outside) that is not a child of the "
        "scroll rect (View).";
    EXPECT_EQ(engineLog.warnings, (std::vector<std::string>{self, self}));
    EXPECT_EQ(engineLog.errors, (std::vector<std::string>{stranger, stranger}));
}

TEST_F(ScrollRectExtensionsTest, AutoPositioningBlendsFromTheStartAndKeepsABoundedViewInside) {
    Scrolls(false, true);
    const RectTransform& item = Item(0, 3);  // the full move is to (0, 250)
    struct Blend {
        float factor;
        Vector2 want;
    };
    // Halfway from 40 to 250 is 40 + 0.5 * 210 = 145. Factors outside 0 to 1 act like the nearer
    // limit, so 2 gives 250 and -1 gives 40.
    for (const Blend& b : {Blend{0, {0, 40}}, Blend{0.5f, {0, 145}}, Blend{1, {0, 250}},
                           Blend{2, {0, 250}}, Blend{-1, {0, 40}}}) {
        SCOPED_TRACE(b.factor);
        // AutoPositionToItem moves the content, so each round puts it back first.
        content.SetAnchoredPosition({});
        ExpectNear(X::AutoPositionToItem(view, item, {}, false, Vector2(0, 40), b.factor), b.want);
        ExpectNear(content.AnchoredPosition(), b.want);
    }

    // The last row asks for 850, past the content's end at 800.
    const RectTransform& last = Item(0, 9);
    struct Bound {
        MovementType type;
        float y;
    };
    // The request is 900 - 50 = 850 and the travel is 1000 - 200 = 800. Clamped and Elastic views
    // are both held at that limit, while an unrestricted one goes past it.
    for (const Bound& b : {Bound{MovementType::Unrestricted, 850},
                           Bound{MovementType::Clamped, 800}, Bound{MovementType::Elastic, 800}}) {
        SCOPED_TRACE(static_cast<int>(b.type));
        view.SetMovementType(b.type);
        content.SetAnchoredPosition({});
        ExpectNear(X::AutoPositionToItem(view, last), {0, b.y});
    }
}

TEST_F(ScrollRectExtensionsTest, VisibilityIsAStrictOverlapAndCornersCountTheirEdges) {
    struct Case {
        const char* what;
        int column, row;
        bool visible, topCorner, bottomCorner;
    };
    // The view spans -100 to 100 on both axes. Item (0, 2) has its top at 100 - 200 = -100,
    // exactly on the bottom edge: no area overlaps, so it is not visible, yet its top corners
    // count as inside. Item (2, 0) meets the right edge at x = 100 in the same way.
    const Case cases[] = {
        {"inside", 0, 0, true, true, true},
        {"the lower-right quarter", 1, 1, true, true, true},
        {"touching the bottom edge", 0, 2, false, true, false},
        {"below", 0, 3, false, false, false},
        {"touching the right edge", 2, 0, false, true, true},
        {"right of the view", 3, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& item = Item(c.column, c.row);
        EXPECT_EQ(X::isItemVisible(view, item), c.visible);
        EXPECT_EQ(X::IsItemVisibleAtVerticalCorners(view, item, true), c.topCorner);
        EXPECT_EQ(X::IsItemVisibleAtVerticalCorners(view, item, false), c.bottomCorner);
        world.DestroyNow(item.GetObject());
    }
    EXPECT_TRUE(engineLog.errors.empty());
    EXPECT_TRUE(engineLog.warnings.empty());
}

}  // namespace
