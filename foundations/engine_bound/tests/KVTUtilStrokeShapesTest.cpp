/*
 * Tests polyline measuring, corner finding, vertex reordering and the star and W checks against
 * small shapes with hand-computed answers. Stroke turns a few corners into dense samples,
 * FindShapeVertices reduces such samples to corners again, and the shape checks receive either
 * that result or the exact corner lists. kStar and kW are constants shared between tests, so a
 * test that alters a shape does so on a copy. Point order matters for the shape checks, because
 * the same outline drawn the other way must be refused.
 */
#include "foundations/engine_bound/KVTUtilStrokeShapes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Vector3;
namespace U = KVT::Common::KVTUtil;

// A stroke sampled every `spacing` along the corners, as a finger would draw it.
std::vector<Vector3> Stroke(const std::vector<Vector3>& corners, float spacing = 0.01f) {
    // The first corner is stored once and each segment then adds only its later samples, so shared
    // corners are not doubled. `corners` must not be empty, since front() is read at once.
    std::vector<Vector3> points{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vector3 a = corners[i - 1], b = corners[i];
        // A length of 10 at a spacing of 0.01 gives about 1000 steps. The minimum of one keeps
        // segments shorter than `spacing` and prevents a division by zero below.
        const int steps = std::max(1, static_cast<int>(Vector3::Distance(a, b) / spacing));
        for (int s = 1; s <= steps; ++s) {
            // The cast forces a float division; with two ints each fraction below 1 would become
            // 0. The last step has a fraction of exactly 1, so the segment ends on its corner.
            points.push_back(Vector3::LerpUnclamped(a, b, static_cast<float>(s) / steps));
        }
    }
    return points;
}

// Drawn from the bottom left up to the top, down to the bottom right, across to
// the left and across to the right.
const std::vector<Vector3> kStar{
    {-0.6f, -0.8f, 0}, {0, 1, 0}, {0.6f, -0.8f, 0}, {-0.95f, 0.3f, 0}, {0.95f, 0.3f, 0}};
// The valleys are indexes 1 and 3 at height 0, and the middle peak at 0.8 stays below the two ends
// at 1.
const std::vector<Vector3> kW{{0, 1, 0}, {1, 0, 0}, {2, 0.8f, 0}, {3, 0, 0}, {4, 1, 0}};

TEST(KVTUtilStrokeShapesTest, PolylineMeasuresWalkTheSegments) {
    // The repeated point makes a segment of length zero, so the total is 3 + 0 + 4 = 7.
    const std::vector<Vector3> line{{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 4, 0}};
    EXPECT_FLOAT_EQ(U::GetTotalLengthOfAllLineSegments(line), 7.0f);
    EXPECT_FLOAT_EQ(U::GetTotalLengthOfAllLineSegments(std::vector<Vector3>{{1, 1, 1}}), 0.0f);

    struct Case {
        float distance;
        Vector3 origin;
        Vector3 direction;
    };
    // For a distance of 5, the first segment uses up 3 and the empty one nothing; the remaining 2
    // of the last segment's 4 lead to (3, 2).
    const Case cases[] = {
        {-2.0f, {0, 0, 0}, {1, 0, 0}},  // before the start: segment 0 at its start
        {0.0f, {0, 0, 0}, {1, 0, 0}},  {1.5f, {1.5f, 0, 0}, {1, 0, 0}},
        {3.0f, {3, 0, 0}, {1, 0, 0}},  // a segment's end counts as reached
        {5.0f, {3, 2, 0}, {0, 1, 0}},  // the zero-length segment is passed over
        {9.0f, {3, 4, 0}, {0, 1, 0}},  // beyond the end: the last segment at t = 1
    };
    for (const Case& c : cases) {
        const Engine::Ray ray = U::GetRayAtDistanceAlongLineSegments(line, c.distance);
        EXPECT_TRUE(Vector3::Approximately(ray.origin, c.origin)) << c.distance;
        EXPECT_EQ(ray.direction, c.direction) << c.distance;
    }
    // A degenerate segment has no direction.
    const std::vector<Vector3> dot{{2, 2, 0}, {2, 2, 0}};
    EXPECT_EQ(U::GetRayAtDistanceAlongLineSegments(dot, 1.0f).direction, Vector3::Zero());
    EXPECT_EQ(U::GetRayAtDistanceAlongLineSegments(std::vector<Vector3>{{5, 1, 0}}, 1.0f).origin,
              Vector3(5, 1, 0));
}

TEST(KVTUtilStrokeShapesTest, FindShapeVerticesReportsEachCornerOnceBetweenTheEnds) {
    EXPECT_TRUE(U::FindShapeVertices({}, 45.0f, 100, 0.05f).empty());

    const auto straight = Stroke({{0, 0, 0}, {10, 0, 0}});
    const auto ends = U::FindShapeVertices(straight, 45.0f, 100, 0.05f);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0], Vector3(0, 0, 0));
    EXPECT_EQ(ends[1], Vector3(10, 0, 0));

    // Each corner is reported within about a window's length of the true one.
    const auto star = U::FindShapeVertices(Stroke(kStar), 60.0f, 100, 0.02f);
    // An ASSERT, because the loop below indexes five entries and must not run on a shorter result.
    ASSERT_EQ(star.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(Vector3::Approximately(star[i], kStar[i], 0.15f)) << i;
    }
    EXPECT_TRUE(U::IsShapeA5PointedStar(star));
    EXPECT_TRUE(U::IsShapeAW(U::FindShapeVertices(Stroke(kW), 60.0f, 100, 0.02f)));
}

