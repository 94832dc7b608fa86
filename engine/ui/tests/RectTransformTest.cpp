/*
 * Checks that anchors, pivot, anchored position and size give a UI element the right rectangle,
 * and that the rectangle stays right when the parent is resized, the transform is moved or the
 * object gets another parent. The fixture puts one panel spanning -200..200 by -100..100 on the
 * canvas, and each test hangs its elements under it, so expected world corners can be worked out
 * by hand from those edges. The last test goes on through the camera, between world, screen and
 * local points.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/RectTransformUtility.h"

namespace UiTest {
namespace {

// Compares axis by axis with an absolute tolerance of 0.001 units, since world corners are
// computed in floats. A miss is recorded and the test goes on.
void ExpectNear(Vector3 got, Vector3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3) << what;
}

// The canvas is 800 x 600 units centred on the origin; a 400 x 200 panel in
// its middle holds the element under test.
struct RectTransformTest : ::testing::Test {
    // Has to stay above the panel: members are initialised in declaration order, and the panel is
    // created through this world.
    UiWorld ui;
    Object& panel = ui.Element("Panel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
};

// The pivot lands at the anchor point plus the anchored position, and the size is the anchors'
// span plus sizeDelta. With point anchors the span is zero, so sizeDelta is the size itself.
TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangleAndTheCornersInOrder) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        // World corners bottom-left and top-right, and the own rectangle.
        Vector2 bottomLeft, topRight;
        // Measured from the pivot, not from the parent: its corner is minus pivot times size, so
        // 50 x 30 about a centred pivot starts at (-25, -15).
        Rect rect;
    };
    // The last case traced: the anchors span the panel's top edge, y 100 and 400 wide. Position
    // -10 puts the pivot, here the top edge, at y 90. Height 0 + 50 puts the bottom at 40, and
    // width 400 + 0 keeps the full span.
    const Case cases[] = {
        {"centred point anchors",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {50, 30},
         {-15, 5},
         {35, 35},
         {-25, -15, 50, 30}},
        {"bottom-left anchor, bottom-left pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 10},
         {50, 30},
         {-190, -90},
         {-140, -60},
         {0, 0, 50, 30}},
        {"top-right anchor, top-right pivot",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {20, 20},
         {175, 75},
         {195, 95},
         {-20, -20, 20, 20}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -80},
         {190, 80},
         {-190, -80, 380, 160}},
        {"stretched across, fixed height at the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {0, 50},
         {-200, 40},
         {200, 90},
         {-200, -50, 400, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& o = ui.Element("E", &panel);
        RectTransform& r = *o.Find<RectTransform>();
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition(c.position);
        EXPECT_EQ(r.GetRect(), c.rect);
        const auto corners = r.GetWorldCorners();
        // The corner order is clockwise from the bottom-left; other tests rely on it when they
        // take index 0 as bottom-left and 2 as top-right.
        ExpectNear(corners[0], {c.bottomLeft.x, c.bottomLeft.y, 0}, "bottom-left");
        ExpectNear(corners[1], {c.bottomLeft.x, c.topRight.y, 0}, "top-left");
        ExpectNear(corners[2], {c.topRight.x, c.topRight.y, 0}, "top-right");
        ExpectNear(corners[3], {c.topRight.x, c.bottomLeft.y, 0}, "bottom-right");
        EXPECT_EQ(r.AnchoredPosition(), c.position);
        ui.world.DestroyNow(o);
    }
}

TEST_F(RectTransformTest, OffsetsAreTheCornersDistancesFromTheAnchors) {
    RectTransform& r = *ui.Element("E", &panel).Find<RectTransform>();
    r.SetAnchors({0, 0}, {1, 1});
    // Each offset is added to its own anchor corner: (-200, -100) + (10, 20) gives (-190, -80),
    // and (200, 100) + (-30, -40) gives (170, 60).
    r.SetOffsetMin({10, 20});
    r.SetOffsetMax({-30, -40});
    EXPECT_EQ(r.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(r.OffsetMax(), Vector2(-30, -40));
    EXPECT_EQ(r.GetRect().Size(), Vector2(360, 140));
    const auto corners = r.GetWorldCorners();
    ExpectNear(corners[0], {-190, -80, 0}, "bottom-left");
    ExpectNear(corners[2], {170, 60, 0}, "top-right");

    // Replaces the horizontal stretch: both x anchors move to the right edge, so the width becomes
    // a fixed 60 ending 15 short of it.
    r.SetInsetAndSizeFromParentEdge(Edge::Right, 15, 60);
    EXPECT_EQ(r.AnchorMin().x, 1);
    EXPECT_EQ(r.AnchorMax().x, 1);
    EXPECT_NEAR(r.GetWorldCorners()[2].x, 200 - 15, 1e-3);
    EXPECT_NEAR(r.GetRect().width, 60, 1e-3);
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentAndKeepTheirAnchoredPosition) {
    RectTransform& p = *panel.Find<RectTransform>();
    RectTransform& r =
        *ui.Element("E", &panel, {1, 1}, {1, 1}, {-10, -10}, {20, 20}).Find<RectTransform>();
    RectTransform& stretched =
        *ui.Element("S", &panel, {0, 0}, {1, 1}, {}, {0, 0}).Find<RectTransform>();
    // The panel's top-right goes to (300, 150). The child's pivot stays 10 inside it on both axes
    // and its half size is 10, so its own corner meets the panel's.
    p.SetSizeDelta({600, 300});
    EXPECT_EQ(r.AnchoredPosition(), Vector2(-10, -10));
    ExpectNear(r.GetWorldCorners()[2], {300 - 10 + 10, 150 - 10 + 10, 0}, "top-right follows");
    EXPECT_EQ(stretched.GetRect().Size(), Vector2(600, 300));

    // A new pivot keeps the anchored position: the rectangle moves around it.
    p.SetPivot({0, 0});
    ExpectNear(p.GetWorldCorners()[0], {0, 0, 0}, "panel pivot at the old centre");
    ExpectNear(r.GetWorldCorners()[2], {600, 300, 0}, "child still 10 inside the corner");
}

TEST_F(RectTransformTest,
       MovingTheTransformMovesTheAnchoredPositionAndReparentingKeepsTheWorldPlace) {
    RectTransform& r =
        *ui.Element("E", &panel, {0, 0}, {0, 0}, {50, 50}, {20, 20}).Find<RectTransform>();
    // A tween writing the Transform directly.
    Transform& t = r.GetObject().GetTransform();
    // The local position is written behind the RectTransform's back, so the anchored position must
    // take up the same change: (50, 50) becomes (55, 45).
    t.SetLocalPosition(t.LocalPosition() + Vector3(5, -5, 0));
    EXPECT_EQ(r.AnchoredPosition(), Vector2(55, 45));

    const Vector3 before = r.GetWorldCorners()[0];
    Object& other = ui.Element("Other", nullptr, {1, 1}, {1, 1}, {-100, -100}, {100, 100});
    // Passing true keeps the world place, so the anchored position has to change instead. The new
    // parent's bottom-left is (250, 150) and the child's pivot is at (-145, -55), which gives
    // (-395, -205).
    r.GetObject().SetParent(&other, true);
    ExpectNear(r.GetWorldCorners()[0], before, "same world place");
    // Measured now from the new parent's bottom-left anchor.
    const Vector2 ap = r.AnchoredPosition();
    EXPECT_NEAR(ap.x, before.x - (400 - 150) + 10, 1e-3);
    EXPECT_NEAR(ap.y, before.y - (300 - 150) + 10, 1e-3);
}

TEST_F(RectTransformTest, ScreenPointsAreTestedThroughTheCamera) {
    RectTransform& r = *ui.Element("E", &panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {40, 40})
                            .Find<RectTransform>();
    // The canvas origin is the screen centre (400, 300); the element spans
    // 80..120 by -20..20 around it.
    struct Case {
        Vector2 screen;
        bool inside;
    };
    // The probes lie a tenth of a pixel inside or outside the edges at 480, 520, 280 and 320; a
    // point exactly on an edge is left undecided.
    for (const Case c :
         {Case{{500, 300}, true}, Case{{480.1f, 280.1f}, true}, Case{{519.9f, 319.9f}, true},
          Case{{479.9f, 300}, false}, Case{{500, 320.1f}, false}}) {
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(r, c.screen, ui.camera),
                  c.inside)
            << c.screen.x << ", " << c.screen.y;
    }
    Vector2 local;
    // Local points are measured from the pivot, which is at screen (500, 300), so (510, 305)
    // becomes (10, 5).
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {510, 305}, ui.camera, local));
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 5, 1e-3);
    const Vector2 s = RectTransformUtility::WorldToScreenPoint(ui.camera, r.GetWorldCorners()[2]);
    EXPECT_NEAR(s.x, 520, 1e-3);
    EXPECT_NEAR(s.y, 320, 1e-3);

    // Relative bounds of the panel and what is inside it.
    const Bounds b = RectTransformUtility::CalculateRelativeRectTransformBounds(
        ui.canvas->GetTransform(), panel.GetTransform());
    // The child lies wholly within the panel, so it does not widen the bounds.
    ExpectNear(b.Min(), {-200, -100, 0}, "bounds min");
    ExpectNear(b.Max(), {200, 100, 0}, "bounds max");
}

}  // namespace
}  // namespace UiTest
