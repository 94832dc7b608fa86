// The events scroller's scene objects on the 30-level test map: each
// element's object follows the element through placement, scrolling,
// recycling and the pool, and goes with the scroller; and what a frame does
// without a map camera or with the map's scene object inactive.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "events/map/tests/EventsMapFixture.h"

namespace KVT::Events::Testing {
namespace {

class ScrollerSceneObjects : public EventsMapFixture {
protected:
    // The scroller's own scene object, as the map's drawing gives it after
    // the map has been opened.
    Engine::Object& GiveSceneObject() {
        Engine::Object& object = world.CreateObject("EventsHubSagaMapScroller");
        scroller().SetSceneObject(object);
        return object;
    }

    // Live elements' objects active in the elements' container at their
    // height and named as the elements are; pooled ones inactive in the
    // pool's container, named as pooled. `heldOut` elements taken from the
    // pool and not placed yet also hang in the elements' container.
    void ExpectObjectsFollowTheElements(const std::string& step, std::size_t heldOut = 0) {
        SCOPED_TRACE(step);
        auto& s = scroller();
        const Engine::Object* container = s.scrollElementsContainer.Get();
        const Engine::Object* pool = s.pooledElementsContainer.Get();
        ASSERT_NE(container, nullptr);
        ASSERT_NE(pool, nullptr);
        for (const auto& e : s.spawnedElements()) {
            const Engine::Object* o = e.sceneObject.Get();
            ASSERT_NE(o, nullptr) << e.name();
            EXPECT_EQ(o->Parent(), container) << e.name();
            EXPECT_TRUE(o->IsActiveSelf()) << e.name();
            EXPECT_EQ(o->Name(), e.name());
            const Engine::Vector3 p = o->GetTransform().LocalPosition();
            EXPECT_EQ(p.x, 0.0f);
            EXPECT_FLOAT_EQ(p.y, e.y) << e.name();
            EXPECT_EQ(p.z, 0.0f);
        }
        for (const auto& e : s.elementPool()) {
            const Engine::Object* o = e.sceneObject.Get();
            ASSERT_NE(o, nullptr) << e.name();
            EXPECT_EQ(o->Parent(), pool) << e.name();
            EXPECT_FALSE(o->IsActiveSelf()) << e.name();
            EXPECT_EQ(o->Name(), "PooledElement (" + e.originalName() + ")");
        }
        EXPECT_EQ(container->ChildCount(), s.spawnedElements().size() + heldOut);
        EXPECT_EQ(pool->ChildCount(), s.elementPool().size());
    }

