// The critically damped smoother: it approaches its target from either side
// without ever passing it, and honours its rate limit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/SmoothDamp.h"

using Engine::Math::SmoothDamp;

namespace {

struct Case {
    float start, target, smoothTime, maxSpeed, dt;
};

TEST(SmoothDampTest, ApproachesTheTargetMonotonicallyWithoutOvershoot) {
    const Case cases[] = {
        {1.0f, 0.0f, 0.2f, 0.14f, 1.0f / 60},   // scroller glide toward rest
        {-0.5f, 0.0f, 0.2f, 0.14f, 1.0f / 60},  // from below
        {0.01f, 0.0f, 0.2f, 100.0f, 0.5f},      // a long frame near the target
        {5.0f, 2.0f, 0.05f, 1000.0f, 1.0f / 30},
        // No rate limit, as an elastic scroll view springs back.
        {-300.0f, 0.0f, 0.1f, std::numeric_limits<float>::infinity(), 1.0f / 60},
    };
    for (const Case& c : cases) {
        float v = 0.0f, x = c.start;
        float prevGap = std::fabs(c.start - c.target);
        for (int i = 0; i < 2000; ++i) {
            x = SmoothDamp(x, c.target, v, c.smoothTime, c.maxSpeed, c.dt);
            const float gap = x - c.target;
            // Same side of the target as the start (or on it), never further.
            EXPECT_GE(gap * (c.start - c.target), 0.0f) << c.start << " step " << i;
            EXPECT_LE(std::fabs(gap), prevGap + 1e-6f) << c.start << " step " << i;
            prevGap = std::fabs(gap);
        }
        EXPECT_NEAR(x, c.target, 1e-3f) << c.start;
    }
}

TEST(SmoothDampTest, TheRateLimitSlowsALargeGap) {
    float fastV = 0.0f, slowV = 0.0f;
    const float fast = SmoothDamp(10.0f, 0.0f, fastV, 0.2f, 1000.0f, 0.1f);
    const float slow = SmoothDamp(10.0f, 0.0f, slowV, 0.2f, 1.0f, 0.1f);
    EXPECT_LT(fast, slow);
    // The limited spring covers at most maxSpeed * dt-ish per step.
    EXPECT_GT(slow, 10.0f - 1.0f * 0.2f);
}

TEST(SmoothDampTest, ANonPositiveTimeStepChangesNothing) {
    float v = 0.3f;
    EXPECT_EQ(SmoothDamp(2.0f, 0.0f, v, 0.2f, 1.0f, 0.0f), 2.0f);
    EXPECT_EQ(v, 0.3f);
}

}  // namespace
