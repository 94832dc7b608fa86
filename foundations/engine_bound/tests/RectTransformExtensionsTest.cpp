/*
 * Tests the anchor, pivot, rectangle, alignment, safe area and image size helpers against numbers
 * worked out by hand on the fixture's 800 x 600 screen. A test places elements with Centred or
 * Element, calls a helper, and compares the returned value or the element's resulting corners. Two
 * vertical conventions meet here: some rectangles start at the bottom edge with y growing upwards,
 * others at the negated top edge with y growing downwards. The fixture's `canvas` and `camera`
 * also feed the helpers that take no camera argument, so changing either one changes their
 * results.
 */
#include <gtest/gtest.h>

#include "UiCanvasTestSupport.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "foundations/engine_bound/extensions/KVTUtilScreenUI.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"

namespace {

namespace X = KVT::Extensions;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;
using X::AnchorPreset;
using X::PivotPreset;

// Each side is compared separately with a tolerance of 0.001, which absorbs float rounding, and
// the label tells which side failed.
void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << "x";
    EXPECT_NEAR(got.y, want.y, 1e-3) << "y";
    EXPECT_NEAR(got.width, want.width, 1e-3) << "width";
    EXPECT_NEAR(got.height, want.height, 1e-3) << "height";
}
void ExpectPoint(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << "x";
    EXPECT_NEAR(got.y, want.y, 1e-3) << "y";
    EXPECT_NEAR(got.z, want.z, 1e-3) << "z";
}

using RectTransformExtensionsTest = EngineBoundTest::UiCanvasTest;

TEST_F(RectTransformExtensionsTest, PresetsWriteTheirTablesAndUnknownValuesChangeNothing) {
    RectTransform& r = Centred("E", {}, {100, 100});
    for (int value = 0; value <= 17; ++value) {
        SCOPED_TRACE(value);
        // The anchors are put back to known values in each round, so that a preset for which
        // AnchorsOf returns nothing can be seen to leave them alone.
        r.SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
        X::SetAnchor(r, static_cast<AnchorPreset>(value));
        const auto want = X::AnchorsOf(static_cast<AnchorPreset>(value));
        EXPECT_EQ(r.AnchorMin(), want ? want->min : Vector2(0.25f, 0.25f));
        EXPECT_EQ(r.AnchorMax(), want ? want->max : Vector2(0.75f, 0.75f));
    }
    X::SetAnchor(r, AnchorPreset::BottomStretch);  // no anchors of its own
    // Nothing resets the anchors after the loop, so this also relies on value 17 having left them
    // unchanged.
    EXPECT_EQ(r.AnchorMin(), Vector2(0.25f, 0.25f));

    X::SetPivot(r, PivotPreset::BottomRight);
    EXPECT_EQ(r.Pivot(), Vector2(1, 0));
    X::SetPivot(r, PivotPreset::TopCenter);
    EXPECT_EQ(r.Pivot(), Vector2(0.5f, 1));
    // 9 names no preset here, so the pivot must remain the TopCenter value set just before.
    X::SetPivot(r, static_cast<PivotPreset>(9));
    EXPECT_EQ(r.Pivot(), Vector2(0.5f, 1));

    X::SetAnchoredPosition(r, 3, 4);
    // The single-axis setters must keep the other component, hence the 4 that survives from the
    // call before.
    X::SetAnchoredPositionX(r, 7);
    EXPECT_EQ(r.AnchoredPosition(), Vector2(7, 4));
    X::SetAnchoredPositionY(r, 8);
    EXPECT_EQ(r.AnchoredPosition(), Vector2(7, 8));
    X::SetSizeDelta(r, 30, 40);
    X::SetSizeDeltaX(r, 50);
    EXPECT_EQ(r.SizeDelta(), Vector2(50, 40));
    X::SetSizeDeltaY(r, 60);
    EXPECT_EQ(r.SizeDelta(), Vector2(50, 60));
}

TEST_F(RectTransformExtensionsTest, ANewPivotKeepsTheElementWhereItWas) {
    RectTransform& r = Centred("E", {10, 20}, {100, 50});
    const auto before = r.GetWorldCorners();
    // The anchored position places the pivot, so moving the pivot from the centre to the top left
    // of a 100 x 50 element requires a shift of (-50, 25) to keep the corners in place.
    X::SetPivotAndKeepPosition(r, {0, 1});
    EXPECT_EQ(r.Pivot(), Vector2(0, 1));
    const auto after = r.GetWorldCorners();
    for (int i = 0; i < 4; ++i) ExpectPoint(after[i], before[i]);
}