    Engine::World world;
};

TEST_F(ScrollerSceneObjects, EachElementsObjectFollowsItThroughPlacementScrollingAndThePool) {
    Open(8);
    GiveSceneObject();
    ExpectObjectsFollowTheElements("elements made before the scene object");

    // A fling toward higher levels recycles the lowest elements.
    const auto firstBefore = scroller().spawnedElements().front().currentIndex();
    scroller().OnPointerDown({0, 0}, 0.0f);
    for (int i = 1; i <= 3; ++i) {
        scroller().OnDrag({0, -40.0f * static_cast<float>(i)}, -0.9f * static_cast<float>(i));
        Frames(1);
    }
    scroller().OnPointerUp();
    Frames(60);
    ASSERT_GT(scroller().spawnedElements().front().currentIndex(), firstBefore);
    ExpectObjectsFollowTheElements("after a fling");

    scroller().Cleanup();
    ExpectObjectsFollowTheElements("after Cleanup");

    // An element taken from the pool is active in the elements' container
    // before it is placed.
    auto* taken = scroller().GetPooledElement(scroller().GetPrefabBasedOnElementIndex(2), 2);
    ASSERT_NE(taken, nullptr);
    ASSERT_NE(taken->sceneObject.Get(), nullptr);
    EXPECT_TRUE(taken->sceneObject.Get()->IsActiveSelf());
    ExpectObjectsFollowTheElements("an element held out of the pool", 1);

    // A window far up the map takes what the pool has and makes the rest,
    // each new element's object in the elements' container.
    const std::size_t made = scroller().elements().size();
    scroller().SetScrollerAtElementIndex(8, 0.0f);
    EXPECT_GT(scroller().elements().size(), made);
    ExpectObjectsFollowTheElements("a window placed again", 1);
}

TEST_F(ScrollerSceneObjects, TheElementsObjectsGoWithTheScroller) {
    Open(8);
    Engine::Object& object = GiveSceneObject();
    scroller().SetScrollerAtElementIndex(6, 0.0f);
    ASSERT_GT(scroller().elementPool().size(), 0u);
    const Engine::Object* container = scroller().scrollElementsContainer.Get();
    const Engine::Object* pool = scroller().pooledElementsContainer.Get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Parent(), &object);
    map.reset();
    world.RunFrame(1.0 / 60);
    // The containers stay with the scene object for the next map.
    EXPECT_EQ(container->ChildCount(), 0u);
    EXPECT_EQ(pool->ChildCount(), 0u);
}

// Frames of a map scrolling by itself, with a running blocker countdown:
// without a map camera the strip stays and nothing is reported, but the
// countdown runs; with the map's scene object inactive the speed is
// dropped and nothing else runs either.
TEST_F(ScrollerSceneObjects, AFrameWithoutACameraOrWithTheMapsObjectInactive) {
    struct Case {
        const char* name;
        bool camera, objectActive;
        bool moves, reported, speedKept, countdownRuns;
    };
    const Case cases[] = {
        {"camera, active object", true, true, true, true, false, true},
        {"no camera", false, true, false, false, true, true},
        {"inactive object", true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(10);
        Engine::Object& object = GiveSceneObject();
        map->OnDealCompleted(11, now.AddMinutes(2), 11);
        map->RefreshLevelBlocker();
        ASSERT_TRUE(scroller().levelBlocker()->timerObjectContainerShown());
        int reports = 0;
        scroller().onScrolling.Add(this, [&](float) { ++reports; });
        if (!c.camera) scroller().UpdateReferenceCamera(nullptr);
        object.SetActive(c.objectActive);
        scroller().SetUpAutoScrollToNodeIndex(25, nullptr);
        const float speed = scroller().currentScrollSpeed();
        ASSERT_NE(speed, 0.0f);
        const float y = scroller().spawnedElements().front().y;
        const std::string countdown = scroller().levelBlocker()->timerText();

        Frames(60 * 3);
        EXPECT_EQ(scroller().spawnedElements().front().y != y, c.moves);
        EXPECT_EQ(reports > 0, c.reported);
        EXPECT_EQ(scroller().currentScrollSpeed() == speed, c.speedKept);
        EXPECT_EQ(scroller().levelBlocker()->timerText() != countdown, c.countdownRuns);
        // A touch ends an automatic scroll, camera or not.
        scroller().OnPointerDown({0, 0});
        EXPECT_FALSE(scroller().autoScrolling());
        map.reset();
    }
}

TEST_F(ScrollerSceneObjects, MarginsWrittenDirectlyHoldAtTheNextPlacement) {
    Open(2);
    const auto bottomOfElement0 = [&] {
        scroller().SetScrollerAtElementIndex(0, 0.0f);
        const auto& e = scroller().spawnedElements().front();
        return e.y - e.heightFromCenterToBot();
    };
    const float before = bottomOfElement0();
    const float margin = scroller().GetOffsetFromBottom();
    scroller().customOffsetFromBottom += 100.0f;
    const float raised = scroller().GetOffsetFromBottom() - margin;
    ASSERT_GT(raised, 0.0f);
    EXPECT_FLOAT_EQ(bottomOfElement0(), before + raised);
}

}  // namespace
}  // namespace KVT::Events::Testing
