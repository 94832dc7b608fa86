/*
 * Checks the 2-D queries on small worlds of boxes, most of them lying in planes of constant z.
 * Rays mostly start at z = -10 and run along +z, so the expected distance is the box's world z
 * plus 10. The fixture gives each test its own world and a Physics2D over it; Box fills the world
 * and NamesHit turns the hits into names that can be compared in order.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "engine/physics2d/Touchable2D.h"
#include "engine/physics2d/TransformSync2D.h"

using namespace Engine;

namespace {

WorldSettings Settings() {
    WorldSettings s;
    s.resourceRoot = "no-resources";
    s.filesFolder = "no-files";
    s.randomSeed = 1;
    return s;
}

// A ray from in front of the board (z = -10) straight into it.
Ray IntoBoard(float x, float y) {
    return Ray({x, y, -10.0f}, Vector3::Forward());
}

class Physics2DTest : public ::testing::Test {
protected:
    // Adds an object with one box collider. The defaults give a unit square on layer 0, which
    // reaches 0.5 to each side of its position.
    BoxCollider2D& Box(std::string name, Vector3 position, Vector2 size = {1, 1}, int layer = 0) {
        Object& o = world.CreateObject(std::move(name));
        o.GetTransform().SetLocalPosition(position);
        o.SetLayer(layer);
        auto& box = o.Add<BoxCollider2D>();
        box.size = size;
        return box;
    }
    // The capacity is the size of the result buffer, so it also caps how many names can come back.
    std::vector<std::string> NamesHit(const Ray& ray, std::size_t capacity = 8,
                                      float maxDistance = Physics2D::kInfinity,
                                      std::uint32_t mask = Physics2D::kAllLayers) {
        std::vector<RaycastHit2D> hits(capacity);
        const int n = physics.GetRayIntersectionNonAlloc(ray, hits, maxDistance, mask);
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) names.push_back(hits[i].GetObject()->Name());
        return names;
    }

    // Declared before physics, which takes a reference to it: members are built in this order and
    // destroyed in reverse.
    World world{Settings()};
    Physics2D physics{world};
};

TEST_F(Physics2DTest, BoxFollowsItsTransformIncludingFlatDepthRotationAndParents) {
    // A card-like box: scaled to its height with no depth at all, offset up.
    BoxCollider2D& card = Box("card", {2, 1, 0});
    // The zero z scale leaves the matrix without an inverse; the queries still work because they
    // use only the images of the x and y axes.
    card.GetTransform().SetLocalScale({2, 2, 0});
    card.size = {0.5f, 1};
    // Scaled by 2, the size becomes 1 by 2 and the offset lifts the centre by 0.5, from y = 1 to y
    // = 1.5.
    card.offset = {0, 0.25f};
    struct Case {
        Vector2 at;
        bool hit;
    };
    // World rectangle: x 1.5..2.5, y 0.5..2.5.
    for (const Case& c : std::vector<Case>{{{2, 1.5f}, true},
                                           {{1.51f, 0.51f}, true},
                                           {{2.49f, 2.49f}, true},
                                           {{1.45f, 1.5f}, false},
                                           {{2, 0.45f}, false},
                                           {{2, 2.55f}, false}}) {
        const RaycastHit2D hit = physics.GetRayIntersection(IntoBoard(c.at.x, c.at.y));
        EXPECT_EQ(static_cast<bool>(hit), c.hit) << c.at.x << "," << c.at.y;
        // The point query must agree with the ray at each spot, since these rays run along the z
        // axis that it looks along.
        EXPECT_EQ(card.OverlapPoint(c.at), c.hit) << c.at.x << "," << c.at.y;
    }
    const RaycastHit2D hit = physics.GetRayIntersection(IntoBoard(2, 1.5f));
    EXPECT_FLOAT_EQ(hit.distance, 10.0f);
    EXPECT_TRUE(Vector3::Approximately(hit.point, {2, 1.5f, 0}, 1e-5f));

    // Turned a quarter about z under a moved parent: the long side lies along x.
    Object& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 5});
    BoxCollider2D& turned = Box("turned", {0, 0, 0}, {1, 3});
    // The box keeps its local position under the parent, so its world origin is (10, 0, 5), which
    // the distance of 15 below confirms.
    turned.GetObject().SetParent(&parent, false);
    turned.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // The turned box covers x 8.5..11.5 and y -0.5..0.5. The first ray would miss an unturned box,
    // which ends at x = 10.5, and the second would hit it.
    EXPECT_TRUE(physics.GetRayIntersection(IntoBoard(11.4f, 0)));
    EXPECT_FALSE(physics.GetRayIntersection(IntoBoard(10, 0.6f)));
    EXPECT_FLOAT_EQ(physics.GetRayIntersection(IntoBoard(11.4f, 0)).distance, 15.0f);
    // The bounds are built from the turned corners, so width and height trade places.
    const Bounds b = turned.WorldBounds();
    EXPECT_NEAR(b.Size().x, 3.0f, 1e-5f);
    EXPECT_NEAR(b.Size().y, 1.0f, 1e-5f);

    // Flattened in x: a line, never hit.
    turned.GetTransform().SetLocalScale({0, 1, 1});
    // The image of the x axis is now zero, so the plane has no normal to test against.
    EXPECT_FALSE(physics.GetRayIntersection(IntoBoard(10, 0)));
}

TEST_F(Physics2DTest, HitsComeNearestFirstAndTheBufferKeepsTheNearest) {
    Box("far", {0, 0, 3});
    Box("near", {0, 0, -1});
    Box("mid", {0, 0, 1});
    Box("midToo", {0, 0, 1});
    Box("aside", {5, 0, 0});
    // The distances are 13, 9, 11 and 11 in order of creation. The two boxes at 11 keep that
    // order.
    EXPECT_EQ(NamesHit(IntoBoard(0, 0)),
              (std::vector<std::string>{"near", "mid", "midToo", "far"}));
    // The cut falls between two equal distances, and the earlier box stays.
    EXPECT_EQ(NamesHit(IntoBoard(0, 0), 2), (std::vector<std::string>{"near", "mid"}));
    // The limit is inclusive: boxes at exactly 11 are hit, the one at 13 is not.
    EXPECT_EQ(NamesHit(IntoBoard(0, 0), 8, 11.0f),
              (std::vector<std::string>{"near", "mid", "midToo"}));
    EXPECT_TRUE(NamesHit(IntoBoard(0, 0), 0).empty());
    // Behind the ray's origin, or along the board's plane: nothing.
    EXPECT_TRUE(NamesHit(Ray({0, 0, 10}, Vector3::Forward())).empty());
    // This ray runs within the plane of "aside" and straight towards it, yet doesn't hit.
    EXPECT_TRUE(NamesHit(Ray({-5, 0, 0}, Vector3::Right())).empty());
}

TEST_F(Physics2DTest, LayersInactiveObjectsAndDisabledCollidersAreLeftOut) {
    Box("board", {0, 0, 0}, {1, 1}, 12);
    Box("table", {0, 0, 1}, {1, 1}, 0);
    // This box and the next share the layer of "board", so only their inactive or disabled state
    // can keep them out.
    Box("hidden", {0, 0, 2}, {1, 1}, 12).GetObject().SetActive(false);
    Box("off", {0, 0, 3}, {1, 1}, 12).SetEnabled(false);
    EXPECT_EQ(NamesHit(IntoBoard(0, 0), 8, Physics2D::kInfinity, Physics2D::LayerMask(12)),
              std::vector<std::string>{"board"});
    EXPECT_EQ(NamesHit(IntoBoard(0, 0), 8, Physics2D::kInfinity, Physics2D::LayerMask(0)),
              std::vector<std::string>{"table"});
    // Layers just outside the range select nothing.
    EXPECT_EQ(Physics2D::LayerMask(32), 0u);
    EXPECT_EQ(Physics2D::LayerMask(-1), 0u);
    EXPECT_EQ(physics.OverlapPoint({0, 0}, Physics2D::LayerMask(12))->GetObject().Name(), "board");
    // With all layers allowed both "board" and "table" hold the point, and the lower z wins.
    EXPECT_EQ(physics.OverlapPoint({0, 0})->GetObject().Name(), "board");
    EXPECT_EQ(physics.OverlapPoint({3, 0}), nullptr);
}

// Logs the name of the touched object and can then destroy that object from inside its own
// handler. It derives from both classes because SendTouchDown walks components and casts each to
// Touchable2D. A test must set log before the first touch.
class TouchRecorder : public Component, public Touchable2D {
public:
    std::vector<std::string>* log = nullptr;
    bool destroyOnTouch = false;
    void OnTouchDown2D(const RaycastHit2D& hit) override {
        // The name is read before the destruction, after which the hit's collider must not be
        // used.
        log->push_back(hit.GetObject()->Name());
        if (destroyOnTouch) GetWorld().DestroyNow(GetObject());
    }
};

TEST_F(Physics2DTest, TouchReachesOnlyTheNearestObjectsHandlers) {
    std::vector<std::string> log;
    BoxCollider2D& front = Box("front", {0, 0, 0});
    BoxCollider2D& back = Box("back", {0, 0, 1});
    front.GetObject().Add<TouchRecorder>().log = &log;
    auto& second = front.GetObject().Add<TouchRecorder>();
    second.log = &log;
    back.GetObject().Add<TouchRecorder>().log = &log;

    EXPECT_EQ(physics.SendTouchDown(IntoBoard(0, 0)).collider, &front);
    // Two recorders sit on the front object, hence two entries; the one behind it stays silent.
    EXPECT_EQ(log, (std::vector<std::string>{"front", "front"}));

    // The first handler destroys its object: the second is not called.
    log.clear();
    // The flag has to land on the recorder called first. On the second one, both would have logged
    // before the object went.
    front.GetObject().Find<TouchRecorder>()->destroyOnTouch = true;
    physics.SendTouchDown(IntoBoard(0, 0));
    EXPECT_EQ(log, std::vector<std::string>{"front"});
    log.clear();
    // With the front box gone, the same ray reaches the one behind.
    EXPECT_EQ(physics.SendTouchDown(IntoBoard(0, 0)).collider, &back);
    EXPECT_EQ(log, std::vector<std::string>{"back"});
    EXPECT_FALSE(physics.SendTouchDown(IntoBoard(4, 4)));
}

// Mirrors a model's x onto the collider's object when asked.
class MirrorOfX : public TransformSync2D {
public:
    float modelX = 0.0f;
    // Counts the calls, so that a test can tell a skipped mirror from one that moved nothing.
    int syncs = 0;
    void SyncTransforms2D() override {
        ++syncs;
        GetTransform().SetLocalPosition({modelX, 0, 0});
    }
};

TEST_F(Physics2DTest, ASyncPlacesEveryActiveMirrorsCollidersAtOnce) {
    BoxCollider2D& moving = Box("moving", {0, 0, 0});
    auto& mirror = moving.GetObject().Add<MirrorOfX>();
    BoxCollider2D& off = Box("off", {0, 5, 0});
    auto& disabled = off.GetObject().Add<MirrorOfX>();
    disabled.SetEnabled(false);
    // This object has no collider; only its sync count matters.
    auto& hidden = world.CreateObject("hidden").Add<MirrorOfX>();
    hidden.GetObject().SetActive(false);

    mirror.modelX = 3.0f;
    EXPECT_FALSE(physics.GetRayIntersection(IntoBoard(3, 0))) << "not moved before the sync";
    physics.SyncTransforms();
    EXPECT_EQ(physics.GetRayIntersection(IntoBoard(3, 0)).collider, &moving);
    EXPECT_FALSE(physics.GetRayIntersection(IntoBoard(0, 0)));
    EXPECT_EQ(mirror.syncs, 1);
    EXPECT_EQ(disabled.syncs, 0);
    EXPECT_EQ(hidden.syncs, 0);
    // Enabled again, a mirror is asked again; destroyed, never.
    disabled.SetEnabled(true);
    hidden.GetObject().SetActive(true);
    // The mirror goes with its object, so only the other two counters are read afterwards.
    world.DestroyNow(mirror.GetObject());
    physics.SyncTransforms();
    EXPECT_EQ(disabled.syncs, 1);
    EXPECT_EQ(hidden.syncs, 1);
}

TEST_F(Physics2DTest, BoxesComeFromSceneData) {
    RegisterPhysics2DTypes(world);
    world.LoadSceneFromText(
        R"({"objects":[{"name":"piece","position":[1,0,0],"layer":12,
            "components":[{"type":"BoxCollider2D","size":[2,4],"offset":[0,1]}]}]})",
        "board.json", SceneLoadMode::Single);
    // The box spans x 0..2 and y -1..3: position (1, 0), size 2 by 4, centre raised by 1. This
    // point is just inside the upper right corner.
    const RaycastHit2D hit =
        physics.GetRayIntersection(IntoBoard(1.9f, 2.9f), 100.0f, Physics2D::LayerMask(12));
    // A missed hit has no object, so the test must stop here before following the pointer.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.GetObject()->Name(), "piece");
    // Just below the lower edge at y = -1; without the offset the box would reach down to -2 and
    // be hit.
    EXPECT_FALSE(physics.GetRayIntersection(IntoBoard(1, -1.1f)));
}

}  // namespace
