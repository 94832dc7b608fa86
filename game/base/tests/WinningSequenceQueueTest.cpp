/*
 * Drives the sequence queue with recording steps and checks the exact order of starts, skips,
 * cancels and callbacks. A step ends when its stored onComplete runs, called either by the test
 * or, for an instant step, from inside StartSequence. Steps and the queue's callbacks write into
 * the one log of the fixture, so their relative order can be compared as a single list. Many tests
 * clear that log after Begin, so that the comparison covers just what the next call adds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/base/winning/KVTWinningSequenceQueue.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

using namespace KVT::Common;

namespace {

// A step that records every call the queue makes on it into a shared log.
class LogStep : public KVTIWinningSequence {
public:
    // The step keeps a reference to the log, not a copy, so the log has to outlive the step.
    LogStep(std::string n, std::vector<std::string>& log, bool skip = true, bool autoSkip = false,
            bool instant = false)
        : name(std::move(n)), log_(log), skip_(skip), autoSkip_(autoSkip), instant_(instant) {}
    bool canBeSkipped() const override { return skip_; }
    bool canBeAutoSkipped() const override { return autoSkip_; }
    void StartSequence(std::function<void()> done) override {
        log_.push_back("start " + name);
        // Stored before the instant check: an instant step calls it at once, so the queue sees a
        // completion before its own StartSequence call has returned.
        onComplete = std::move(done);
        if (instant_) onComplete();
    }
    // Logs the flags and never calls onComplete, even when cb is true. An entry "cancel a now"
    // thus shows that the queue passed cb false and immediate true.
    void CancelSequence(bool cb, bool immediate) override {
        log_.push_back("cancel " + name + (cb ? " cb" : "") + (immediate ? " now" : ""));
    }
    void SkipSequence() override { log_.push_back("skip " + name); }
    float GetDuration() const override { return 1.0f; }
    void DoFirstUpdate() override {}
    // Counted instead of logged, so frame updates do not disturb the log comparisons.
    void DoUpdate(KVTTimeVals) override { ++updates; }

    std::string name;
    std::function<void()> onComplete;
    int updates = 0;

private:
    std::vector<std::string>& log_;
    bool skip_, autoSkip_, instant_;
};

// Behaves like its base; it exists so that a lookup by type has something to tell apart.
class DerivedStep : public LogStep {
    using LogStep::LogStep;
};

struct WinningSequenceQueueTest : ::testing::Test {
    std::shared_ptr<LogStep> Step(std::string n, bool skip = true, bool autoSkip = false,
                                  bool instant = false) {
        return std::make_shared<LogStep>(std::move(n), log, skip, autoSkip, instant);
    }
    void Begin() {
        queue.BeginSequences([this] { log.push_back("done"); },
                             [this](KVTIWinningSequence* s) {
                                 log.push_back("on start " + static_cast<LogStep*>(s)->name);
                             },
                             [this](KVTIWinningSequence* s) {
                                 log.push_back("on end " + static_cast<LogStep*>(s)->name);
                             });
    }
    using Log = std::vector<std::string>;
    // Declared before the queue and so destroyed after it, since steps still held by the queue
    // refer to this log.
    Log log;
    KVTWinningSequenceQueue queue;
};

TEST_F(WinningSequenceQueueTest, EmptyQueueCompletesAtOnceAndCanBeBegunAgain) {
    queue.Enqueue({});
    Begin();
    EXPECT_EQ(log, (Log{"done"}));
    EXPECT_EQ(queue.winningSequencesTimer(), nullptr);
    auto a = Step("a");
    // The null entry is dropped on the way in, which leaves a length of 1.
    queue.Enqueue({nullptr, a});
    EXPECT_EQ(queue.Length(), 1);
    Begin();
    EXPECT_EQ(queue.currWinningSequence(), a.get());
    // The running step has left the waiting list, so Length no longer counts it.
    EXPECT_EQ(queue.Length(), 0);
}

TEST_F(WinningSequenceQueueTest, StepsRunInOrderAndInstantStepsChainInOneCall) {
    auto a = Step("a", true, false, true), b = Step("b", true, false, true), c = Step("c");
    queue.Enqueue({a, b, c});
    Begin();
    EXPECT_EQ(log, (Log{"on start a", "start a", "on end a", "on start b", "start b", "on end b",
                        "on start c", "start c"}));
    queue.DoUpdate(KVTTimeVals(0.1f, 0.25f));
    EXPECT_EQ(c->updates, 1);
    EXPECT_FLOAT_EQ(queue.ElapsedSeconds(), 0.25f);  // real time
    log.clear();
    c->onComplete();
    c->onComplete();  // a second completion is ignored
    EXPECT_EQ(log, (Log{"on end c", "done"}));
    EXPECT_FALSE(queue.IsSequencePlaying());
}

TEST_F(WinningSequenceQueueTest, SkipDropsTheAutoSkippableRunUpToTheFirstOtherStep) {
    auto banner = Step("banner"), cards = Step("cards", true, true),
         wait = Step("wait", true, true);
    auto xp = Step("xp", true, false), goal = Step("goal", true, true);
    queue.Enqueue({banner, cards, wait, xp, goal});
    Begin();
    log.clear();
    // The running banner is cancelled, cards and wait are skipped without ever being started, and
    // xp starts because it is not auto-skippable. goal is auto-skippable but stands behind xp, so
    // it stays as the one waiting step.
    queue.SkipSequence();
    EXPECT_EQ(log,
              (Log{"cancel banner now", "skip cards", "skip wait", "on start xp", "start xp"}));
    EXPECT_EQ(queue.Length(), 1);
    log.clear();
    // The step still holds its callback after the skip. If the queue honoured it, xp would be
    // ended early.
    banner->onComplete();  // late completion of the skipped step
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(queue.currWinningSequence(), xp.get());
}

TEST_F(WinningSequenceQueueTest, UnskippableStepIgnoresSkipAndInsertedStepWaitsAtTheFront) {
    auto levelUp = Step("levelUp", false), later = Step("later");
    queue.Enqueue({levelUp, later});
    Begin();
    auto inserted = Step("inserted", true, false);
    queue.InsertAtFront(inserted);
    log.clear();
    queue.SkipSequence();
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(queue.GetWinningSequences().front(), inserted);
    // An ordinary completion moves on to the inserted step, ahead of later.
    levelUp->onComplete();
    EXPECT_EQ(queue.currWinningSequence(), inserted.get());
}

TEST_F(WinningSequenceQueueTest, InsertedStepRunsNextAfterASkip) {
    auto award = Step("award"), rest = Step("rest", true, true);
    queue.Enqueue({award, rest});
    Begin();
    // Not auto-skippable, so the skip stops here and rest is left untouched behind it.
    queue.InsertAtFront(Step("recovery", true, false));
    log.clear();
    queue.SkipSequence();
    EXPECT_EQ(log, (Log{"cancel award now", "on start recovery", "start recovery"}));
}

TEST_F(WinningSequenceQueueTest, CancelAllDropsWaitingStepsSilently) {
    auto a = Step("a"), b = Step("b");
    queue.Enqueue({a, b});
    Begin();
    log.clear();
    // False holds back the final "done"; the same call with true below logs it. b never started
    // and leaves no entry.
    queue.CancelAllSequences(false);
    EXPECT_EQ(log, (Log{"cancel a now"}));
    EXPECT_EQ(queue.Length(), 0);
    EXPECT_EQ(queue.winningSequencesTimer(), nullptr);
    a->onComplete();  // nothing runs any more
    EXPECT_EQ(log, (Log{"cancel a now"}));

    queue.Enqueue({Step("c")});
    Begin();
    log.clear();
    queue.CancelAllSequences(true);
    EXPECT_EQ(log, (Log{"cancel c now", "done"}));
}

TEST_F(WinningSequenceQueueTest, GetSequenceOfTypeSearchesOnlyWaitingSteps) {
    auto runningDerived = std::make_shared<DerivedStep>("r", log);
    auto plain = Step("p");
    auto waitingDerived = std::make_shared<DerivedStep>("w", log);
    auto secondDerived = std::make_shared<DerivedStep>("w2", log);
    queue.Enqueue({runningDerived, plain, waitingDerived, secondDerived});
    Begin();
    // "r" has the wanted type but is already running, so it is passed over; of the two waiting
    // matches the earlier one is returned.
    EXPECT_EQ(queue.GetSequenceOfType<DerivedStep>(), waitingDerived.get());
    EXPECT_EQ(queue.GetSequenceOfType<LogStep>(), plain.get());
}

}  // namespace

namespace {}  // namespace
