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

// First in, first out; the lock guards the queue only. Actions are taken out
// under the lock and run outside it, so a thread that queues never waits for
// an action to finish, and an action may queue more work without deadlock.
class ExecutionQueue {
public:
    void Enqueue(KVTThreadManager::Action action) {
        std::lock_guard lock(mutex_);
        actions_.push_back(std::move(action));
    }

    // Runs actions until the queue is empty, including those queued meanwhile
    // (an action queued by a running action runs in this same drain).
    void Drain(std::string_view failureFormat) {
        for (;;) {
            KVTThreadManager::Action action;
            {
                std::lock_guard lock(mutex_);
                if (actions_.empty()) return;
                action = std::move(actions_.front());
                actions_.pop_front();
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
    std::deque<KVTThreadManager::Action> actions_;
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