// A 100 x 50 element at (10, 20) from the centre: corners (-40, -5) to (60, 45)
// in world units, which are screen pixels from the screen's centre.
TEST_F(RectTransformExtensionsTest, RectanglesInWorldScreenAndCameraSpace) {
    const RectTransform& r = Centred("E", {10, 20}, {100, 50});
    // The top edge at 45 appears negated as y = -45 in this rectangle, whereas GetWorldSpaceRect
    // starts at the bottom edge, y = -5.
    ExpectRect(X::GetWorldRect(r), {-40, -45, 100, 50});
    ExpectRect(X::GetWorldSpaceRect(r), {-40, -5, 100, 50});
    ExpectRect(X::GetCanvasSpaceRect(r), {-40, -45, 100, 50});
    // Screen pixels count from the bottom left, so the world corner (-40, -5) becomes (400 - 40,
    // 300 - 5) = (360, 295).
    ExpectRect(X::GetScreenSpaceRect(r, camera), {360, 295, 100, 50});
    // The canvas spans the screen: the world rect at one pixel per unit.
    ExpectRect(X::GetScreenSpaceRect(r), {-40, -45, 100, 50});

    // A world camera 1000 units to the right turns the screen rect back into
    // points shifted by as much.
    Engine::Object& worldCam = world.CreateObject("WorldCamera");
    worldCam.GetTransform().SetLocalPosition({1000, 0, -10});
    Engine::Camera& table = worldCam.Add<Engine::Camera>();
    table.SetOrthographic(true);
    // An orthographic size is half the visible height, so 300 shows 600 units on 600 pixels. Sizes
    // therefore stay the same and only x moves, from -40 to 960.
    table.SetOrthographicSize(300);
    ExpectRect(X::GetWorldSpaceRectRelativeToCamera(r, camera, &table), {960, -5, 100, 50});
}

TEST_F(RectTransformExtensionsTest, CanvasUnitsAndScreenPixelsFollowTheCanvasScale) {
    // Two pixels per canvas unit: the canvas is 400 x 300 units, two world
    // units each; the element is 200 x 100 world units.
    canvas->SetScaleFactor(2);
    canvas->UpdateNow();
    const RectTransform& r = Centred("E", {10, 20}, {100, 50});
    // At scale 2 the centre lies at (20, 40) in world units, which puts the left edge at 20 - 100
    // = -80 and the top at 40 + 50 = 90, negated. The canvas rectangle divides all of this by 2
    // again.
    ExpectRect(X::GetWorldRect(r), {-80, -90, 200, 100});
    ExpectRect(X::GetCanvasSpaceRect(r), {-40, -45, 100, 50});

    // A game camera covering half the screen's width halves the screen x.
    Engine::Object& half = world.CreateObject("GameCamera");
    Engine::Camera& game = half.Add<Engine::Camera>();
    game.SetViewport({0, 0, 0.5f, 1});
    // gameCamera() returns this member, so the assignment is what makes the one-argument helper
    // use the half-width camera. Its x and width become -80 / 2 = -40 and 200 / 2 = 100; y and
    // height stay.
    camera = &game;
    ExpectRect(X::GetScreenSpaceRect(r), {-40, -90, 100, 100});
}

TEST_F(RectTransformExtensionsTest, PivotPointsOfTheCanvasSpaceRect) {
    const RectTransform& r = Centred("E", {10, 20}, {100, 50});  // canvas rect (-40, -45, 100, 50)
    struct Case {
        PivotPreset pivot;
        Vector2 point;
    };
    // y grows downwards in this rectangle: the top row is at -45, the middle at -45 + 25 = -20 and
    // the bottom at -45 + 50 = 5.
    const Case cases[] = {
        {PivotPreset::TopLeft, {-40, -45}},     {PivotPreset::TopCenter, {10, -45}},
        {PivotPreset::TopRight, {60, -45}},     {PivotPreset::MiddleLeft, {-40, -20}},
        {PivotPreset::MiddleCenter, {10, -20}}, {PivotPreset::MiddleRight, {60, -20}},
        {PivotPreset::BottomLeft, {-40, 5}},    {PivotPreset::BottomCenter, {10, 5}},
        {PivotPreset::BottomRight, {60, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pivot));
        EXPECT_EQ(X::GetCanvasSpacePivotPoint(r, c.pivot), c.point);
    }
    EXPECT_TRUE(log.errors.empty());
    // An unknown preset yields the centre point and logs one error.
    EXPECT_EQ(X::GetCanvasSpacePivotPoint(r, static_cast<PivotPreset>(42)), Vector2(10, -20));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "[QVError] Unable to find PivotPreset: 42");
}

