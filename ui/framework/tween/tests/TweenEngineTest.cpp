// The tweener base and the tween manager: timing, play styles, ending,
// removal and the isolation of failing tweeners.
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "ui/framework/tween/tests/TweenTestSupport.h"

namespace UiFrameworkTest {
namespace {

// The manager hands the limiter one blocker at its first update; it answers
// true while a blocking tween runs and false once the manager is gone.
TEST(TweenEngine, BlockingTweensHoldTheFrameRateThroughTheRegisteredBlocker) {
    // The limiter is not passed to the manager, which finds it on its own, so it has to exist
    // before DoFirstUpdate.
    struct Blockers : KVT::Common::KVTIFrameRateLimiterBlockers {
        void AddFrameRateLimiterBlocker(std::function<bool()> b) override {
            blockers.push_back(std::move(b));
        }
        std::vector<std::function<bool()>> blockers;
    } limiter;
    std::function<bool()> blocker;
    {
        // The inner scope destroys the manager while the copied callback lives on. The last call
        // then runs with no manager behind it and must answer false.
        TweenFixture fx;
        fx.manager.DoFirstUpdate();
        ASSERT_EQ(limiter.blockers.size(), 1u);
        blocker = limiter.blockers[0];
        EXPECT_FALSE(blocker());
        std::vector<Sample> samples;
        auto t = fx.Recorder(samples, 1.0f);
        t->blockFrameRateLimiter = true;
        t->Start();
        EXPECT_TRUE(blocker());
    }
    EXPECT_FALSE(blocker()) << "no manager, no block";
}

TEST(TweenEngine, DelayedTweenMovesOnlyPastItsDelay) {
    TweenFixture fx;
    std::vector<Sample> samples;
    auto t = fx.Recorder(samples, 1.0f, 0.5f);
    int began = 0;
    t->startCallbacks.Add([&] { ++began; });
    t->Start();
    EXPECT_TRUE(samples.empty());  // a delayed tween shows nothing at Start
    // The first frame only starts the tween and adds no time, so three frames reach 0.4 of the 0.5
    // delay. The fourth reaches 0.6, which is 0.1 past the delay and gives the first sample its
    // factor.
    fx.Frames(3, 0.2f);
    EXPECT_TRUE(samples.empty());
    EXPECT_EQ(began, 0);
    fx.Frame(0.2f);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_NEAR(samples[0].factor, 0.1f, 1e-5f);
    EXPECT_EQ(began, 1);
}

// With no duration to run through there are just two samples: 0 inside Start, and 1 from the
// update that also completes the tween.
TEST(TweenEngine, ZeroDurationSamplesStartAtOnceAndEndsOnTheNextUpdate) {
    TweenFixture fx;
    std::vector<Sample> samples;
    int completed = 0;
    auto t = fx.Recorder(samples, 0.0f);
    t->completeCallbacks.Add([&] { ++completed; });
    t->Start();
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_FLOAT_EQ(samples[0].factor, 0.0f);
    fx.Frame(0.2f);
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_FLOAT_EQ(samples[1].factor, 1.0f);
    EXPECT_TRUE(samples[1].finished);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(t->tweenCompleted());
}

TEST(TweenEngine, OnceReachingExactlyOneEndsOnTheFollowingUpdate) {
    TweenFixture fx;
    std::vector<Sample> samples;
    auto t = fx.Recorder(samples, 0.5f);
    t->Start();
    // Steps of 0.25 are exact in binary, so the time adds up to 0.5 without rounding and the
    // factor is exactly 1. Only a time past the duration ends the tween, so that sample is not yet
    // the finished one.
    fx.Frames(2, 0.25f);  // start, then 0.5
    fx.Frame(0.25f);      // exactly 1
    EXPECT_FLOAT_EQ(samples.back().factor, 1.0f);
    EXPECT_FALSE(samples.back().finished);
    fx.Frame(0.25f);
    EXPECT_TRUE(samples.back().finished);
    EXPECT_FLOAT_EQ(samples.back().factor, 1.0f);
}

TEST(TweenEngine, PlayStylesEndWhereTheyShould) {
    struct Case {
        Style style;
        float runtimeLimit;
        float endFactor;
    };
    // Loop and PingPong are stopped by a runtime limit of 2.5 seconds, half way through a pass,
    // yet must end on a whole factor: 1 for Loop and 0 for PingPong. PingPongOnce gets no limit
    // and ends by itself.
    for (const Case c : {Case{Style::Loop, 2.5f, 1.0f}, Case{Style::PingPong, 2.5f, 0.0f},
                         Case{Style::PingPongOnce, 0.0f, 0.0f}}) {
        TweenFixture fx;
        std::vector<Sample> samples;
        auto t = fx.Recorder(samples, 1.0f, 0.0f, c.style);
        if (c.runtimeLimit > 0) t->runtimeLimit = c.runtimeLimit;
        t->Start();
        int frames = 0;
        float lowest = 1.0f;
        // The cap of 100 frames keeps a style that does not end from hanging the test; the
        // assertion after the loop then reports it.
        while (!t->tweenCompleted() && frames < 100) {
            fx.Frame(0.25f);
            ++frames;
            if (!samples.empty()) lowest = std::min(lowest, samples.back().factor);
        }
        ASSERT_TRUE(t->tweenCompleted()) << static_cast<int>(c.style);
        EXPECT_TRUE(samples.back().finished);
        EXPECT_FLOAT_EQ(samples.back().factor, c.endFactor) << static_cast<int>(c.style);
        if (c.style == Style::PingPongOnce) {
            EXPECT_EQ(frames, 1 + 8 + 1);  // start, out and back, end
        }
        if (c.style == Style::PingPong) {
            EXPECT_GE(t->runtime(), 2.5f);
        }
    }
}

TEST(TweenEngine, BackwardsPlayRunsFromOneToZeroAndSpeedHalvesTheFrames) {
    TweenFixture fx;
    std::vector<Sample> samples;
    auto t = fx.Recorder(samples, 1.0f);
    t->Play(false);
    t->SetSpeedMultiplier(2.0f);
    t->SetSpeedMultiplier(0.0f);  // refused
    EXPECT_TRUE(fx.log.Contains("Speed multiplier for tween should not be <= 0."));
    t->Start();
    // At double speed a frame of 0.25 covers half the duration: the factor is 0.5, then 0, and the
    // third frame ends the tween. Had the refused 0 replaced the multiplier, it would not be done
    // by now.
    fx.Frames(3, 0.25f);  // Play marked it started, so it moves at once
    EXPECT_TRUE(t->tweenCompleted());
    EXPECT_FLOAT_EQ(samples.back().factor, 0.0f);
}

TEST(TweenEngine, RemovalEndsOnceAndCleansUpAtTheNextUpdate) {
    TweenFixture fx;
    std::vector<Sample> samples;
    int completed = 0, cleaned = 0;
    auto t = fx.Recorder(samples, 1.0f);
    t->completeCallbacks.Add([&] { ++completed; });
    t->cleanupCallbacks.Add([&](KVTTweenerBase&) { ++cleaned; });
    t->Start();
    fx.Frame(0.1f);
    fx.manager.RemoveTweener(t, true, true);
    // Removing an ended tween again must not run its completion callback a second time. Clean-up
    // is kept for the next update, so its counter is still 0 here.
    fx.manager.RemoveTweener(t, true, true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cleaned, 0);
    fx.Frame(0.1f);
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(fx.manager.ManagedCount(), 0);

    // Removed while still queued: ended, never updated, never cleaned up.
    std::vector<Sample> other;
    // The delay keeps Start from sampling, so the empty list shows that no update reached this
    // tween. The clean-up counter is shared with the first one: staying at 1 means this callback
    // did not run.
    auto queued = fx.Recorder(other, 1.0f, 0.5f);
    queued->cleanupCallbacks.Add([&](KVTTweenerBase&) { ++cleaned; });
    queued->Start();
    fx.manager.RemoveTweener(queued, false, false);
    fx.Frames(2, 0.1f);
    EXPECT_TRUE(queued->tweenCompleted());
    EXPECT_TRUE(other.empty());
    EXPECT_EQ(cleaned, 1);
}

TEST(TweenEngine, CleanupThatRemovesAnotherTweenerLeavesTheDrainIntact) {
    TweenFixture fx;
    std::vector<Sample> a, b;
    auto first = fx.Recorder(a, 0.05f);
    auto second = fx.Recorder(b, 5.0f);
    int secondCleaned = 0;
    // Runs while the manager works through its removal queue and adds an entry to that same queue.
    // The new entry waits for the next update, so second is completed at once but cleaned up one
    // frame later.
    first->cleanupCallbacks.Add(
        [&](KVTTweenerBase&) { fx.manager.RemoveTweener(second, false, false); });
    second->cleanupCallbacks.Add([&](KVTTweenerBase&) { ++secondCleaned; });
    first->Start();
    second->Start();
    fx.Frames(3, 0.1f);  // start, finish, drop first (its clean-up queues second)
    EXPECT_TRUE(second->tweenCompleted());
    EXPECT_EQ(secondCleaned, 0);
    fx.Frame(0.1f);
    EXPECT_EQ(secondCleaned, 1);
    EXPECT_EQ(fx.manager.ManagedCount(), 0);
}

TEST(TweenEngine, AFailingTweenerIsLoggedEveryFrameAndTheOthersRun) {
    TweenFixture fx;
    // The delay matters: a tween without one samples inside Start, so the first exception would
    // come out of the test's own call and not out of the manager's update, where it is caught and
    // logged.
    auto bad = std::make_shared<KVTGenericTweener>(
        [](float, bool) { throw std::runtime_error("boom"); }, 10.0f, 0.1f);
    std::vector<Sample> samples;
    auto good = fx.Recorder(samples, 1.0f);
    bad->Start();
    good->Start();
    fx.Frames(4, 0.1f);
    EXPECT_EQ(samples.size(), 5u);  // start sample plus one per update
    int errors = 0;
    for (const auto& e : fx.log.errors)
        if (e.find("Exception during tween's DoUpdate function:") != std::string::npos &&
            e.find("boom") != std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 3);  // every update once its delay is over
}

TEST(TweenEngine, RestartWithoutResetIsDroppedAndResetTweenerKeepsItRunning) {
    TweenFixture fx;
    std::vector<Sample> samples;
    auto t = fx.Recorder(samples, 0.05f);
    t->Start();
    fx.Frames(2, 0.1f);  // completes, waits in the removal queue
    ASSERT_TRUE(t->tweenCompleted());
    // Play and Start do not take a tweener out of the removal queue, so the next update drops it
    // although it was just restarted.
    t->Play(true);
    t->Start();
    fx.Frame(0.05f);
    EXPECT_EQ(fx.manager.ManagedCount(), 0);

    auto u = fx.Recorder(samples, 0.05f);
    u->Start();
    fx.Frames(2, 0.1f);
    // Takes the tweener out of the removal queue, so the restart survives the next update. That
    // frame only starts it and adds no time, which is why it is not completed either.
    fx.manager.ResetTweener(u);
    u->Start();
    fx.Frame(0.05f);
    EXPECT_EQ(fx.manager.ManagedCount(), 1);
    EXPECT_FALSE(u->tweenCompleted());
}

TEST(TweenEngine, NullTweenersAreLogged) {
    TweenFixture fx;
    fx.manager.StartTween(nullptr);
    fx.manager.RemoveTweener(nullptr, true, true);
    fx.manager.ResetTweener(nullptr);
    EXPECT_FALSE(fx.manager.IsTweenerWaitingToStart(nullptr));
    for (const char* text :
         {"Attempting to add a null tweener", "Attempting to remove a null tweener",
          "Attempting to reset a null tweener",
          "Attempting to check if a null tweener has started"})
        EXPECT_TRUE(fx.log.Contains(text)) << text;
}

TEST(TweenEngine, PureDelayCompletesWhenItsDelayRunsOut) {
    TweenFixture fx;
    int done = 0;
    // This constructor takes just a delay and a callback. Completion comes when the delay is
    // reached exactly, without the extra frame a moving tween needs after factor 1.
    auto wait = std::make_shared<KVTGenericTweener>(0.5f, [&] { ++done; });
    wait->Start();
    fx.Frames(3, 0.25f);  // start (no time), 0.25, 0.5
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace UiFrameworkTest
