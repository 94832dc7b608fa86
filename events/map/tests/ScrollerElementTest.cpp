// An events map element relabelled by the scroller (levels, hidden nodes
// below level 1, locked and filled path), where its decoration card goes
// and how far a landscape phone shifts the map for it.
#include <gtest/gtest.h>

#include <string>

#include "events/map/tests/EventsMapFixture.h"

namespace KVT::Events::Testing {
namespace {

TEST_F(EventsMapFixture, AnElementRelabelsItsNodesAndLocksThePathFromTheCurrentLevel) {
    struct Case {
        std::int64_t firstLevelIndex;
        bool unlockTransition;
        bool shown[3];
        std::int32_t levels[3];
        bool locked[3];
    };
    // The current level is 6.
    const Case cases[] = {
        {4, false, {true, true, true}, {5, 6, 7}, {false, true, true}},
        // The segment about to fill still looks locked.
        {4, true, {true, true, true}, {5, 6, 7}, {true, true, true}},
        // Below level 1 a node is hidden, not given a level.
        {-1, false, {false, true, true}, {0, 1, 2}, {false, false, false}},
    };
    Open(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLevelIndex);
        map->setUnlockNextLevelTransitionInProgress(c.unlockTransition);
        auto& e = scroller().spawnedElements()[1];
        ASSERT_EQ(e.levelNodes.size(), 3u);
        for (auto& node : e.levelNodes) node.active = true;
        e.OnCurrentIndexUpdated(c.firstLevelIndex, false);
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& node = e.levelNodes[i];
            EXPECT_EQ(node.active, c.shown[i]) << i;
            if (c.shown[i]) {
                EXPECT_EQ(node.levelNumber(), c.levels[i]) << i;
            }
            EXPECT_EQ(node.name, "Level " + std::to_string(c.levels[i])) << i;
            EXPECT_EQ(e.pathSegments[i].locked(), c.locked[i]) << i;
        }
    }
}

TEST_F(EventsMapFixture, ADecorationGoesToTheNearestPlaceAndTheEarlierOneOnATie) {
    Open(6);
    auto& e = scroller().spawnedElements()[1];
    ASSERT_GE(e.decorationLocations.size(), 2u);
    const auto first = e.decorationLocations[0].position;
    const auto second = e.decorationLocations[1].position;
    KVTEventsHubSagaMapLevelNode node;
    // Halfway between the two places, then a little nearer the second.
    const SagaMap::KVTMapPoint middle{(first.x + second.x) / 2, (first.y + second.y) / 2 + e.y};
    node.position = middle;
    EXPECT_FLOAT_EQ(e.GetDecorationTransformForNode(node).position.x, first.x);
    EXPECT_FLOAT_EQ(e.GetDecorationTransformForNode(node).position.y, first.y + e.y);
    node.position = {middle.x + (second.x - first.x) * 0.01f,
                     middle.y + (second.y - first.y) * 0.01f};
    EXPECT_FLOAT_EQ(e.GetDecorationTransformForNode(node).position.x, second.x);
}

// Level 6 of the holiday map is a decoration: only a phone in landscape
// shifts the map for its card, and centring the map on that level applies
// the shift. The map opens in portrait, so its elements were made there.
TEST_F(EventsMapFixture, OnlyALandscapePhoneShiftsTheMapForADecoration) {
    struct Case {
        const char* name;
        float width, height;
        bool tablet, shifts;
    };
    const Case cases[] = {
        {"phone in portrait", 720, 1280, false, false},
        {"tablet in landscape", 2048, 1536, true, false},
        {"phone turned to landscape", 1280, 720, false, true},
    };
    holiday = true;
    decorationLevels = {6};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(8);
        map->SetScreen(c.width, c.height, c.tablet);
        map->UpdateLayout();
        const std::int64_t level6 = 5;
        const auto* e = scroller().GetScrollerElementForNodeIndex(level6);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->GetNode(level6)->activeButton()->type(),
                  KVTEventsHubSagaMapNodeType::Decoration);
        const float offset = e->GetDecorationNodeElementOffset(level6);
        EXPECT_EQ(offset != 0.0f, c.shifts) << offset;
        EXPECT_EQ(e->GetDecorationNodeElementOffset(level6 + 1), 0.0f) << "not a decoration";

        const std::int64_t index = scroller().GetElementIndexBasedOnNodeIndex(level6);
        scroller().SetScrollerAtElementIndex(index, 0.0f);
        const float centred = scroller().GetScrollerElementForNodeIndex(level6)->y;
        scroller().SetScrollerAtNodeIndex(level6);
        EXPECT_FLOAT_EQ(scroller().GetScrollerElementForNodeIndex(level6)->y, centred - offset);
        map.reset();
    }
}

}  // namespace
}  // namespace KVT::Events::Testing
