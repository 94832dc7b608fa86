// The events scroller's recycling operations on the 30-level test map: the
// live list and the pool as elements, recycling a named element, taking an
// element out of the pool by template and index, and the scroller's events.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "events/map/tests/EventsMapFixture.h"

namespace KVT::Events::Testing {
namespace {

std::vector<std::int64_t> Indices(const KVTEventsHubSagaMapElementList& list) {
    std::vector<std::int64_t> out;
    for (const auto& e : list) out.push_back(e.currentIndex());
    return out;
}

TEST_F(EventsMapFixture, ShiftingTheLowestElementBringsTheNextOneInAboveTheHighest) {
    Open(8);
    ASSERT_EQ(Indices(scroller().spawnedElements()), (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    auto& lowest = scroller().spawnedElements().front();
    const float top = scroller().spawnedElements().back().y;
    const float gap = scroller().GetPrefabBasedOnElementIndex(4).distanceToNextElement;

    scroller().ShiftElement(&lowest, false);
    EXPECT_EQ(Indices(scroller().spawnedElements()), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    const auto& added = scroller().spawnedElements().back();
    EXPECT_FLOAT_EQ(added.y, top + gap);
    EXPECT_EQ(added.currentStartNodeIndex(), scroller().GetStartingNodeIndexBasedOnElementIndex(5));
    EXPECT_EQ(added.name().rfind("Element 5 [", 0), 0u) << added.name();
    ASSERT_EQ(scroller().elementPool().size(), 1u);
    EXPECT_EQ(&scroller().elementPool().front(), &lowest);
    EXPECT_FALSE(lowest.active);
    EXPECT_EQ(lowest.name().rfind("PooledElement (", 0), 0u) << lowest.name();

    // None, or an element that is not live, recycles nothing.
    scroller().ShiftElement(nullptr, true);
    scroller().ShiftElement(&lowest, true);
    EXPECT_EQ(Indices(scroller().spawnedElements()), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(scroller().elementPool().size(), 1u);
    // Dragging up, the highest goes and element 0 comes back below element
    // 1, the pooled element 0 itself.
    scroller().ShiftElement(&scroller().spawnedElements().back(), true);
    EXPECT_EQ(Indices(scroller().spawnedElements()), (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(&scroller().spawnedElements().front(), &lowest);
    EXPECT_TRUE(lowest.active);
}

TEST_F(EventsMapFixture, ThePoolGivesBackTheElementThatShowedTheIndexFirst) {
    Open(8);
    const std::size_t made = scroller().elements().size();
    scroller().Cleanup();
    EXPECT_TRUE(scroller().spawnedElements().empty());
    ASSERT_EQ(scroller().elementPool().size(), 5u);

    // Elements 1 to 4 share templates two by two: each index finds its own.
    for (std::int64_t index : {3, 2, 4}) {
        auto* e =
            scroller().GetPooledElement(scroller().GetPrefabBasedOnElementIndex(index), index);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->currentIndex(), index);
        EXPECT_TRUE(e->active);
    }
    EXPECT_EQ(scroller().elementPool().size(), 2u);
    // Without that index, the template's last pooled element; without any,
    // a new one; a template the map does not have, none.
    const auto& regular = scroller().GetPrefabBasedOnElementIndex(1);
    ASSERT_NE(scroller().GetPooledElement(regular, 9), nullptr);
    EXPECT_EQ(scroller().elementPool().size(), 1u);
    EXPECT_EQ(scroller().elements().size(), made);
    ASSERT_NE(scroller().GetPooledElement(regular, 9), nullptr);
    EXPECT_EQ(scroller().elements().size(), made + 1);
    SagaMap::KVTScrollerElementMetrics stranger;
    stranger.name = "NotAnElementOfThisMap";
    EXPECT_EQ(scroller().GetPooledElement(stranger, 1), nullptr);
    EXPECT_EQ(scroller().elementPool().size(), 1u);
    // Before Configure there is no pool to take from.
    auto bare =
        KVTEventsHubSagaMapProceduralVerticalScroller::Create(definitions, &services, nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetPooledElement(regular, 1), nullptr);
    EXPECT_TRUE(bare->elements().empty());

    // Placing the map again takes what it needs from the pool and makes the
    // rest; the live list comes back sorted.
    scroller().SetScrollerAtNodeIndex(7);
    EXPECT_EQ(Indices(scroller().spawnedElements()), (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
}

TEST_F(EventsMapFixture, AThrowingScrollerListenerIsReportedAndTheOthersStillHear) {
    Open(8);
    KVT::Testing::LogCapture log;
    int indexHeard = 0, speedHeard = 0;
    const int first = 0, second = 0;
    scroller().AddOnCurrentIndexUpdatedListener(
        &first, [](const KVTEventsHubSagaMapScrollerElement*, bool) {
            throw std::runtime_error("index listener failed");
        });
    scroller().AddOnCurrentIndexUpdatedListener(
        &second, [&](const KVTEventsHubSagaMapScrollerElement*, bool) { ++indexHeard; });
    scroller().onScrolling.Add(&first, [](float) { throw std::runtime_error("speed failed"); });
    scroller().onScrolling.Add(&second, [&](float) { ++speedHeard; });

    scroller().SetScrollerAtElementIndex(6, 0.0f);
    EXPECT_EQ(indexHeard, 1);
    scroller().OnPointerDown({0, 0}, 0.0f);
    scroller().OnDrag({0, 40}, 0.9f);
    Frames(1);
    EXPECT_EQ(speedHeard, 1);
    EXPECT_GE(log.errors.size(), 2u);
    // Removed by their owner, they hear nothing more.
    scroller().RemoveOnPowerUpToggledListener(&second);
    scroller().RemoveScrollListener(&second);
    scroller().SetScrollerAtElementIndex(3, 0.0f);
    Frames(1);
    EXPECT_EQ(indexHeard, 1);
    EXPECT_EQ(speedHeard, 1);
}

}  // namespace
}  // namespace KVT::Events::Testing
