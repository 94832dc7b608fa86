// Removing the level marker while it walks: the walk ends at once where it
// was going with its completion called, then the marker leaves; nothing of
// the walk grows it back afterwards.
#include "events/map/tests/EventsMapFixture.h"

namespace KVT::Events::Testing {
namespace {

using Easing = ::KVT::UI::KVTTweenerBase::TweenEasing;

TEST_F(EventsMapFixture, RemovingTheMarkerMidWalkEndsTheWalkThenLeaves) {
    // To level 8 it walks the path from 7; to level 1 there is no path, so
    // it shrinks, waits and would grow in.
    for (const std::int32_t target : {8, 1}) {
        SCOPED_TRACE(target);
        Open(7);
        ASSERT_NE(Node(target), nullptr);
        int walked = 0;
        scroller().MoveLevelMarkerToNode(target, 1.0f, Easing::Linear, 0.0f, [&] { ++walked; });
        Frames(20);
        ASSERT_EQ(walked, 0);
        const auto& marker = scroller().levelMarker()->core;
        ASSERT_TRUE(marker.animationInProgress());
        int left = 0;
        scroller().RemoveLevelMarker(false, [&] { ++left; });
        EXPECT_EQ(walked, 1);
        EXPECT_EQ(left, 1);
        EXPECT_FALSE(marker.animationInProgress());
        EXPECT_FLOAT_EQ(marker.scale(), 0.0f);
        // It ended where a marker standing on the level stands.
        KVTTravelEventsSagaMapLevelMarker standing;
        standing.Init();
        standing.AppearAtNode(Node(target), -1, false, nullptr);
        EXPECT_NEAR(marker.position().x, standing.core.position().x, 1e-3f);
        EXPECT_NEAR(marker.position().y, standing.core.position().y, 1e-3f);
        Frames(120);
        EXPECT_EQ(walked, 1);
        EXPECT_FLOAT_EQ(marker.scale(), 0.0f);
    }
}

}  // namespace
}  // namespace KVT::Events::Testing
