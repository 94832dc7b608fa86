// The spline path's control points, the decoration card's angles and
// timeline, and the screens' fill and insets.
#include <gtest/gtest.h>

#include <vector>

#include "events/sagamap/layout/KVTDecorationRevealTiming.h"
#include "events/sagamap/layout/KVTSagaMapScreenMath.h"
#include "events/sagamap/layout/KVTSplineMath.h"

namespace KVT::SagaMap {
namespace {

// The tolerance absorbs the rounding of sixths and thirds in the control points. z is not
// compared; the callers' points all have z = 0.
void ExpectPoint(KVTPoint3 p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-5f);
    EXPECT_NEAR(p.y, y, 1e-5f);
}

TEST(SplineMathTest, CollinearPointsGiveCatmullRomControlPoints) {
    const auto curves = SplineToBezierCurves({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    ASSERT_EQ(curves.size(), 2u);
    // The inner point's tangent is half the distance between its neighbours, (2 - 0) / 2 = 1, and
    // a third of it puts the controls at 1 - 1/3 and 1 + 1/3. The end tangents are half the
    // adjoining segment, 1/2, which gives 0 + 1/6 and 2 - 1/6.
    const float first[] = {0, 1.0f / 6, 2.0f / 3, 1}, second[] = {1, 4.0f / 3, 11.0f / 6, 2};
    for (int i = 0; i < 4; ++i) {
        ExpectPoint(curves[0][i], first[i], 0);
        ExpectPoint(curves[1][i], second[i], 0);
    }
}

// Two points make one curve whose inner controls divide the line in thirds, hence y = 1 on the way
// to 3. A single point has no direction, so it yields neither curves nor tangents.
TEST(SplineMathTest, ShortListsGiveALineOrNothing) {
    EXPECT_TRUE(SplineToBezierCurves({}).empty());
    EXPECT_TRUE(SplineToBezierCurves({{1, 2, 0}}).empty());
    const auto line = SplineToBezierCurves({{0, 0, 0}, {0, 3, 0}});
    ASSERT_EQ(line.size(), 1u);
    ExpectPoint(line[0][1], 0, 1);
    ExpectPoint(line[0][3], 0, 3);
    EXPECT_TRUE(CalculateHermiteTangents({{0, 0, 0}}).empty());
}

// Settle angles lie above -180 and up to 180: 350 becomes -10, -190 becomes 170, and -180 turns
// into 180. The tilt has the opposite sign of the settled angle, not of the input, so 350 gives
// +4. An angle of zero tilts by -4.
TEST(DecorationRevealTest, AnglesComeIntoTheHalfOpenRangeAndTheSlingLeansAgainstThem) {
    const struct {
        float spot, settle, tilt;
    } cases[] = {{350, -10, 4},   {10, 10, -4}, {-190, 170, -4}, {180, 180, -4},
                 {-180, 180, -4}, {0, 0, -4},   {720, 0, -4}};
    for (const auto& c : cases) {
        const auto t = BuildDecorationReveal({}, c.spot, 0.5f);
        EXPECT_FLOAT_EQ(t.steps[5].to, c.settle) << c.spot;
        EXPECT_FLOAT_EQ(t.steps[3].to, c.tilt) << c.spot;
    }
}

// Steps 2 and 3 run together, as do 4 and 5, each pair lasting 0.7. The last pair ends at 1.8 +
// 0.7 = 2.5, so the landing sound plays 0.2 before the motion stops and completion comes 0.5 after
// it.
TEST(DecorationRevealTest, DefaultTimelineMatchesTheRevealsPhases) {
    const auto t = BuildDecorationReveal({}, 0, 0.5f);
    const float starts[] = {0.3f, 0.5f, 1.1f, 1.1f, 1.8f, 1.8f};
    const float durations[] = {0.2f, 0.2f, 0.7f, 0.7f, 0.7f, 0.7f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(t.steps[i].start, starts[i], 1e-5f) << i;
        EXPECT_NEAR(t.steps[i].duration, durations[i], 1e-5f) << i;
    }
    EXPECT_FLOAT_EQ(t.steps[0].to, 1.5f);
    EXPECT_FLOAT_EQ(t.steps[1].to, 1.2f);
    EXPECT_NEAR(t.landingSoundAt, 2.3f, 1e-5f);
    EXPECT_NEAR(t.completeAt, 3.0f, 1e-5f);
}

// When nothing is left to gain, the completed flag alone decides between 1 and 0, even with 7
// points collected. Otherwise the ratio is capped, so 150 of 100 fills to 1.
TEST(ScreenMathTest, ProgressionFillNeverDividesByZero) {
    const struct {
        unsigned since, toNext;
        bool completed;
        float fill;
    } cases[] = {{40, 100, false, 0.4f}, {150, 100, false, 1.0f}, {0, 0, false, 0.0f},
                 {0, 0, true, 1.0f},     {7, 0, false, 0.0f},     {0, 100, false, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ProgressionFill(c.since, c.toNext, c.completed), c.fill)
            << c.since << "/" << c.toNext;
}

// The first argument lists top, bottom, left and right. All header heights add to the top, 40 +
// 100 + 60 = 200, and the last argument adds to the bottom, 20 + 150 = 170.
TEST(ScreenMathTest, TheScrollAreaStartsBelowEveryHeaderRow) {
    const float headers[] = {100, 60};
    const auto insets = ScrollAreaInsets({40, 20, 8, 12}, headers, 150);
    EXPECT_EQ(insets.top, 200);
    EXPECT_EQ(insets.bottom, 170);
    EXPECT_EQ(insets.left, 8);
    EXPECT_EQ(insets.right, 12);
}

}  // namespace
}  // namespace KVT::SagaMap
