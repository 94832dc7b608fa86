// The level marker: hidden on the blocked level and back after, travel that
// ends exactly on the node even when the path's ends lie elsewhere, node
// updates that do not move it mid-travel, the pathless shrink and grow, and
// the grow-in of a marker shown at once after its configuration.
#include <gtest/gtest.h>

#include <cmath>

#include "events/sagamap/KVTSagaMapLevelMarker.h"
#include "events/sagamap/KVTSplinePath.h"

namespace KVT::SagaMap {
namespace {

KVTSagaMapNodeSpot Node(std::int64_t level, float x, float y) {
    return {level, {x, y}};
}

void Advance(KVTSagaMapLevelMarker& m, float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) m.Update(0.02f);
}

TEST(LevelMarkerTest, TheBlockedLevelHidesTheMarkerAndAnotherBringsItBack) {
    KVTSagaMapLevelMarker m;
    m.AppearAtNode(Node(6, 0, 0), 6, false, nullptr);
    EXPECT_EQ(m.scale(), 0.0f);
    m.OnSegmentUpdated(Node(7, 1, 1), 6);
    Advance(m, 0.6f);
    EXPECT_FLOAT_EQ(m.scale(), 1.0f);
    m.OnSegmentUpdated(std::nullopt, 6);
    EXPECT_FALSE(m.active());
}

// Configured (hidden) and then shown on a node at once, the marker is at
// full size at once and yet grows in over its scale time from nothing, as
// the node update pops it in; shown at once while it shrinks, it stays.
TEST(LevelMarkerTest, ConfiguredThenShownAtOnceTheMarkerStillGrowsIn) {
    KVTSagaMapLevelMarker m;
    m.Configure("");
    int done = 0;
    m.AppearAtNode(Node(3, 0, 0), -1, false, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(m.scale(), 1.0f);
    Advance(m, 0.1f);
    EXPECT_GT(m.scale(), 0.0f);
    EXPECT_LT(m.scale(), 0.9f) << "growing in";
    Advance(m, 0.5f);
    EXPECT_FLOAT_EQ(m.scale(), 1.0f);

    m.LeaveNode(true, nullptr);
    Advance(m, 0.1f);
    m.AppearAtNode(Node(4, 0, 0), -1, false, nullptr);
    Advance(m, 0.6f);
    EXPECT_FLOAT_EQ(m.scale(), 1.0f) << "the shrink stopped";
}

TEST(LevelMarkerTest, TravelEndsOnTheNodeAndIgnoresNodeUpdatesOnTheWay) {
    KVTSagaMapLevelMarker m;
    m.AppearAtNode(Node(3, 0, 0), -1, false, nullptr);
    // A path whose end is half a unit off the next node.
    KVTSplinePath spline;
    spline.points = {{0, 0, 0}, {1, 1, 0}, {2, 1.5f, 0}};
    const auto path = spline.GetBezierSplinePath();
    int done = 0;
    m.MoveToNode(Node(4, 2, 2), -1, path, 0.5f, KVTSagaMapLevelMarker::Easing::Linear, 0.0f,
                 [&] { ++done; });
    Advance(m, 0.2f);
    EXPECT_TRUE(m.animationInProgress());
    const auto midway = m.position();
    m.OnSegmentUpdated(Node(4, 9, 9), -1);  // an element recycled meanwhile
    EXPECT_FLOAT_EQ(m.position().x, midway.x);
    Advance(m, 0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(m.position().x, 2.0f);
    EXPECT_FLOAT_EQ(m.position().y, 2.0f);
}

// Along a straight path the marker stands at the path's point of its eased
// progress: a slow start and end with cubic in-out, a slow start with
// cubic in, even steps without easing.
TEST(LevelMarkerTest, TravelFollowsItsEasing) {
    using Easing = KVTSagaMapLevelMarker::Easing;
    KVTSplinePath spline;
    spline.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const auto path = spline.GetBezierSplinePath();
    for (const Easing easing : {Easing::Linear, Easing::CubeInOut, Easing::CubeIn}) {
        KVTSagaMapLevelMarker m;
        m.AppearAtNode(Node(3, 0, 0), -1, false, nullptr);
        m.MoveToNode(Node(4, 2, 0), -1, path, 1.0f, easing, 0.0f, nullptr);
        float elapsed = 0.0f;
        for (const float t : {0.25f, 0.5f, 0.75f}) {
            for (; elapsed < t - 1e-4f; elapsed += 0.05f) m.Update(0.05f);
            const float f = UI::KVTTweenerBase::EaseValue(easing, t);
            EXPECT_NEAR(m.position().x, path->GetPointOnPath(f).x, 1e-3f)
                << static_cast<int>(easing) << " at " << t;
        }
    }
}

TEST(LevelMarkerTest, WithoutAPathTheMarkerShrinksAwayAndGrowsOnTheNextNode) {
    KVTSagaMapLevelMarker m;
    m.AppearAtNode(Node(1, 0, 0), -1, false, nullptr);
    int done = 0;
    m.MoveToNode(Node(2, 0, 1.5f), -1, std::nullopt, 0.5f, KVTSagaMapLevelMarker::Easing::Linear,
                 0.0f, [&] { ++done; });
    Advance(m, 0.3f);
    EXPECT_LT(m.scale(), 1.0f);
    Advance(m, 1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(m.scale(), 1.0f);
    EXPECT_FLOAT_EQ(m.position().y, 1.5f);
}

}  // namespace
}  // namespace KVT::SagaMap

namespace KVT::SagaMap {
namespace {

TEST(SplinePathTest, ThePathHasTheCatmullRomCurvesOrNoneBelowTwoPoints) {
    KVTSplinePath spline;
    EXPECT_FALSE(spline.GetBezierSplinePath().has_value());
    spline.points = {{0, 0, 0}};
    EXPECT_FALSE(spline.GetBezierSplinePath().has_value());
    spline.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const auto path = spline.GetBezierSplinePath();
    ASSERT_TRUE(path);
    EXPECT_EQ(path->totalCurves(), 2);
    EXPECT_NEAR(path->totalCurveLength(), 2.0f, 1e-3f);
    EXPECT_NEAR(path->GetPointOnPath(0.5f).x, 1.0f, 1e-2f);
    const auto tangents = spline.CalculateHermiteTangents();
    ASSERT_EQ(tangents.size(), 3u);
    EXPECT_FLOAT_EQ(tangents[1].x, 1.0f);  // 0.5 x (2 - 0)
}

}  // namespace
}  // namespace KVT::SagaMap
