/*
 * Drives a timed step with hand-made time deltas, so no test waits on a clock. The step is never
 * handed the manager, yet one must exist before StartSequence, which throws otherwise.
 */
#include "foundations/flow/KVTSequencableTimer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundations/timers/KVTTimerManager.h"

using KVT::Common::KVTTimeVals;
using KVT::Sequences::KVTSequencableTimer;

namespace {
// The first value stays zero, so only the second can move the step forward.
KVTTimeVals Real(float seconds) {
    return {0.0f, seconds};
}
}  // namespace

TEST(KVTSequencableTimer, CompletesOnceTheDurationOfRealTimeHasPassedSinceItJoined) {
    KVT::Timer::KVTTimerManager manager;
    KVTSequencableTimer step(2.0f, false, true);
    EXPECT_EQ(step.GetDuration(), 2.0f);
    EXPECT_FALSE(step.canBeSkipped());
    EXPECT_TRUE(step.canBeAutoSkipped());

    int completed = 0;
    step.StartSequence([&] { ++completed; });
    step.SkipSequence();           // a wait cannot be shortened
    manager.DoUpdate(Real(1.5f));  // joins and advances: 1.5 s
    EXPECT_EQ(completed, 0);
    // 1.5 + 0.5 reaches exactly 2.0, so meeting the duration is enough to complete.
    manager.DoUpdate(Real(0.5f));
    EXPECT_EQ(completed, 1);
    manager.DoUpdate(Real(5.0f));
    EXPECT_EQ(completed, 1);
}

TEST(KVTSequencableTimer, CancelStopsTheWaitAndCallsBackOnlyWhenAsked) {
    KVT::Timer::KVTTimerManager manager;
    for (bool performCallback : {false, true}) {
        KVTSequencableTimer step(2.0f, true, true);
        int completed = 0;
        step.StartSequence([&] { ++completed; });
        manager.DoUpdate(Real(1.0f));
        step.CancelSequence(performCallback, false);
        EXPECT_EQ(completed, performCallback ? 1 : 0);
        // This brings the total to 6 s, well past the 2 s duration, so a wait still running would
        // complete here.
        manager.DoUpdate(Real(5.0f));
        EXPECT_EQ(completed, performCallback ? 1 : 0) << performCallback;
    }
    KVTSequencableTimer neverStarted(1.0f, true, true);
    EXPECT_NO_THROW(neverStarted.CancelSequence(true, true));
}

TEST(KVTSequencableTimer, NeedsATimerManagerToStart) {
    KVTSequencableTimer step(1.0f, true, true);
    // The managers in the other tests are locals, so none outlives its test to satisfy this start.
    EXPECT_THROW(step.StartSequence([] {}), std::logic_error);
}
