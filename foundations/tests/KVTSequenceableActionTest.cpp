/*
 * Checks the order in which an action step runs its work, its clean-up and the completion callback
 * when it finishes, is skipped or is cancelled. The fixture builds steps whose work and clean-up
 * append to one log, and the callback handed to the work is kept in `done`, so a test decides when
 * the work finishes. Each test drives a step and compares the whole log, which pins both the order
 * and the number of calls.
 */
#include "foundations/flow/KVTSequenceableAction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/log/KVTEngineLog.h"
#include "platform/tests/recorders/RecordingCrashReportClient.h"

using KVT::Sequences::KVTSequenceableAction;

namespace {

struct ActionStepTest : ::testing::Test {
    std::unique_ptr<KVTSequenceableAction> MakeStep(bool withWork = true) {
        // Stays an empty std::function when withWork is false, so such a step runs nothing and
        // `done` is never set.
        KVTSequenceableAction::SequencedAction work;
        if (withWork) {
            work = [this](std::function<void()> d) {
                log.push_back("work");
                done = std::move(d);
            };
        }
        // The trailing true and false come back as canBeSkipped() and canBeAutoSkipped().
        return std::make_unique<KVTSequenceableAction>(
            std::move(work),
            [this](bool interrupted) {
                log.push_back(interrupted ? "cleanup true" : "cleanup false");
            },
            true, false);
    }
    std::function<void()> OnComplete() {
        return [this] { log.push_back("complete"); };
    }
    std::vector<std::string> log;
    std::function<void()> done;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(ActionStepTest, NormalCompletionCleansUpWithFalseThenCompletes) {
    auto step = MakeStep();
    EXPECT_EQ(step->GetDuration(), 0.0f);
    EXPECT_TRUE(step->canBeSkipped());
    EXPECT_FALSE(step->canBeAutoSkipped());
    step->StartSequence(OnComplete());
    ASSERT_TRUE(done);
    done();
    EXPECT_EQ(log, (Log{"work", "cleanup false", "complete"}));
    // The callback stays callable and completes every time, without a second clean-up.
    done();
    EXPECT_EQ(log, (Log{"work", "cleanup false", "complete", "complete"}));
}

TEST_F(ActionStepTest, SkipCleansUpAtOnceAndTheLaterCompletionOnlyCompletes) {
    auto step = MakeStep();
    step->StartSequence(OnComplete());
    step->SkipSequence();
    EXPECT_EQ(log, (Log{"work", "cleanup true"}));
    // The skip did not stop the work, so its callback still arrives. Clean-up already ran with
    // true and must not run again with false.
    done();
    EXPECT_EQ(log, (Log{"work", "cleanup true", "complete"}));
}

TEST_F(ActionStepTest, CancelWithAndWithoutTheCallback) {
    struct Case {
        bool started;
        bool performCallback;
        Log expected;
    };
    const Case cases[] = {
        {true, true, {"work", "cleanup true", "complete"}},
        {true, false, {"work", "cleanup true"}},
        {false, true, {}},  // never started: only the interrupted flag changes
        {false, false, {"cleanup true"}},
    };
    for (const Case& c : cases) {
        // The rows share the fixture's log, so the entries of the row before have to go.
        log.clear();
        auto step = MakeStep();
        if (c.started) step->StartSequence(OnComplete());
        step->CancelSequence(c.performCallback, false);
        EXPECT_EQ(log, c.expected) << c.started << c.performCallback;
    }
}

TEST_F(ActionStepTest, WithoutWorkOnlyACancelWithTheCallbackEndsTheStep) {
    auto step = MakeStep(false);
    step->StartSequence(OnComplete());
    EXPECT_TRUE(log.empty());
    // Without work there is no callback to end the step, so it stays open after the start; the
    // cancel cleans up as interrupted and then completes.
    step->CancelSequence(true, true);
    EXPECT_EQ(log, (Log{"cleanup true", "complete"}));
}

TEST_F(ActionStepTest, CallbackHandedToTheWorkOutlivesTheStep) {
    auto step = MakeStep();
    step->StartSequence(OnComplete());
    step.reset();
    // The step is gone here, so the callback must itself keep what it needs for the clean-up and
    // the completion.
    done();
    EXPECT_EQ(log, (Log{"work", "cleanup false", "complete"}));
}

TEST_F(ActionStepTest, FailingCallbackIsReportedAndDoesNotReachTheCaller) {
    auto crash = std::make_shared<KVT::Platform::RecordingCrashReportClient>();
    KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(crash);
    KVT::Platform::SetEngineLogSink([](std::string_view) {});
    auto step = MakeStep();
    step->StartSequence([] { throw std::runtime_error("next step broke"); });
    EXPECT_NO_THROW(done());
    // Client and sink are set for the whole process, so both are put back before ASSERT_EQ, which
    // leaves the test at once when it fails.
    KVT::Platform::SetEngineLogSink({});
    KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(nullptr);
    ASSERT_EQ(crash->reports.size(), 1u);
    EXPECT_NE(crash->reports[0].message.find("InvokeNullCheck"), std::string::npos);
    EXPECT_EQ(log, (Log{"work", "cleanup false"}));
}