TEST_F(RectTransformExtensionsTest, AligningMovesThePivotPointOntoThePointOrTheTarget) {
    RectTransform& mine = Centred("Mine", {10, 20}, {100, 50});
    const RectTransform& target = Centred("Target", {-150, -100}, {80, 80});
    // Corners in world units: mine (-40, -5)..(60, 45), target (-190, -140)..(-110, -60).
    ExpectPoint(X::AlignToPoint(mine, {0, 0, 0}, PivotPreset::BottomRight), {-60, 5, 0});
    // The helper returns a displacement and leaves the element in place, so this call still starts
    // from the top left corner (-40, 45): 100 + 40 = 140 and 100 - 45 = 55.
    ExpectPoint(X::AlignToPoint(mine, {100, 100, 0}, PivotPreset::TopLeft), {140, 55, 0});
    const Vector3 move =
        X::AlignToContainer(mine, target, PivotPreset::TopLeft, PivotPreset::BottomRight);
    // The move is the target's bottom right (-110, -140) minus the element's top left (-40, 45).
    ExpectPoint(move, {-110 - -40, -140 - 45, 0});

    Engine::Transform& t = mine.GetObject().GetTransform();
    t.SetPosition(t.Position() + move);
    // After the caller applies the move, corner 1 (top left) must meet the target's corner 3
    // (bottom right).
    ExpectPoint(mine.GetWorldCorners()[1], target.GetWorldCorners()[3]);
}

TEST_F(RectTransformExtensionsTest, AFullCanvasRectangleIsFittedToTheSafeArea) {
    screen().SetSafeArea(Rect(40, 30, 700, 500));  // pixels, from the bottom left
    RectTransform& r = Element("Safe", nullptr, {0, 0}, {1, 1}, {}, {});
    KVT::Common::KVTUtil::UpdateFullscreenRectTransformToSafeAreaSize(r);
    EXPECT_EQ(r.OffsetMin(), Vector2(40, 30));
    // The maximum offset is measured from the screen's top right: 40 + 700 - 800 = -60 and 30 +
    // 500 - 600 = -70.
    EXPECT_EQ(r.OffsetMax(), Vector2(-60, -70));
    // The screen's bottom-left pixel is the world point (-400, -300).
    ExpectPoint(r.GetWorldCorners()[0], {-360, -270, 0});
    ExpectPoint(r.GetWorldCorners()[2], {340, 230, 0});
}

TEST_F(RectTransformExtensionsTest, TheDisplayedSizeOfAnImage) {
    auto texture = std::make_shared<Engine::Texture>(200, 100);
    struct Case {
        const char* what;
        Vector2 rect;
        bool preserveAspect, withSprite;
        Vector2 shown;
    };
    // The sprite is twice as wide as high. In 300 x 60 the height limits it, giving 60 * 2 = 120
    // wide; in 50 x 300 the width does, giving 50 / 2 = 25 high.
    const Case cases[] = {
        {"stretched", {300, 60}, false, true, {300, 60}},
        {"wide rectangle: the height kept", {300, 60}, true, true, {120, 60}},
        {"square rectangle: the width kept", {80, 80}, true, true, {80, 40}},
        {"tall rectangle: the width kept", {50, 300}, true, true, {50, 25}},
        {"no sprite: the rectangle", {300, 60}, true, false, {300, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& r = Centred("Image", {}, c.rect);
        Engine::UI::Image& image = r.GetObject().Add<Engine::UI::Image>();
        if (c.withSprite) image.SetSprite(Engine::Sprite(texture, Rect(0, 0, 200, 100)));
        image.SetPreserveAspect(c.preserveAspect);
        EXPECT_EQ(KVT::Common::KVTUtil::GetDisplayedSize(image), c.shown);
        world.DestroyNow(r.GetObject());
    }
}

}  // namespace
