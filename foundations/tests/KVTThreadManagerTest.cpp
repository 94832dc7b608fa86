/*
 * Checks in which update a queued action runs, in what order, and what a failing action or a busy
 * worker does to the others. DoUpdate drains the game loop's queue and EngineUpdate the engine
 * loop's, while the ExecuteOnMainThread calls run an action at once on the main thread and queue
 * it from elsewhere. Workers are joined or waited for, so their additions are in place before the
 * test looks at the result.
 */
#include "foundations/dispatch/KVTThreadManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/KVTEngineLog.h"

using KVT::Common::KVTThreadManager;
using KVT::Common::KVTTimeVals;

namespace {

struct ThreadManagerTest : ::testing::Test {
    void SetUp() override {
        // The sink is set before the queues are emptied: an action left over from an earlier test
        // may fail and log a line, which the clear() then removes.
        KVT::Platform::SetEngineLogSink([this](std::string_view l) { errors.emplace_back(l); });
        manager.DoUpdate(KVTTimeVals::ZERO);  // the queues are shared by the process
        manager.EngineUpdate();
        errors.clear();
    }
    void TearDown() override { KVT::Platform::SetEngineLogSink({}); }

    // Returns only after the thread has ended, so the actions are queued by then and references to
    // the test's locals stay valid.
    static void OnWorker(const std::function<void()>& work) { std::thread(work).join(); }

    // Created and updated on the test's own thread, which therefore counts as the main thread in
    // the static calls.
    KVTThreadManager manager;
    std::vector<std::string> order;
    std::vector<std::string> errors;
};

}  // namespace

TEST_F(ThreadManagerTest, WorkerActionsWaitForTheirQueueAndRunInOrderOnce) {
    OnWorker([&] {
        KVTThreadManager::ExecuteOnMainThread([&] { order.push_back("a"); });
        // A null action is accepted and skipped, and the actions around it keep their order.
        KVTThreadManager::ExecuteOnMainThread(nullptr);
        KVTThreadManager::ExecuteOnMainThread([&] { order.push_back("b"); });
        KVTThreadManager::ExecuteOnMainThreadThroughEngineUpdateLoop(
            [&] { order.push_back("engine"); });
        KVTThreadManager::ExecuteOnMainThread([&] { order.push_back("c"); });
    });
    EXPECT_TRUE(order.empty());

    manager.DoUpdate(KVTTimeVals::ONE);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    // The engine-loop queue is drained only by the engine's callback, and does not
    // depend on the game loop's update.
    manager.EngineUpdate();
    // A further update adds nothing to the log, since an action leaves its queue when it runs.
    manager.DoUpdate(KVTTimeVals::ONE);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "engine"}));
}

TEST_F(ThreadManagerTest, OnTheMainThreadRunsAtOnceOrInTheNextUpdate) {
    KVTThreadManager::ExecuteOnMainThread([&] { order.push_back("now"); });
    KVTThreadManager::ExecuteOnMainThreadThroughEngineUpdateLoop([&] { order.push_back("now2"); });
    KVTThreadManager::ExecuteOnNextDoUpdateRegardlessOfCurrentThread([&] {
        order.push_back("next");
        // Queued while draining: runs in this same drain, after those waiting.
        KVTThreadManager::ExecuteOnNextDoUpdateRegardlessOfCurrentThread(
            [&] { order.push_back("requeued"); });
    });
    KVTThreadManager::ExecuteOnNextDoUpdateRegardlessOfCurrentThread(
        [&] { order.push_back("waiting"); });
    EXPECT_EQ(order, (std::vector<std::string>{"now", "now2"}));
    manager.DoUpdate(KVTTimeVals::ONE);
    EXPECT_EQ(order, (std::vector<std::string>{"now", "now2", "next", "waiting", "requeued"}));
}

