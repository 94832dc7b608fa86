/*
 * Pins the results of the extension helpers for rectangles, vectors, colours, UI presets, boxes,
 * transforms, layers, particles and child objects. The first two tests work on plain values and
 * need no engine. The others run on WorldTest, which gives each of them its own world, screen and
 * captured log, and they build small object trees in that world. Where a helper refuses its input,
 * the tests check both the logged error and that the objects stayed as they were.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "foundations/engine_bound/extensions/BoundsExtensions.h"
#include "foundations/engine_bound/extensions/ColorExtensions.h"
#include "foundations/engine_bound/extensions/GameObjectExtensions.h"
#include "foundations/engine_bound/extensions/ParticleSystemExtensions.h"
#include "foundations/engine_bound/extensions/RectExtensions.h"
#include "foundations/engine_bound/extensions/TransformExtensions.h"
#include "foundations/engine_bound/extensions/UIPresets.h"
#include "foundations/engine_bound/extensions/Vector3Extensions.h"

namespace {

namespace X = KVT::Extensions;
using Engine::Bounds;
using Engine::Object;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

TEST(RectExtensionsTest, OverlapContainmentAndMeasures) {
    // Touching rectangles do not intersect: the first ends at x = 1, where the second begins.
    EXPECT_FALSE(X::Intersects(Rect(0, 0, 1, 1), Rect(1, 0, 1, 1)));  // a shared edge
    EXPECT_TRUE(X::Intersects(Rect(0, 0, 2, 2), Rect(1, 1, 2, 2)));
    // The rectangles span 0 to 2 and 1 to 3 on both axes, so they share 1 to 2: origin (1, 1),
    // size 1 by 1.
    EXPECT_EQ(X::Intersection(Rect(0, 0, 2, 2), Rect(1, 1, 2, 2)), Rect(1, 1, 1, 1));
    // Without an overlap the result is the zero rectangle, not one with a negative size.
    EXPECT_EQ(X::Intersection(Rect(0, 0, 1, 1), Rect(5, 5, 1, 1)), Rect(0, 0, 0, 0));
    // Containment includes the edges, so a rectangle contains itself.
    EXPECT_TRUE(X::Contains(Rect(0, 0, 2, 2), Rect(0, 0, 2, 2)));
    EXPECT_TRUE(X::Contains(Rect(0, 0, 4, 4), Rect(1, 1, 2, 2)));
    EXPECT_FALSE(X::Contains(Rect(1, 1, 2, 2), Rect(0, 0, 4, 4)));

    struct Case {
        Rect rect;
        float area, smaller, larger, diagonal, aspect;
    };
    // The first two cases swap width and height and expect equal measures: the aspect ratio is the
    // larger side over the smaller, 4 / 2 = 2 both ways. The diagonal is sqrt(16 + 4). With a zero
    // side the ratio is 0 rather than a division by zero.
    const Case cases[] = {
        {Rect(0, 0, 4, 2), 8, 2, 4, std::sqrt(20.0f), 2},
        {Rect(0, 0, 2, 4), 8, 2, 4, std::sqrt(20.0f), 2},
        {Rect(0, 0, 0, 5), 0, 0, 5, 5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(X::Area(c.rect), c.area);
        EXPECT_FLOAT_EQ(X::SmallerDimension(c.rect), c.smaller);
        EXPECT_FLOAT_EQ(X::LargerDimension(c.rect), c.larger);
        EXPECT_FLOAT_EQ(X::Diagonal(c.rect), c.diagonal);
        EXPECT_FLOAT_EQ(X::AspectRatio(c.rect), c.aspect);
    }
}

TEST(ValueExtensionsTest, VectorsColoursPresetsAndBoxes) {
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(X::SetX(v, 9), Vector3(9, 2, 3));
    EXPECT_EQ(X::SetY(v, 9), Vector3(1, 9, 3));
    EXPECT_EQ(X::SetZ(v, 9), Vector3(1, 2, 9));
    EXPECT_EQ(X::SetXY(v, 7, 8), Vector3(7, 8, 3));
    EXPECT_EQ(X::SetXY(v, Vector2(7, 8)), Vector3(7, 8, 3));
    // The Ref forms change their argument in place: (1, 2, 3) becomes (0, 2, 3), then (0, 2, 0),
    // then (4, 5, 0). The forms above return a changed copy and leave v alone, which is why v can
    // be reused on each line.
    Vector3 r = v;
    X::SetXRef(r, 0);
    X::SetZRef(r, 0);
    X::SetXYRef(r, Vector2(4, 5));
    EXPECT_EQ(r, Vector3(4, 5, 0));
    EXPECT_EQ(X::WithAlpha(Engine::Color(0.1f, 0.2f, 0.3f, 1), 0.5f),
              Engine::Color(0.1f, 0.2f, 0.3f, 0.5f));

    // Anchors are fractions of the parent with y growing upwards, so top centre is (0.5, 1) and
    // the bottom edge has y = 0.
    EXPECT_EQ(X::AnchorsOf(X::AnchorPreset::TopCenter)->min, Vector2(0.5f, 1));
    EXPECT_EQ(X::AnchorsOf(X::AnchorPreset::HorizontalStretchBottom)->max, Vector2(1, 0));
    EXPECT_EQ(X::AnchorsOf(X::AnchorPreset::StretchAll)->max, Vector2(1, 1));
    // This preset has no anchors, so callers must test the result before reading it.
    EXPECT_FALSE(X::AnchorsOf(X::AnchorPreset::BottomStretch));
    EXPECT_EQ(X::PivotOf(X::PivotPreset::BottomRight), Vector2(1, 0));
    // Values outside the enum, past the end or negative, give no pivot instead of a wrong one.
    EXPECT_FALSE(X::PivotOf(static_cast<X::PivotPreset>(9)));
    EXPECT_FALSE(X::PivotOf(static_cast<X::PivotPreset>(-1)));

    // The box keeps covering its old space but is centred on the origin, so each new extent is the
    // distance of the old centre plus the old extent. On x that is 2 + 1 = 3, while y and z stay
    // at 1.
    const Bounds grown = X::ExpandToZeroCenter(Bounds({2, 0, 0}, {2, 2, 2}));
    EXPECT_EQ(grown.center, Vector3::Zero());
    EXPECT_EQ(grown.extents, Vector3(3, 1, 1));
    const Bounds centred({0, 0, 0}, {4, 2, 6});
    EXPECT_EQ(X::ExpandToZeroCenter(centred), centred);
    // A negative centre counts by its distance: x gives 1 + 1 = 2 and y gives 2 + 1 = 3. The flat
    // z axis stays flat.
    EXPECT_EQ(X::ExpandToZeroCenter(Bounds({-1, 2, 0}, {2, 2, 0})).extents, Vector3(2, 3, 0));
}

using SceneExtensionsTest = EngineBoundTest::WorldTest;

TEST_F(SceneExtensionsTest, BoxesOnScreenAreTopDownPixels) {
    screen().SetSize(100, 50);
    Object& cameraObject = world.CreateObject("Camera");
    auto& camera = cameraObject.Add<Engine::Camera>();
    // An orthographic size is half the view height, so 50 world units fill 50 pixels and one unit
    // is one pixel. The origin falls on pixel (50, 25), which puts the 20 by 10 box at left 40 and
    // top 20.
    camera.SetOrthographicSize(25);
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    const Bounds box({0, 0, 0}, {20, 10, 0});

    EXPECT_EQ(X::ToScreenSpace(box, nullptr), Rect());  // no main camera
    cameraObject.SetTag("MainCamera");
    // A null camera means the main camera, found by its tag, so both passes must give the same
    // rectangle.
    for (const Engine::Camera* c : {static_cast<const Engine::Camera*>(&camera),
                                    static_cast<const Engine::Camera*>(nullptr)}) {
        const Rect r = X::ToScreenSpace(box, c);
        EXPECT_NEAR(r.x, 40, 1e-3f);
        EXPECT_NEAR(r.y, 20, 1e-3f);
        EXPECT_NEAR(r.width, 20, 1e-3f);
        EXPECT_NEAR(r.height, 10, 1e-3f);
    }

    Object& quad = world.CreateObject("Quad");
    quad.Add<Engine::MeshFilter>().SetQuad({20, 10});
    quad.GetTransform().SetPosition({10, 0, 0});
    // The renderer's box is centred at x = 10 and 20 wide, so it runs from 0 to 20 in the world
    // and from 50 to 70 on screen.
    const Rect q = X::ToScreenSpace(quad.Add<Engine::MeshRenderer>(), &camera);
    EXPECT_NEAR(q.x, 50, 1e-3f);
    EXPECT_NEAR(q.width, 20, 1e-3f);
}

TEST_F(SceneExtensionsTest, PositionsChildOrderLayersAndComponents) {
    Object& parent = world.CreateObject("P");
    parent.GetTransform().SetPosition({10, 0, 0});
    Object& child = world.CreateObject("C", parent);
    // These set world coordinates one axis at a time. The parent stands at x = 10, so a world x of
    // 4 is stored as a local x of -6.
    X::SetPositionX(child.GetTransform(), 4);
    X::SetPositionY(child.GetTransform(), 5);
    X::SetPositionZ(child.GetTransform(), 6);
    EXPECT_TRUE(Vector3::Approximately(child.GetTransform().Position(), {4, 5, 6}));
    EXPECT_TRUE(Vector3::Approximately(child.GetTransform().LocalPosition(), {-6, 5, 6}));
    X::SetLocalPositionY(child.GetTransform(), 1);
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vector3(-6, 1, 6));
    // With a zero local position the child sits on its parent, so moving the parent must carry it
    // to (1, 2, 3).
    X::SetLocalPosition(child.GetTransform(), 0, 0, 0);
    X::SetPosition(parent.GetTransform(), 1, 2, 3);
    EXPECT_TRUE(Vector3::Approximately(child.GetTransform().Position(), {1, 2, 3}));

    // One child, an even number, and an odd number whose middle child must keep its place.
    for (int count : {1, 4, 5}) {
        Object& holder = world.CreateObject("H");
        std::vector<Object*> made;
        for (int i = 0; i < count; ++i) made.push_back(&world.CreateObject("x", holder));
        X::ReverseChildOrdering(holder);
        for (int i = 0; i < count; ++i) EXPECT_EQ(&holder.Child(i), made[count - 1 - i]) << count;
    }

    Object& grand = world.CreateObject("G", child);
    grand.SetLayer(3);
    // The parent and child take layer 3; the grandchild already has it.
    X::SetLayerRecursively(&parent, 3);
    EXPECT_EQ(parent.Layer(), 3);
    EXPECT_EQ(child.Layer(), 3);
    // Different layers below a parent that is already on 3 show that the walk ends at an object
    // which has the wanted layer, without looking at its children.
    child.SetLayer(5);
    grand.SetLayer(1);
    X::SetLayerRecursively(&parent, 3);  // stops at the parent, already on 3
    EXPECT_EQ(child.Layer(), 5);
    // A layer number out of range logs one error and changes nothing.
    X::SetLayerRecursively(&child, 32);
    EXPECT_EQ(child.Layer(), 5);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Layer 32 does not exist. Check or add layer."),
              std::string::npos);
    // A null object is ignored without a log entry; the count of two errors further down includes
    // none from here.
    X::SetLayerRecursively(nullptr, 2);
    X::SetLayerRecursively(&parent, "MiniGames");  // by name: the engine's layer 12
    EXPECT_EQ(parent.Layer(), 12);
    EXPECT_EQ(child.Layer(), 12);
    // An unknown name is refused like an unknown number: one more error, and the parent keeps
    // layer 12.
    X::SetLayerRecursively(&parent, "Cards");
    EXPECT_EQ(parent.Layer(), 12);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[1].find("Layer Cards does not exist. Check or add layer."),
              std::string::npos);

    // The first call adds the component and the second must return that same one, not add another.
    auto& filter = X::AddOrGetComponentIfExists<Engine::MeshFilter>(child);
    EXPECT_EQ(&X::AddOrGetComponentIfExists<Engine::MeshFilter>(child), &filter);

    Engine::ParticleEmitter& emitter = child.Add<Engine::ParticleEmitter>();
    // The radius is stored in the x part of the emitter's shape size.
    X::SetParticleShapeRadius(emitter, 2.5f);
    EXPECT_EQ(emitter.Settings().shapeSize.x, 2.5f);
    X::SetGravityMultiplierModifier(emitter, 0.25f);
    EXPECT_EQ(emitter.Settings().gravityModifier, 0.25f);
    X::SetStartSize(emitter, {0.5f, 2});
    EXPECT_EQ(emitter.Settings().startSize, Engine::ParticleRange(0.5f, 2));
    X::SetStartSpeed(emitter, {3, 4});
    EXPECT_EQ(emitter.Settings().speed, Engine::ParticleRange(3, 4));
}

TEST_F(SceneExtensionsTest, DestroyAllChildrenAtOnceOrAtTheEndOfTheFrame) {
    Object& now = world.CreateObject("Now");
    Object& later = world.CreateObject("Later");
    for (int i = 0; i < 3; ++i) {
        world.CreateObject("n", now);
        world.CreateObject("l", later);
    }
    // A handle can still be asked about its object after the object is destroyed, when a reference
    // would dangle.
    const auto firstLater = later.Child(0).GetHandle();
    // With true the children are gone when the call returns. With false they stay alive until the
    // frame has run, so code later in the same frame may still use them.
    X::DestroyAllChildren(now, true);
    EXPECT_EQ(now.ChildCount(), 0u);
    X::DestroyAllChildren(later, false);
    EXPECT_TRUE(firstLater.IsAlive());
    world.RunFrame(1.0 / 60);
    EXPECT_FALSE(firstLater.IsAlive());
    EXPECT_EQ(later.ChildCount(), 0u);
}

}  // namespace
