/*
 * Tests how a keyframe curve is evaluated: the cubic between two keys, straight and stepped
 * segments, times outside the keys, and keys that are unordered, repeated or not finite. Keys are
 * written as time, value, in tangent and out tangent. Expected values are worked out by hand and,
 * where there is a table of cases, a failure prints the time that gave the wrong value.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using Engine::Anim::AnimationCurve;
using Engine::Anim::CurveWrap;
using Engine::Anim::Keyframe;

namespace {
// Used in three roles: as a tangent that makes a step, as a key time to be refused, and as a time
// to evaluate at.
constexpr float kInf = std::numeric_limits<float>::infinity();
}

TEST(AnimationCurve, HermiteSegmentsFollowValuesAndTangents) {
    // Flat tangents: smoothstep between the keys.
    const AnimationCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
    // Tangents of 1 at both ends of a unit rise: the straight line.
    const AnimationCurve straight({{0, 0, 1, 1}, {1, 1, 1, 1}});
    // Keys given out of order, over two segments with a steep start.
    const AnimationCurve twoSegments({{2, 0, 0, 0}, {0, 0, 0, 4}, {1, 1, 0, 0}});
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    // With flat tangents a unit rise follows 3s² - 2s³, so ease at 0.25 gives 0.1875 - 0.03125 =
    // 0.15625. At 1.5 twoSegments is half-way down its flat-ended fall from 1 to 0, hence 0.5.
    const Case cases[] = {
        {&ease, 0.0f, 0.0f},
        {&ease, 0.25f, 0.15625f},
        {&ease, 0.5f, 0.5f},
        {&ease, 1.0f, 1.0f},
        {&straight, 0.3f, 0.3f},
        {&straight, 0.9f, 0.9f},
        // h10 * 1 * 4 + h01 * 1 at s = 0.5: 0.125 * 4 + 0.5.
        {&twoSegments, 0.5f, 1.0f},
        {&twoSegments, 1.0f, 1.0f},
        {&twoSegments, 1.5f, 0.5f},
        {&twoSegments, 2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << c.time;
    }
}

TEST(AnimationCurve, LinearAndConstantHelpersAndSteps) {
    const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(2), 15);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 5, 7).Evaluate(2.5f), 7);

    AnimationCurve zigzag({{0, 0, 0, 0}, {1, 2, 0, 0}, {3, 0, 0, 0}});
    // Each segment gets its own slope: 2 per second up to the middle key and -1 after it. Both
    // segment middles, 0.5 and 2.0, therefore give 1; one shared slope at the middle key would
    // bend them away from it.
    zigzag.SetLinearTangents();
    EXPECT_FLOAT_EQ(zigzag.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(zigzag.Evaluate(2.0f), 1);
    // A stepped segment holds its left value right up to the next key, so 0.99 still gives 0 and
    // exactly 1.0 gives 2.
    zigzag.SetConstantTangents();
    EXPECT_FLOAT_EQ(zigzag.Evaluate(0.99f), 0);
    EXPECT_FLOAT_EQ(zigzag.Evaluate(1.0f), 2);
    EXPECT_FLOAT_EQ(zigzag.Evaluate(2.5f), 2);
    EXPECT_FLOAT_EQ(zigzag.Evaluate(3.0f), 0);

    // A step on one side of a segment is enough.
    const AnimationCurve halfStep({{0, 5, 0, kInf}, {1, 9, 0, 0}});
    EXPECT_FLOAT_EQ(halfStep.Evaluate(0.7f), 5);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 2);  // value = time - 1 on [1, 3]
    struct Case {
        CurveWrap pre, post;
        float time;
        float expected;
    };
    // Times wrap around the key range [1, 3], not around 0. For Loop at 7.5 the offset from the
    // first key is 6.5, which modulo 2 leaves 0.5; PingPong at 5.5 has offset 4.5, which modulo 4
    // also leaves 0.5. In the last two cases the sides differ, and only the mode on the side where
    // the time lies may count.
    const Case cases[] = {
        {CurveWrap::Clamp, CurveWrap::Clamp, -5, 0},
        {CurveWrap::Clamp, CurveWrap::Clamp, 9, 2},
        {CurveWrap::Loop, CurveWrap::Loop, 3.5f, 0.5f},
        {CurveWrap::Loop, CurveWrap::Loop, 7.5f, 0.5f},
        {CurveWrap::Loop, CurveWrap::Loop, 0.5f, 1.5f},
        {CurveWrap::PingPong, CurveWrap::PingPong, 3.5f, 1.5f},
        {CurveWrap::PingPong, CurveWrap::PingPong, 5.5f, 0.5f},
        {CurveWrap::PingPong, CurveWrap::PingPong, 0.5f, 0.5f},
        {CurveWrap::Clamp, CurveWrap::Loop, 0.0f, 0.0f},
        {CurveWrap::Loop, CurveWrap::Clamp, 4.0f, 2.0f},
    };
    for (const Case& k : cases) {
        c.preWrap = k.pre;
        c.postWrap = k.post;
        EXPECT_NEAR(c.Evaluate(k.time), k.expected, 1e-5f) << k.time;
    }
    // An infinite time has no remainder to loop by, so the curve gives the value at its end on
    // that side instead of a NaN.
    c.preWrap = c.postWrap = CurveWrap::Loop;
    EXPECT_FLOAT_EQ(c.Evaluate(kInf), 2);
    EXPECT_FLOAT_EQ(c.Evaluate(-kInf), 0);
}

TEST(AnimationCurve, KeyEdgeCases) {
    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    AnimationCurve one({{2, 4, 0, 0}});
    // A single key spans no time that could be looped over, so its value holds on both sides.
    one.postWrap = CurveWrap::Loop;
    EXPECT_EQ(one.Evaluate(-1), 4);
    EXPECT_EQ(one.Evaluate(10), 4);

    AnimationCurve c({{0, 1, 0, 0}, {0, 3, 0, 0}});  // the later key at a time wins
    ASSERT_EQ(c.Keys().size(), 1u);
    EXPECT_EQ(c.Evaluate(0), 3);
    // A NaN time cannot be ordered among the keys and an infinite one would leave no finite range,
    // so both are ignored and the count stays at 1.
    c.AddKey({std::numeric_limits<float>::quiet_NaN(), 9, 0, 0});
    c.AddKey({kInf, 9, 0, 0});
    EXPECT_EQ(c.Keys().size(), 1u);
    c.AddKey({1, 5, 0, 0});
    EXPECT_EQ(c.EndTime(), 1);
    // A NaN time gives the first key's value, here the 3 at time 0, so it does not spread into the
    // pose.
    EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::quiet_NaN()), 3);
}