TEST_F(ThreadManagerTest, FailingActionIsLoggedAndTheRestStillRun) {
    KVTThreadManager::ExecuteOnNextDoUpdateRegardlessOfCurrentThread(
        [] { throw std::runtime_error("callback broke"); });
    KVTThreadManager::ExecuteOnNextDoUpdateRegardlessOfCurrentThread(
        [&] { order.push_back("after"); });
    // The int is no std::exception, so the drain has to catch any type. It is queued from a worker
    // because on the main thread the call would run at once and throw right here.
    OnWorker(
        [&] { KVTThreadManager::ExecuteOnMainThreadThroughEngineUpdateLoop([] { throw 42; }); });
    manager.DoUpdate(KVTTimeVals::ONE);
    manager.EngineUpdate();
    EXPECT_EQ(order, std::vector<std::string>{"after"});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              "Error when executing KVT.DoUpdate callback. Reason:\n"
              "std::runtime_error: callback broke");
    // With position 0, rfind matches only at the start of the line; the reason given for a thrown
    // int is left open.
    EXPECT_EQ(errors[1].rfind("Error when executing Engine.Update callback. Reason:\n", 0), 0u);

    // Run at once on the main thread, a failure is not caught.
    EXPECT_THROW(KVTThreadManager::ExecuteOnMainThread([] { throw std::logic_error("x"); }),
                 std::logic_error);
}

TEST_F(ThreadManagerTest, WorkerQueuingDuringADrainIsNotBlockedAndWaitsForTheNextOne) {
    // Lives outside the action because a future from std::async waits for its thread when
    // destroyed. Inside, a blocked worker would hang the drain for good.
    std::future<void> queued;
    KVTThreadManager::ExecuteOnNextDoUpdateRegardlessOfCurrentThread([&] {
        // While this action runs, a worker queues; it must not wait for the drain.
        queued = std::async(std::launch::async, [&] {
            KVTThreadManager::ExecuteOnMainThread([&] { order.push_back("from worker"); });
        });
        // If the drain held the queue's lock while running actions, the worker would wait for the
        // drain and the drain for the worker. The time limit turns that deadlock into a "worker
        // blocked" entry.
        const bool done = queued.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        order.push_back(done ? "worker done" : "worker blocked");
        // The main thread's own addition still runs in this drain.
        KVTThreadManager::ExecuteOnNextDoUpdateRegardlessOfCurrentThread(
            [&] { order.push_back("main requeued"); });
    });
    manager.DoUpdate(KVTTimeVals::ONE);
    // "from worker" was queued before "main requeued" and is still missing: during a drain only
    // the main thread's own additions join it.
    EXPECT_EQ(order, (std::vector<std::string>{"worker done", "main requeued"}));
    manager.DoUpdate(KVTTimeVals::ONE);
    EXPECT_EQ(order, (std::vector<std::string>{"worker done", "main requeued", "from worker"}));
}

TEST_F(ThreadManagerTest, AWorkerThatKeepsQueuingCannotHoldADrain) {
    // Each action makes a worker queue the next one: a drain that took
    // everything would run them all at once.
    std::atomic<int> ran{0};
    // Refers to itself and the counter by reference, so no copy may stay queued after the test;
    // the last loop runs the chain to its end at 100.
    std::function<void()> next = [&] {
        // The join ensures that the next action is queued while the current drain is still going,
        // which is the case under test.
        if (++ran < 100) std::thread([&] { KVTThreadManager::ExecuteOnMainThread(next); }).join();
    };
    OnWorker([&] { KVTThreadManager::ExecuteOnMainThread(next); });
    for (int frame = 1; frame <= 3; ++frame) {
        manager.DoUpdate(KVTTimeVals::ONE);
        // Frame 1 runs the first action, which queues the second; that one waits for frame 2, so
        // after three frames exactly 3 have run.
        EXPECT_EQ(ran, frame);
    }
    while (ran < 100) manager.DoUpdate(KVTTimeVals::ONE);
}

TEST(ThreadManagerBeforeCreation, EveryCallQueuesUntilTheManagerRuns) {
    // A fresh process, so that no manager has been created yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The body runs in a process of its own and reports by exit code: 0 if nothing ran before the
    // manager existed and each action then ran once, 1 + 10 = 11. The different weights expose a
    // repeated action, as 12 or 21.
    EXPECT_EXIT(
        {
            int ran = 0;
            KVTThreadManager::ExecuteOnMainThread([&] { ++ran; });
            KVTThreadManager::ExecuteOnMainThreadThroughEngineUpdateLoop([&] { ran += 10; });
            const bool queued = ran == 0;
            KVTThreadManager manager;
            manager.DoUpdate(KVTTimeVals::ONE);
            manager.EngineUpdate();
            std::exit(queued && ran == 11 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
