/*
 * Drives the timer manager with hand-chosen time steps and checks when timers join, advance, call
 * back and leave its list. A started timer first waits in a queue; DoUpdate takes it in, advances
 * it by the real step in that same update and runs its callback from inside the advance. A timer
 * started by a callback waits for the next update, and a stopped one is noted in one update and
 * dropped in the one after. The fixture pairs a manager with a list of names that callbacks append
 * to, so the order and number of calls can be compared directly.
 */
#include "foundations/timers/KVTTimerManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTCountupTimer.h"
#include "foundations/timers/KVTFrameTimer.h"
#include "foundations/timers/KVTIntervalTimer.h"
#include "foundations/timers/KVTMockTimer.h"

using namespace KVT::Timer;
using States = KVTTimerBase::States;

namespace {

// Real step as given, game step clamped: timers must follow the real step.
KVTTimeVals Step(float real) {
    return {std::min(real, 0.2f), real};
}

// gtest builds a new fixture for each test, so no timer or recorded name carries over. The manager
// must exist before a timer's own Start() is called, since Start() takes no manager argument and
// throws when none is alive.
struct TimerTest : ::testing::Test {
    KVTTimerManager manager;
    std::vector<std::string> calls;

    KVTTimerBase::OnTimerCompleteCallback Record(std::string name) {
        // The name is captured by value because the parameter is gone once Record returns. The
        // fixture is reached through `this`, so the callback must not run after the fixture is
        // destroyed.
        return [this, name](KVTTimerBase&) { calls.push_back(name); };
    }
};

}  // namespace

TEST_F(TimerTest, CountdownCompletesAtZeroWithoutGoingBelow) {
    auto zero = manager.StartCountdownTimer(0.0f, Record("zero"));
    auto one = manager.StartCountdownTimer(1.0f, Record("one"));
    EXPECT_EQ(zero->currentState(), States::NotStarted);
    manager.DoUpdate(Step(0.6f));
    EXPECT_EQ(calls, std::vector<std::string>{"zero"});  // completes in the update it joins
    EXPECT_FLOAT_EQ(one->time(), 0.4f);                  // the real step, not the clamped 0.2
    // 0.4 s are left and 0.9 s pass, so a bare subtraction would give -0.5; the time must end at
    // exactly 0.
    manager.DoUpdate(Step(0.9f));
    EXPECT_EQ(calls, (std::vector<std::string>{"zero", "one"}));
    EXPECT_EQ(one->time(), 0.0f);
    EXPECT_EQ(one->currentState(), States::Stop);
}

TEST_F(TimerTest, CountupReachesItsTargetExactlyAndAStopwatchNeverCompletes) {
    auto countup = manager.StartCountupTimer(2.0f, Record("up"));
    auto stopwatch =
        manager.StartCountupTimer(KVTCountupTimer::INFINITE_COUNT_UP_TIME, Record("sw"));
    for (int i = 0; i < 2; ++i) manager.DoUpdate(Step(0.75f));
    EXPECT_TRUE(calls.empty());
    // Three steps of 0.75 make 2.25, past the target of 2, so the count-up is cut back to 2.0
    // while the stopwatch keeps the full 2.25.
    manager.DoUpdate(Step(0.75f));
    EXPECT_EQ(calls, std::vector<std::string>{"up"});
    EXPECT_EQ(countup->time(), 2.0f);

    stopwatch->Pause();
    manager.DoUpdate(Step(5.0f));
    EXPECT_FLOAT_EQ(stopwatch->time(), 2.25f);
    stopwatch->Start();  // resumes a paused timer
    manager.DoUpdate(Step(100.0f));
    EXPECT_FLOAT_EQ(stopwatch->time(), 102.25f);
    EXPECT_EQ(stopwatch->currentState(), States::Running);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerTest, IntervalCatchesUpOneCallPerIntervalInALongStep) {
    auto interval = manager.StartIntervalTimer(1.0f, Record("tick"));
    // The step passes 1, 2 and 3 s, giving three calls, and leaves the next one due at 4 s, which
    // the 0.5 s step below reaches exactly.
    manager.DoUpdate(Step(3.5f));
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FLOAT_EQ(interval->time(), 3.5f);
    EXPECT_FLOAT_EQ(interval->nextIntervalTime(), 4.0f);
    manager.DoUpdate(Step(0.5f));
    EXPECT_EQ(calls.size(), 4u);

    // Stopped by its own callback: the remaining catch-up calls of that update
    // still happen, none after.
    int stopping = 0;
    auto self = manager.StartIntervalTimer(1.0f, [&](KVTTimerBase& t) {
        ++stopping;
        t.Stop();
    });
    manager.DoUpdate(Step(2.5f));
    manager.DoUpdate(Step(2.5f));
    EXPECT_EQ(stopping, 2);
}