TEST(KVTUtilStrokeShapesTest, FindShapeVerticesWithoutAUsableStepTestsOnlyTheFirstWindow) {
    // The corner lies in the middle, outside the first window.
    const auto corner = Stroke({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}});
    EXPECT_EQ(U::FindShapeVertices(corner, 45.0f, 100, 0.1f).size(), 3u);
    // With a count of 0 the result holds just the two ends; the corner at (5, 0) goes unreported.
    EXPECT_EQ(U::FindShapeVertices(corner, 45.0f, 0, 0.1f).size(), 2u);
    // A negative count moves the window backwards; the scan must still end.
    EXPECT_EQ(U::FindShapeVertices(corner, 45.0f, -3, 0.1f).size(), 2u);
}

TEST(KVTUtilStrokeShapesTest, BottomLeftVertexReorderAndRectTest) {
    EXPECT_EQ(U::FindBottomLeftMostVertexIndex({}, Vector3::Zero()), -1);
    EXPECT_EQ(U::FindBottomLeftMostVertexIndex(kStar, U::FindMidpointOfPoints(kStar)), 0);
    // kStar[0] now sits at index 3, so the answer has to follow the point and not its place in the
    // list.
    const std::vector<Vector3> rotated{kStar[2], kStar[3], kStar[4], kStar[0], kStar[1]};
    EXPECT_EQ(U::FindBottomLeftMostVertexIndex(rotated, U::FindMidpointOfPoints(rotated)), 3);
    // Ties keep the first vertex.
    const std::vector<Vector3> twins{{-1, -1, 0}, {-1, -1, 0}};
    EXPECT_EQ(U::FindBottomLeftMostVertexIndex(twins, Vector3::Zero()), 0);

    struct Case {
        int index;
        std::vector<float> expected;
    };
    // Indexes wrap in both directions on the four entries: 6 becomes 6 - 4 = 2, and -1 becomes the
    // last index, 3.
    const Case cases[] = {
        {0, {0, 1, 2, 3}}, {1, {1, 2, 3, 0}}, {6, {2, 3, 0, 1}}, {-1, {3, 0, 1, 2}}};
    for (const Case& c : cases) {
        std::vector<Vector3> list{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
        U::ReorderListStartingWithIndex(list, c.index);
        // Each point's x equals its original index, so comparing x shows where every entry went.
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].x, c.expected[i]);
    }

    EXPECT_TRUE(U::IsPointInsideRect({1, 1, 0}, 0, 2, 0, 2));
    // Points on the border count as outside: here x equals its upper limit of 2, and in the next
    // line y equals its lower limit of 0.
    EXPECT_FALSE(U::IsPointInsideRect({2, 1, 0}, 0, 2, 0, 2));
    EXPECT_FALSE(U::IsPointInsideRect({1, 0, 0}, 0, 2, 0, 2));
}

TEST(KVTUtilStrokeShapesTest, StarAcceptsAnyStartingCornerInTheSameTurningDirection) {
    for (int start = 0; start < 5; ++start) {
        std::vector<Vector3> points = kStar;
        U::ReorderListStartingWithIndex(points, start);
        EXPECT_TRUE(U::IsShapeA5PointedStar(points)) << start;
    }
    // The starting corner is the same but the others follow backwards, which reverses the turning
    // direction.
    const std::vector<Vector3> reversed{kStar[0], kStar[4], kStar[3], kStar[2], kStar[1]};
    EXPECT_FALSE(U::IsShapeA5PointedStar(reversed));
    EXPECT_FALSE(U::IsShapeA5PointedStar(std::span(kStar).first(4)));
    EXPECT_FALSE(U::IsShapeA5PointedStar(kW));
}

TEST(KVTUtilStrokeShapesTest, WDependsOnDrawingOrderAndItsBounds) {
    EXPECT_TRUE(U::IsShapeAW(kW));
    EXPECT_FALSE(U::IsShapeAW(std::span(kW).first(4)));

    struct Case {
        const char* name;
        int point;
        Vector3 replacement;
    };
    // Each case spoils one vertex of kW: 1.2 rises above the ends at 1, -0.1 falls below the
    // valleys at 0, an end at 0.5 is lower than the middle peak at 0.8, and x = 2.5 lies left of
    // the valley at x = 3.
    const Case failures[] = {
        {"middle peak above the allowance", 2, {2, 1.2f, 0}},
        {"middle peak below a valley", 2, {2, -0.1f, 0}},
        {"end too low", 4, {4, 0.5f, 0}},
        {"end left of the last valley", 4, {2.5f, 1, 0}},
    };
    for (const Case& c : failures) {
        std::vector<Vector3> points = kW;
        points[c.point] = c.replacement;
        EXPECT_FALSE(U::IsShapeAW(points)) << c.name;
    }
    const std::vector<Vector3> reversed(kW.rbegin(), kW.rend());
    EXPECT_FALSE(U::IsShapeAW(reversed));
}

}  // namespace
