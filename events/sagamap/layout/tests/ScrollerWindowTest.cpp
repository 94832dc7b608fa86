// The scroller's window: spawn order and heights, recycling while the strip
// moves, the map's ends, the glide, automatic scrolls and input.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "events/sagamap/layout/KVTSagaMapScrollerWindow.h"
#include "events/sagamap/layout/tests/LayoutFixture.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::SagaMap::Testing {
namespace {

struct Recorder : KVTScrollerObserver {
    std::vector<std::pair<std::int64_t, bool>> indexEvents;
    int created = 0, spawned = 0, cancels = 0;
    void OnElementCreated(int, int) override { ++created; }
    void OnElementSpawned(const KVTScrollerElementState&) override { ++spawned; }
    void OnCurrentIndexUpdated(const KVTScrollerElementState* e, bool manual) override {
        indexEvents.emplace_back(e ? e->index : -99, manual);
    }
    void OnCancelButtonClicks() override { ++cancels; }
};

std::vector<std::int64_t> Indices(const KVTSagaMapScrollerWindow& w) {
    std::vector<std::int64_t> out;
    for (const auto& e : w.spawnedElements()) out.push_back(e.index);
    return out;
}

KVTSagaMapScrollerWindow Window(bool infinite = true, int spawn = 5, int levels = 30) {
    KVTScrollerSettings s;
    s.numOfElementsToSpawn = spawn;
    s.isInfinite = infinite;
    KVTSagaMapScrollerWindow w(Cycle(), s);
    w.SetView({-10.0f, 10.0f, 1.0f, 1.0f, true});
    w.SetUpBadgeCheckPointLocation(levels);
    return w;
}

TEST(ScrollerWindowTest, NodePositionAndTopStepFollowTheCurrentLevel) {
    const struct {
        int level, position, step;
    } cases[] = {{1, 0, 1}, {2, 0, 1}, {3, 1, 2}, {4, 2, 2}, {5, 0, 1}, {6, 1, 2}, {0, 0, 1}};
    for (const auto& c : cases) {
        const auto p = KVTSagaMapScrollerWindow::NodePositionInElement(c.level);
        EXPECT_EQ(p, c.position) << c.level;
        EXPECT_EQ(KVTSagaMapScrollerWindow::TopStepFactor(p), c.step) << c.level;
    }
}

TEST(ScrollerWindowTest, SpawnOrderAroundTheTarget) {
    const struct {
        std::int64_t target;
        int spawn;
        bool infinite;
        std::int64_t ending;
        std::vector<std::int64_t> order;
    } cases[] = {
        {0, 5, true, 0, {0, 1, 2, 3, 4}},
        {1, 5, true, 0, {1, 2, 3, 4, 0}},
        {3, 5, true, 0, {3, 4, 2, 1, 0}},
        {4, 5, true, 0, {4, 5, 6, 3, 2}},
        {-1, 5, true, 0, {}},
        {2, 0, true, 0, {}},
        {8, 5, false, 8, {8, 7, 6, 5, 4}},  // the ending element, downward
        {7, 5, false, 8, {7, 8, 6, 5, 4}},  // one above it, then downward
        {9, 5, false, 8, {9, 8, 7, 6, 5}},  // past the end: all below
        {1, 3, false, 1, {1, 0}},           // a tiny map stops at element 0
    };
    std::vector<std::int64_t> out;
    for (const auto& c : cases) {
        KVTSagaMapScrollerWindow::SpawnOrder(c.target, c.spawn, c.infinite, c.ending, out);
        EXPECT_EQ(out, c.order) << "target " << c.target;
    }
}

TEST(ScrollerWindowTest, PlacementStacksElementsOneGapApartAndReusesThePool) {
    Recorder rec;
    auto w = Window();
    w.SetObserver(&rec);
    w.SetCurrentLevel(5);  // node position 0
    w.SetScrollerAtElement(3, 0.0f);
    EXPECT_EQ(Indices(w), (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    for (const auto& e : w.spawnedElements()) {
        EXPECT_FLOAT_EQ(e.y, 6.0f * static_cast<float>(e.index - 3)) << e.index;
        EXPECT_EQ(e.firstNode, e.index == 0 ? 0 : 1 + 3 * (e.index - 1));
    }
    EXPECT_EQ(w.currentElementIndex(), 3);
    // Placing again takes every element back from the pool, none is made.
    w.SetScrollerAtElement(3, 0.0f);
    EXPECT_EQ(rec.created, 5);
    EXPECT_TRUE(w.elementPool().empty());
    // Each index is taken back by the element that showed it.
    std::vector<int> slots;
    for (const auto& e : w.spawnedElements()) slots.push_back(e.slot);
    w.SetScrollerAtElement(3, 0.0f);
    for (std::size_t k = 0; k < slots.size(); ++k) EXPECT_EQ(w.spawnedElements()[k].slot, slots[k]);
    // Moving the window by one (to 4, 5, 6, 3, 2) reuses the pooled
    // elements of the same template, the last pooled one when its index is
    // gone, and makes one more: element 0 waits in the pool.
    w.SetScrollerAtElement(4, 0.0f);
    EXPECT_EQ(rec.created, 6);
    ASSERT_EQ(w.elementPool().size(), 1u);
    EXPECT_EQ(w.elementPool()[0].templateSlot, 0);
    // The current index event comes only on a change, and not as manual.
    EXPECT_EQ(rec.indexEvents,
              (std::vector<std::pair<std::int64_t, bool>>{{3, false}, {4, false}}));
}

TEST(ScrollerWindowTest, TheFirstElementsSitOnTheBottomLine) {
    const struct {
        int level;
        std::int64_t target;
        float elementZeroY;
    } cases[] = {
        // Bottom line -9, element 0 reaches 3 below its centre; then one
        // node step of 1.5 per position, plus one.
        {1, 0, -6.0f - 1.5f},
        {3, 0, -6.0f - 3.0f},
        {4, 1, -6.0f - 4.5f},
    };
    for (const auto& c : cases) {
        auto w = Window();
        w.SetCurrentLevel(c.level);
        w.SetScrollerAtElement(c.target, 0.0f);
        EXPECT_FLOAT_EQ(w.spawnedElements().front().y, c.elementZeroY) << c.level;
        EXPECT_FLOAT_EQ(w.spawnedElements()[1].y, c.elementZeroY + 6.0f) << c.level;
    }
}

TEST(ScrollerWindowTest, ANegativeTargetSpawnsNothingButBecomesCurrent) {
    auto w = Window();
    w.SetScrollerAtElement(-2, 0.0f);
    EXPECT_TRUE(w.spawnedElements().empty());
    EXPECT_EQ(w.currentElementIndex(), -2);
    EXPECT_EQ(w.ElementForNodeIndex(0), nullptr);
}

TEST(ScrollerWindowTest, NodesAndSegmentsPastTheLastLevelHide) {
    // 10 levels: element 3 holds nodes 7..9 (levels 8..10), element 4 the
    // first node past the end.
    auto w = Window(false, 5, 10);
    w.SetCurrentLevel(10);
    EXPECT_EQ(w.endingElementIndex(), 4);
    w.SetScrollerAtElement(4, 0.0f);
    w.UpdateElementPositions(0.0f, false);
    ASSERT_TRUE(w.HasReachedLimitNode());
    for (const auto& e : w.spawnedElements()) {
        if (e.index == 3) {
            EXPECT_EQ(e.hiddenNodes, 0);
            EXPECT_EQ(e.hiddenSegments, 1);  // the path leaving level 10
        } else if (e.index == 4) {
            EXPECT_EQ(e.hiddenNodes, 3);
            EXPECT_EQ(e.hiddenSegments, 3);
        } else {
            EXPECT_EQ(e.hiddenNodes + e.hiddenSegments, 0) << e.index;
        }
    }
}

TEST(ScrollerWindowTest, MovingRecyclesAtMostOneElementPerPass) {
    auto w = Window(true, 5, 1000);
    w.SetCurrentLevel(50);
    w.SetScrollerAtElement(20, 0.0f);
    // A strip moving down (negative speed) shows higher levels.
    // A scroll toward higher levels gives the drag its downward sign.
    w.SetUpAutoScrollToNodeIndex(100000, nullptr);
    for (int i = 0; i < 200; ++i) {
        const auto before = Indices(w);
        w.UpdateElementPositions(-0.9f, false);
        const auto after = Indices(w);
        ASSERT_TRUE(after == before || (after.front() == before.front() + 1)) << i;
        ASSERT_EQ(after.size(), 5u);
        // Neighbours stay one gap apart.
        for (std::size_t k = 1; k < after.size(); ++k)
            ASSERT_NEAR(w.spawnedElements()[k].y - w.spawnedElements()[k - 1].y, 6.0f, 1e-3f);
    }
    EXPECT_GT(w.currentElementIndex(), 40);
    EXPECT_LE(w.createdElementCount(), 6);
}

TEST(ScrollerWindowTest, EqualDistancesKeepTheLowerElementCurrent) {
    auto w = Window();
    w.SetCurrentLevel(5);
    w.SetScrollerAtElement(3, 0.0f);
    // Move by half a gap: elements 2 and 3 are both 3 units from the centre.
    w.UpdateElementPositions(-3.0f, false);
    EXPECT_EQ(w.currentElementIndex(), 3);  // 3 at -3 and 4 at +3: the earlier wins
    auto w2 = Window();
    w2.SetCurrentLevel(5);
    w2.SetScrollerAtElement(3, 0.0f);
    w2.UpdateElementPositions(3.0f, false);
    EXPECT_EQ(w2.currentElementIndex(), 2);
}

TEST(ScrollerWindowTest, AGlideAtTheFirstElementStopsOnTheBottomLine) {
    auto w = Window();
    w.SetCurrentLevel(1);
    w.SetScrollerAtElement(0, 0.0f);
    // Drag the strip down by 2, then release: it glides back up.
    w.OnPointerDown({0, 0}, 0.0f, true);
    w.OnDrag({0, -50}, -2.0f, true);
    w.DoUpdate(0.016f, 0.016f);
    w.StopScrollerInput();
    // Fling it upward hard.
    w.OnPointerDown({0, 0}, 0.0f, true);
    w.OnDrag({0, 50}, 1.0f, true);
    w.DoUpdate(0.016f, 0.016f);
    w.OnPointerUp();
    for (int i = 0; i < 600; ++i) w.DoUpdate(0.016f, 0.016f);
    const auto& first = w.spawnedElements().front();
    ASSERT_EQ(first.index, 0);
    // Bottom edge never above the bottom line (-9).
    EXPECT_LE(first.y - 3.0f, w.BottomLine() + 1e-4f);
    EXPECT_EQ(w.dragOffset(), 0.0f);
}

TEST(ScrollerWindowTest, DraggingDownIsNeverLimitedAtTheBottom) {
    auto w = Window();
    w.SetCurrentLevel(1);
    w.SetScrollerAtElement(0, 0.0f);
    const float y0 = w.spawnedElements().front().y;
    w.OnPointerDown({0, 0}, 0.0f, true);
    w.OnDrag({0, -10}, -0.5f, true);
    w.DoUpdate(0.016f, 0.016f);
    EXPECT_FLOAT_EQ(w.spawnedElements().front().y, y0 - 0.5f);
}

TEST(ScrollerWindowTest, AFiniteMapStopsAtItsTopLine) {
    auto w = Window(false, 5, 10);
    w.SetCurrentLevel(10);
    w.SetScrollerAtElement(2, 0.0f);
    ASSERT_GT(w.spawnedElements().back().y + 3.0f, w.TopLine());
    for (int i = 0; i < 30; ++i) {
        w.OnPointerDown({0, 0}, 0.0f, true);
        w.OnDrag({0, -50}, -1.0f, true);
        w.DoUpdate(0.016f, 0.016f);
    }
    const auto& last = w.spawnedElements().back();
    EXPECT_NEAR(last.y + 3.0f, w.TopLine(), 1e-4f);
}

TEST(ScrollerWindowTest, AGlideRunsDownToRestWithoutReversing) {
    auto w = Window(true, 5, 1000);
    w.SetCurrentLevel(50);
    w.SetScrollerAtElement(20, 0.0f);
    w.OnPointerDown({0, 0}, 0.0f, true);
    w.OnDrag({0, 20}, 0.5f, true);
    w.DoUpdate(0.02f, 0.02f);
    w.StopScrollerInput();
    EXPECT_GT(w.dragOffset(), 0.0f);  // leaving the drag keeps the offset: it glides
    float last = w.currentScrollSpeed();
    for (int i = 0; i < 500 && w.dragOffset() != 0.0f; ++i) {
        w.DoUpdate(0.02f, 0.02f);
        EXPECT_GE(w.currentScrollSpeed(), 0.0f);
        EXPECT_LE(w.currentScrollSpeed(), last + 1e-6f);
        last = w.currentScrollSpeed();
    }
    EXPECT_EQ(w.dragOffset(), 0.0f);
    EXPECT_EQ(w.currentScrollSpeed(), 0.0f);
}

TEST(ScrollerWindowTest, AutoScrollCallsBackOnArrivalOrAtOnceWhenAlreadyThere) {
    auto w = Window(true, 5, 1000);
    w.SetCurrentLevel(4);
    w.SetScrollerAtElement(1, 0.0f);
    int arrived = 0;
    w.SetUpAutoScrollToNodeIndex(2, [&] { ++arrived; });  // node 2 is in element 1
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(w.autoScrolling());
    w.SetUpAutoScrollToNodeIndex(5, [&] { ++arrived; });  // element 2
    EXPECT_TRUE(w.autoScrolling());
    for (int i = 0; i < 200 && w.autoScrolling(); ++i) w.DoUpdate(0.016f, 0.016f);
    EXPECT_EQ(arrived, 2);
    EXPECT_FALSE(w.autoScrolling());
    // A touch interrupts the scroll; its callback is never called.
    w.SetUpAutoScrollToNodeIndex(40, [&] { ++arrived; });
    w.OnPointerDown({0, 0}, 0.0f, true);
    for (int i = 0; i < 50; ++i) w.DoUpdate(0.016f, 0.016f);
    EXPECT_EQ(arrived, 2);
}

TEST(ScrollerWindowTest, InputOutsideTheAreaOrWhenNotInteractableStopsTheDrag) {
    Recorder rec;
    auto w = Window();
    w.SetObserver(&rec);
    w.SetScrollerAtElement(2, 0.0f);
    w.OnPointerDown({0, 0}, 0.0f, false);
    EXPECT_FALSE(w.receivingInput());
    w.OnPointerDown({0, 0}, 0.0f, true);
    w.OnDrag({0, 5}, 0.1f, true);  // within the cancel distance
    EXPECT_EQ(rec.cancels, 0);
    w.OnDrag({0, 30}, 0.4f, true);
    EXPECT_EQ(rec.cancels, 1);
    // The touch began at 0 and no frame has run since: the frame measures
    // from 0 to 30, and the one after it from 30.
    const auto y = [](KVTScreenPoint p) { return p.y; };
    EXPECT_EQ(y(w.originalInputStartPosition()), 0.0f);
    EXPECT_EQ(y(w.currentInputStartPosition()), 0.0f);
    EXPECT_EQ(y(w.currentInputPosition()), 30.0f);
    w.DoUpdate(0.016f, 0.016f);
    EXPECT_EQ(y(w.currentInputStartPosition()), 30.0f);
    w.OnDrag({0, 40}, 0.5f, false);  // leaves the area: input stops, glide keeps
    EXPECT_FALSE(w.receivingInput());
    EXPECT_NE(w.dragOffset(), 0.0f);
    EXPECT_EQ(y(w.currentInputStartPosition()), 0.0f);
    EXPECT_EQ(y(w.currentInputPosition()), 0.0f);
    EXPECT_EQ(y(w.originalInputStartPosition()), 0.0f);
    w.SetInteractable(false);
    w.OnPointerDown({0, 0}, 0.0f, true);
    EXPECT_FALSE(w.receivingInput());
}

TEST(ScrollerWindowTest, AnInactiveScrollerStopsAllMotion) {
    auto w = Window();
    w.SetScrollerAtElement(2, 0.0f);
    w.OnPointerDown({0, 0}, 0.0f, true);
    w.OnDrag({0, 30}, 0.4f, true);
    w.DoUpdate(0.016f, 0.016f);
    w.StopScrollerInput();
    w.DoUpdate(0.016f, 0.016f, false);
    EXPECT_EQ(w.currentScrollSpeed(), 0.0f);
    EXPECT_EQ(w.dragOffset(), 0.0f);
}

TEST(ScrollerWindowTest, AOneElementWindowNeverRecyclesPastItsEnd) {
    auto w = Window(true, 1, 100);
    w.SetCurrentLevel(10);
    w.SetScrollerAtElement(3, 0.0f);
    w.SetUpAutoScrollToNodeIndex(100000, nullptr);
    for (int i = 0; i < 100; ++i) w.UpdateElementPositions(-1.0f, false);
    EXPECT_EQ(w.spawnedElements().size(), 1u);
}

TEST(ScrollerWindowTest, AHugeWindowSettingIsBoundedAtLoad) {
    KVT::Testing::LogCapture log;
    KVTScrollerSettings s;
    s.numOfElementsToSpawn = 1'000'000'000;
    KVTSagaMapScrollerWindow w(Cycle(), s);
    EXPECT_EQ(w.settings().numOfElementsToSpawn, KVTSagaMapScrollerWindow::MAX_ELEMENTS_TO_SPAWN);
    EXPECT_TRUE(log.Contains("live elements"));
    w.SetScrollerAtElement(0, 0.0f);
    EXPECT_EQ(w.spawnedElements().size(), 64u);
}

}  // namespace
}  // namespace KVT::SagaMap::Testing

namespace KVT::SagaMap::Testing {
namespace {

// The events map's settings and its clouds' hooks.
struct CloudsStandIn : KVTScrollerObserver {
    std::optional<float> floor;
    int moved = 0;
    std::optional<float> OffsetFloor() const override { return floor; }
    void OnElementMoved(const KVTScrollerElementState&, bool) override { ++moved; }
};

float HeightOf(const KVTSagaMapScrollerWindow& w, std::int64_t index) {
    for (const auto& e : w.spawnedElements())
        if (e.index == index) return e.y;
    return -1000.0f;
}

KVTSagaMapScrollerWindow EventsWindow(KVTScrollerObserver* observer, bool infinite = true) {
    KVTScrollerSettings s;
    s.isInfinite = infinite;
    s.directionFromPassOffset = true;
    s.settleAfterPlacement = true;
    KVTSagaMapScrollerWindow w(Cycle(), s, observer);
    w.SetView({-10.0f, 10.0f, 1.0f, 1.0f, true});
    w.SetUpBadgeCheckPointLocation(1000);
    return w;
}

TEST(ScrollerWindowTest, ThePassDirectionComesFromTheDragOrFromThePassItself) {
    // Without a drag, a pass moving the strip down recycles its lowest
    // element on the events map; the weekly map reads the resting drag as
    // upward and keeps its window.
    for (const bool fromPass : {false, true}) {
        KVTScrollerSettings s;
        s.directionFromPassOffset = fromPass;
        KVTSagaMapScrollerWindow w(Cycle(), s);
        w.SetView({-10.0f, 10.0f, 1.0f, 1.0f, true});
        w.SetUpBadgeCheckPointLocation(1000);
        w.SetCurrentLevel(50);
        w.SetScrollerAtElement(20, 0.0f);
        for (int i = 0; i < 10; ++i) w.UpdateElementPositions(-2.0f, false);
        EXPECT_EQ(Indices(w).front() > 18, fromPass) << fromPass;
    }
}

TEST(ScrollerWindowTest, TheCloudsFloorHoldsEveryPassAndTheSettlingPass) {
    CloudsStandIn clouds;
    auto w = EventsWindow(&clouds);
    w.SetCurrentLevel(50);
    // No clouds: the new window is settled by one pass that moves nothing.
    w.SetScrollerAtElement(20, 0.0f);
    EXPECT_EQ(clouds.moved, 5);
    const float y20 = HeightOf(w, 20);
    // A floor of -0.5 stops a pass of -2 at -0.5.
    clouds.floor = -0.5f;
    w.UpdateElementPositions(-2.0f, false);
    EXPECT_FLOAT_EQ(HeightOf(w, 20), y20 - 0.5f);
    // A floor at or below 0 skips the settling pass; above 0 it lifts the
    // new window by the floor.
    clouds.moved = 0;
    w.SetScrollerAtElement(20, 0.0f);
    EXPECT_EQ(clouds.moved, 0);
    EXPECT_FLOAT_EQ(HeightOf(w, 20), y20);
    clouds.floor = 1.25f;
    w.SetScrollerAtElement(20, 0.0f);
    EXPECT_FLOAT_EQ(HeightOf(w, 20), y20 + 1.25f);
}

TEST(ScrollerWindowTest, ThePlacementCountsFromTheCappedLevelAndTheLimitFromTheCurrent) {
    CloudsStandIn none;
    auto w = EventsWindow(&none, false);
    w.SetCurrentLevel(10);  // position 2 in its element: two node steps down
    w.SetScrollerAtElement(20, 0.0f);
    const float uncapped = w.spawnedElements()[2].y;
    w.SetPlacementLevelCap(8);  // clouds above level 8: position 0
    w.SetScrollerAtElement(20, 0.0f);
    EXPECT_FLOAT_EQ(w.spawnedElements()[2].y, uncapped + 3.0f);
    // The top limit still counts from the current level.
    EXPECT_FLOAT_EQ(w.TopLine(), 10.0f - 1.0f - 4.0f * 2.0f);
    w.SetPlacementLevelCap(std::nullopt);
    w.SetScrollerAtElement(20, 0.0f);
    EXPECT_FLOAT_EQ(w.spawnedElements()[2].y, uncapped);
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