TEST_F(TimerTest, IntervalOfZeroOrLessIsRefusedAndCanNeverLoopForEver) {
    // NaN needs its own case because ordered comparisons with it are false: a check written as
    // `interval <= 0` would let it through.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(KVTIntervalTimer(bad, {}), std::invalid_argument) << bad;
        EXPECT_THROW(manager.StartIntervalTimer(bad, {}), std::invalid_argument) << bad;
    }
    // An interval set to 0 later makes the timer call no more, instead of hanging.
    auto interval = manager.StartIntervalTimer(1.0f, Record("tick"));
    manager.DoUpdate(Step(1.0f));
    interval->SetTargetTime(0.0f);
    manager.DoUpdate(Step(3.0f));
    manager.DoUpdate(Step(3.0f));
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerTest, FrameTimerCountsTheUpdateInWhichItJoins) {
    struct Case {
        int frames;
        int completesInUpdate;
    };
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        int doneAt = 0;
        int update = 0;
        auto timer = manager.StartFrameTimer(c.frames, [&](KVTTimerBase&) { doneAt = update; });
        // Steps of zero length show that updates are counted, not time. Four of them finish even
        // the 3-frame timer before doneAt and update, which its callback holds by reference, go
        // out of scope.
        for (update = 1; update <= 4; ++update) manager.DoUpdate(Step(0.0f));
        EXPECT_EQ(doneAt, c.completesInUpdate) << c.frames;
    }
}

TEST_F(TimerTest, StartQueuesOnceAndOnlyNewOrPausedTimersAreStarted) {
    auto timer = std::make_shared<KVTCountupTimer>(KVTCountupTimer::INFINITE_COUNT_UP_TIME, 0.0f);
    timer->Start().Start();
    // The timer is already queued by its own Start(), so this start must add nothing; three
    // entries would advance it to 3.0 in one update. The null pointer is ignored.
    manager.StartTimer(timer);
    manager.StartTimer(nullptr);
    manager.DoUpdate(Step(1.0f));
    ASSERT_EQ(manager.managedTimers().size(), 1u);
    EXPECT_FLOAT_EQ(timer->time(), 1.0f);  // advanced once, in the update it joined

    timer->Stop();
    timer->Start();  // stopped: nothing
    EXPECT_EQ(timer->currentState(), States::Stop);

    // Queued while paused: joins but stays paused. Stopped while queued: never joins.
    auto paused = std::make_shared<KVTCountdownTimer>(1.0f);
    paused->Start();
    paused->Pause();
    auto cancelled = std::make_shared<KVTCountdownTimer>(1.0f);
    cancelled->Start();
    cancelled->Stop();
    manager.DoUpdate(Step(0.5f));
    EXPECT_EQ(paused->currentState(), States::Paused);
    EXPECT_EQ(paused->time(), 1.0f);
    EXPECT_EQ(manager.managedTimers().size(), 2u);  // timer (noted stopped) and paused
}

TEST_F(TimerTest, StoppedTimerLeavesTwoUpdatesLaterWithoutBeingAdvanced) {
    auto timer = manager.StartCountdownTimer(0.5f, Record("done"));
    manager.DoUpdate(Step(1.0f));  // completes in its own advance
    EXPECT_EQ(manager.managedTimers().size(), 1u);
    manager.DoUpdate(Step(1.0f));  // noted
    EXPECT_EQ(manager.managedTimers().size(), 1u);
    manager.DoUpdate(Step(1.0f));  // dropped
    EXPECT_TRUE(manager.managedTimers().empty());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerTest, TimerReArmedAfterItWasNotedStoppedKeepsRunning) {
    auto timer = manager.StartCountdownTimer(1.0f, Record("done"));
    manager.DoUpdate(Step(1.0f));  // completes
    manager.DoUpdate(Step(1.0f));  // noted for removal
    // A completed timer is in state Stop, which Start() ignores, so time and state have to be set
    // back first. The manager still has the timer noted for removal at this point, and that old
    // note must not take it out.
    timer->SetTime(1.0f);
    timer->SetTimerState(States::NotStarted);
    timer->Start();
    manager.DoUpdate(Step(0.5f));  // joins again; must not be dropped
    EXPECT_FLOAT_EQ(timer->time(), 0.5f);
    manager.DoUpdate(Step(0.5f));
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "done"}));
}

