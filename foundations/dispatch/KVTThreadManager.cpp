#include "foundations/dispatch/KVTThreadManager.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {
namespace {

// First in, first out; the lock guards the queues only. Actions are taken out
// under the lock and run outside it, so a thread that queues never waits for
// an action to finish, and an action may queue more work without deadlock.
//
// A drain runs the actions waiting when it starts and those the draining
// (main) thread adds while it runs; what other threads queue meanwhile waits
// for the next drain, so a worker that keeps queuing cannot hold a frame.
class ExecutionQueue {
public:
    void Enqueue(KVTThreadManager::Action action) {
        std::lock_guard lock(mutex_);
        const bool fromDrainer = draining_ && drainer_ == std::this_thread::get_id();
        (fromDrainer ? running_ : waiting_).push_back(std::move(action));
    }

    void Drain(std::string_view failureFormat) {
        {
            std::lock_guard lock(mutex_);
            // An action that drains again from inside a drain finds its actions
            // already in the running drain.
            if (draining_) return;
            running_.swap(waiting_);
            draining_ = true;
            drainer_ = std::this_thread::get_id();
        }
        for (;;) {
            KVTThreadManager::Action action;
            {
                std::lock_guard lock(mutex_);
                if (running_.empty()) {
                    draining_ = false;
                    return;
                }
                action = std::move(running_.front());
                running_.pop_front();
            }
            try {
                action();
            } catch (const std::exception& e) {
                KVTLogger::LogErrorFormat(failureFormat,
                                          KVTLogger::TypeNameOf(e) + ": " + e.what());
            } catch (...) {
                KVTLogger::LogErrorFormat(failureFormat, std::string("unknown exception"));
            }
        }
    }

private:
    std::mutex mutex_;
    // Queued for the next drain, and the actions of the running drain. The two
    // are swapped, never copied, so a drain allocates nothing of its own.
    std::deque<KVTThreadManager::Action> waiting_;
    std::deque<KVTThreadManager::Action> running_;
    bool draining_ = false;
    std::thread::id drainer_;
};

ExecutionQueue& OnKvtUpdateExecutionQueue() {
    static ExecutionQueue queue;
    return queue;
}
ExecutionQueue& OnEngineUpdateExecutionQueue() {
    static ExecutionQueue queue;
    return queue;
}

// Default-made (no thread) until the manager is created.
std::atomic<std::thread::id>& MainThread() {
    static std::atomic<std::thread::id> id{};
    return id;
}

bool IsMainThread() {
    return MainThread().load() == std::this_thread::get_id();
}

}  // namespace

KVTThreadManager::KVTThreadManager() {
    MainThread().store(std::this_thread::get_id());
}

void KVTThreadManager::ExecuteOnMainThread(Action action) {
    if (!action) return;
    if (IsMainThread()) {
        action();
        return;
    }
    OnKvtUpdateExecutionQueue().Enqueue(std::move(action));
}

void KVTThreadManager::ExecuteOnNextDoUpdateRegardlessOfCurrentThread(Action action) {
    if (!action) return;
    OnKvtUpdateExecutionQueue().Enqueue(std::move(action));
}

void KVTThreadManager::ExecuteOnMainThreadThroughEngineUpdateLoop(Action action) {
    if (!action) return;
    if (IsMainThread()) {
        action();
        return;
    }
    OnEngineUpdateExecutionQueue().Enqueue(std::move(action));
}

void KVTThreadManager::DoUpdate(KVTTimeVals) {
    OnKvtUpdateExecutionQueue().Drain("Error when executing KVT.DoUpdate callback. Reason:\n{0}");
}

void KVTThreadManager::EngineUpdate() {
    OnEngineUpdateExecutionQueue().Drain(
        "Error when executing Engine.Update callback. Reason:\n{0}");
}

}  // namespace KVT::Common
