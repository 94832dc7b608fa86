// The scroller's hooks for the marker and the blocker: the path a marker
// walks onto its level, the blocker following its node in and out of the
// window, the blocked level that needs a configuration, and
// blocker commands that do nothing (and call nothing back) without a
// blocker.
#include "events/map/tests/EventsMapFixture.h"

namespace KVT::Events::Testing {
namespace {

TEST_F(EventsMapFixture, TheMarkersPathIsTheSegmentOntoItsLevel) {
    Open(7);
    scroller().SetLevelMarkerAtNode(1, false, nullptr);
    EXPECT_FALSE(scroller().GetMarkerPath().has_value());
    for (const std::int32_t level : {7, 8}) {
        SCOPED_TRACE(level);
        scroller().SetLevelMarkerAtNode(level, false, nullptr);
        const auto path = scroller().GetMarkerPath();
        ASSERT_TRUE(path.has_value());
        ASSERT_GT(path->totalCurves(), 0);
        const auto* from = Node(level - 1);
        const auto* to = Node(level);
        ASSERT_TRUE(from && to);
        const Engine::Vector3 start = path->GetPointOnPath(0.0f), end = path->GetPointOnPath(1.0f);
        EXPECT_NEAR(start.x, from->position.x, 0.05f);
        EXPECT_NEAR(start.y, from->position.y, 0.05f);
        EXPECT_NEAR(end.x, to->position.x, 0.05f);
        EXPECT_NEAR(end.y, to->position.y, 0.05f);
    }
}

// The blocker follows its level's node as the window moves: hidden while
// the node is not live, back on it when it is.
TEST_F(EventsMapFixture, TheBlockerHidesWhileItsLevelIsOutOfTheWindow) {
    Open(8);
    ASSERT_EQ(map->GetBlockerLevel(), 11);
    const auto& blocker = *scroller().levelBlocker();
    ASSERT_TRUE(blocker.active());
    map->SetSagaMapToLevel(28, true, true);
    ASSERT_EQ(Node(11), nullptr);
    EXPECT_FALSE(blocker.active());
    map->SetSagaMapToLevel(8, true, true);
    ASSERT_NE(Node(11), nullptr);
    EXPECT_TRUE(blocker.active());
    EXPECT_FLOAT_EQ(blocker.position().x, Node(11)->position.x);
    EXPECT_FLOAT_EQ(blocker.position().y, Node(11)->position.y);
}

TEST_F(EventsMapFixture, ABlockedLevelNeedsAConfigurationAndCommandsNeedABlocker) {
    KVT::Testing::LogCapture log;
    auto bare =
        KVTEventsHubSagaMapProceduralVerticalScroller::Create(definitions, &services, nullptr);
    ASSERT_NE(bare, nullptr);
    bare->SetBlockerLevelValue(6);
    EXPECT_EQ(bare->blockerLevel(), -1);
    EXPECT_TRUE(
        log.Contains("SagaMapConfigData must be set on Scroller before setting blocker "
                     "level"))
        << log.All();
    int called = 0;
    bare->PlayUnblockAnimation([&] { ++called; });
    bare->PlayBlockAnimation([&] { ++called; });
    bare->SetBlockerUnblockTime(now);
    bare->CancelUnblockTimer();
    bare->SetBlockedLevel(6);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(bare->levelBlocker(), nullptr);
}

}  // namespace
}  // namespace KVT::Events::Testing