TEST_F(TimerTest, CallbacksRunInJoinOrderAndTimersStartedInThemWaitAFrame) {
    std::shared_ptr<KVTCountupTimer> child;
    // The returned pointer is discarded, so the manager itself has to keep the timer alive until
    // it completes.
    manager.StartCountdownTimer(1.0f, [&](KVTTimerBase&) {
        calls.push_back("first");
        child = manager.StartCountupTimer(KVTCountupTimer::INFINITE_COUNT_UP_TIME, {});
    });
    manager.StartCountdownTimer(1.0f, Record("second"));
    manager.DoUpdate(Step(1.0f));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    ASSERT_TRUE(child);
    EXPECT_EQ(child->time(), 0.0f);
    manager.DoUpdate(Step(0.7f));
    EXPECT_FLOAT_EQ(child->time(), 0.7f);  // the whole step of its first frame
}

TEST_F(TimerTest, CallbackExceptionLeavesTheUpdateAndTheListsStayConsistent) {
    // A countdown of 0 completes in the first update and, being first in join order, its exception
    // leaves DoUpdate before `later` gets the step. That step is not made up: two more updates
    // give 2.0, not 3.0, and in them the failed timer is noted and then dropped.
    auto failing = manager.StartCountdownTimer(
        0.0f, [](KVTTimerBase&) { throw std::runtime_error("callback failed"); });
    auto later = manager.StartCountupTimer(KVTCountupTimer::INFINITE_COUNT_UP_TIME, {});
    EXPECT_THROW(manager.DoUpdate(Step(1.0f)), std::runtime_error);
    EXPECT_EQ(later->time(), 0.0f);  // not advanced in that frame
    manager.DoUpdate(Step(1.0f));
    manager.DoUpdate(Step(1.0f));
    EXPECT_FLOAT_EQ(later->time(), 2.0f);
    EXPECT_EQ(manager.managedTimers().size(), 1u);
}

TEST_F(TimerTest, StopAndCallCompleteDelegateCallsAtOnceEvenWhenTheOwnerLetsGo) {
    auto silent = std::make_shared<KVTCountdownTimer>(5.0f);
    silent->StopAndCallCompleteDelegate();
    EXPECT_EQ(silent->currentState(), States::Stop);

    std::shared_ptr<KVTCountdownTimer> owned;
    owned = std::make_shared<KVTCountdownTimer>(5.0f, [&](KVTTimerBase& t) {
        // The reset comes before t is read, so the timer must keep itself alive until the callback
        // returns; otherwise t would dangle on the next line.
        owned.reset();  // the last reference goes while the callback runs
        calls.push_back(t.currentState() == States::Stop ? "stopped" : "?");
    });
    owned->StopAndCallCompleteDelegate();
    EXPECT_EQ(calls, std::vector<std::string>{"stopped"});
    EXPECT_FALSE(owned);
}

TEST_F(TimerTest, MockTimerMovesOnlyWhenTold) {
    auto mock = std::make_shared<KVTMockTimer>(2.0f);
    mock->Start();
    manager.DoUpdate(Step(10.0f));
    EXPECT_EQ(mock->time(), 2.0f);
    EXPECT_EQ(mock->targetTime(), -1.0f);
    mock->AddTime(0.5f);
    EXPECT_EQ(mock->time(), 2.5f);
}

TEST(TimerStart, NeedsASharedOwnerAndATimerManager) {
    // No fixture is used here, so the manager in the block is the only one the test creates, and
    // it is gone when `shared` is started. The stack object fails even while that manager lives,
    // because no shared_ptr owns it.
    KVTCountdownTimer onStack(1.0f);
    {
        KVTTimerManager manager;
        EXPECT_THROW(onStack.Start(), std::logic_error);
    }
    auto shared = std::make_shared<KVTCountdownTimer>(1.0f);
    EXPECT_THROW(shared->Start(), std::logic_error);  // no manager
    // A refused start must leave the state as it was, not half changed.
    EXPECT_EQ(shared->currentState(), States::NotStarted);
}
