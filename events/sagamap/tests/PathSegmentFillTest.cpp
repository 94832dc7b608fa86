// A weekly map segment's fill tween: made by the segment and left alone
// until its owner starts it; it then fills the segment to the eased share
// and ends it filled before its completion. Once the segment stops
// standing for its nodes (its element recycled, or the segment moved when
// its element's list grew) the tween leaves it alone and still completes on
// time.
#include <gtest/gtest.h>

#include <vector>

#include "events/sagamap/KVTSagaMapPathSegment.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::SagaMap::Testing {
namespace {

using Easing = UI::KVTTweenerBase::TweenEasing;

void Step(UI::KVTGenericTweener& tween, float seconds) {
    tween.DoUpdate({seconds, seconds});
}

TEST(PathSegmentFill, AFillRunsOnceStartedFillsAlongItsEasingAndEndsFilledBeforeItsCompletion) {
    KVTSagaMapPathSegment segment;
    segment.Init();
    bool filledWhenDone = false;
    int completions = 0;
    auto tween = segment.GetPathFillTween(1.0f, 0.0f, Easing::CubeIn, [&] {
        ++completions;
        filledWhenDone = !segment.locked && segment.fill == 1.0f;
    });
    EXPECT_TRUE(segment.locked) << "made, not started";
    tween->Play(true);
    EXPECT_FALSE(segment.locked) << "both looks from its start";
    EXPECT_FLOAT_EQ(segment.fill, 0.0f);
    Step(*tween, 0.5f);
    EXPECT_FLOAT_EQ(segment.fill, 0.125f) << "cube-in at half time";
    Step(*tween, 0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(filledWhenDone);
    Step(*tween, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST(PathSegmentFill, ASegmentThatNoLongerStandsForItsNodesIsLeftAloneAndTheFillStillEnds) {
    enum class Then { Nothing, Recycled, ListGrew };
    for (const Then then : {Then::Nothing, Then::Recycled, Then::ListGrew}) {
        SCOPED_TRACE(static_cast<int>(then));
        std::vector<KVTSagaMapPathSegment> segments(1);
        segments[0].Init();
        int completions = 0;
        auto tween =
            segments[0].GetPathFillTween(1.0f, 0.0f, Easing::Linear, [&] { ++completions; });
        tween->Play(true);
        Step(*tween, 0.4f);
        ASSERT_FLOAT_EQ(segments[0].fill, 0.4f);
        if (then == Then::Recycled) {
            // Given other nodes, as its element's index sets them: locked.
            segments[0].ReleasePathFillTween();
            segments[0].SetLockedState(true);
        } else if (then == Then::ListGrew) {
            segments.resize(segments.capacity() + 1);
        }
        const bool wasLocked = segments[0].locked;
        const float wasFill = segments[0].fill;
        Step(*tween, 0.3f);
        if (then == Then::Nothing) {
            EXPECT_FLOAT_EQ(segments[0].fill, 0.7f);
        } else {
            EXPECT_EQ(segments[0].locked, wasLocked);
            EXPECT_FLOAT_EQ(segments[0].fill, wasFill);
        }
        EXPECT_EQ(completions, 0);
        Step(*tween, 0.4f);
        EXPECT_EQ(completions, 1) << "whoever waits for the fill goes on, on time";
        EXPECT_EQ(segments[0].locked, then == Then::Nothing ? false : wasLocked);
        EXPECT_FLOAT_EQ(segments[0].fill, then == Then::Nothing ? 1.0f : wasFill);
    }
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
