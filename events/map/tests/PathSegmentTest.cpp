// A path segment's fill: made by GetPathFillTween and left alone until its
// maker starts it; then, after its delay, the trail runs along the path
// while both looks show (the locked one unmasked when it is kept), and the
// segment ends filled before its completion, whose error is only logged.
#include <gtest/gtest.h>

#include <stdexcept>

#include "events/map/KVTEventsHubSagaMapPathSegment.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::Events::Testing {
namespace {

using Mask = KVTEventsHubSagaMapPathSegment::MaskInteraction;
using Easing = ::KVT::UI::KVTTweenerBase::TweenEasing;

KVTEventsHubSagaMapPathSegment Segment(bool keepLocked) {
    KVTEventsHubSagaMapPathSegment s;
    s.splinePath.points = {{0, 0, 0}, {0, 2, 0}};
    s.keepLockedPathEnabled = keepLocked;
    s.Init();
    return s;
}

TEST(PathSegmentTest, AFillRunsOnceStartedAfterItsDelayAndEndsFilledBeforeItsCompletion) {
    for (const bool keepLocked : {false, true}) {
        SCOPED_TRACE(keepLocked ? "locked look kept" : "locked look hidden when filled");
        auto segment = Segment(keepLocked);
        int completions = 0;
        bool filledWhenDone = false;
        auto& tween = segment.GetPathFillTween(1.0f, 0.5f, Easing::Linear, [&] {
            ++completions;
            filledWhenDone = !segment.locked() && !segment.trailRenderer.active;
        });
        // Made, not started: nothing moves.
        for (int i = 0; i < 10; ++i) segment.Update(0.1f);
        EXPECT_FALSE(segment.filling());
        EXPECT_TRUE(segment.locked());
        EXPECT_FALSE(segment.trailRenderer.active);

        tween.Start();
        EXPECT_TRUE(segment.filling());
        segment.Update(0.25f);
        EXPECT_FALSE(segment.trailRenderer.active) << "still in its delay";
        segment.Update(0.5f);  // 0.25 s into the fill
        EXPECT_TRUE(segment.trailRenderer.active && segment.trailRenderer.emitting);
        EXPECT_FLOAT_EQ(segment.trailRenderer.lifetime, 1.0f);
        EXPECT_NEAR(segment.fillProgress(), 0.25f, 1e-4f);
        EXPECT_NEAR(segment.trailRenderer.position.y, 0.5f, 0.05f);
        EXPECT_TRUE(segment.lockedPathSprite.active && segment.unlockedPathSprite.active);
        EXPECT_EQ(segment.unlockedPathSprite.mask, Mask::VisibleInsideMask);
        EXPECT_EQ(segment.lockedPathSprite.mask,
                  keepLocked ? Mask::None : Mask::VisibleOutsideMask);

        segment.Update(1.0f);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(filledWhenDone);
        EXPECT_FALSE(segment.filling());
        EXPECT_EQ(segment.lockedPathSprite.active, keepLocked);
        EXPECT_TRUE(segment.unlockedPathSprite.active);
        EXPECT_EQ(segment.lockedPathSprite.mask, Mask::None);
        segment.Update(1.0f);
        EXPECT_EQ(completions, 1);
    }
}

TEST(PathSegmentTest, AFailingCompletionIsLoggedAndTheSegmentStaysFilled) {
    ::KVT::Testing::LogCapture log;
    auto segment = Segment(false);
    segment
        .GetPathFillTween(0.2f, 0.0f, Easing::CubeInOut,
                          [] { throw std::runtime_error("the node went away"); })
        .Start();
    segment.Update(0.1f);
    EXPECT_NEAR(segment.fillProgress(), 0.5f, 1e-4f) << "cubic in-out at half time";
    segment.Update(0.2f);
    EXPECT_TRUE(log.Contains("the node went away"));
    EXPECT_FALSE(segment.locked());
}

}  // namespace
}  // namespace KVT::Events::Testing
