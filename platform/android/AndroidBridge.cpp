/*
 * Keeps the current activity and the callback handler, and carries actions from other threads to
 * the main thread. Enqueue adds to a locked queue and opens a pass once the runner flag is set;
 * DrainOnce takes what is queued and runs it. The flag is set where the handler is first made, so
 * Initialize must have run on a device before queued actions start to move.
 */
#include "platform/android/AndroidBridge.h"

#include <exception>
#include <vector>

#include "platform/android/AndroidCallbackProxyHandler.h"
#include "platform/log/KVTEngineLog.h"

namespace KVT::Platform::Android {

namespace {
struct State {
    KVTAndroidObject activity;
    AndroidCallbackProxyHandler* handler = nullptr;
    bool runner = false;
};
State& TheState() {
    static State state;
    return state;
}
struct Queue {
    std::mutex lock;
    std::deque<AndroidBridge::Action> executionQueue;
    bool isProcessing = false;
};
Queue& TheQueue() {
    static Queue queue;
    return queue;
}
}  // namespace

void AndroidBridge::Initialize() {
    auto* bridge = KVTIAndroidCallBridge::Instance();
    if (bridge == nullptr) return;  // not on a device
    auto& s = TheState();
    try {
        // Read afresh on each Initialize, while the handler below is made once, even when no
        // activity could be read.
        s.activity = bridge->CurrentActivity();
    } catch (const std::exception& e) {
        EngineLogError(std::string("[AndroidBridge] ") + e.what());
        s.activity = {};
    }
    if (s.handler == nullptr) {
        s.handler = &AndroidCallbackProxyHandler::GetInstance(s.activity);
        s.runner = true;
    }
}

KVTAndroidObject AndroidBridge::Activity() {
    if (!TheState().activity) Initialize();
    return TheState().activity;
}

AndroidCallbackProxyHandler* AndroidBridge::Handler() {
    if (TheState().handler == nullptr) Initialize();
    return TheState().handler;
}

void AndroidBridge::ExecuteOnMainThread(Action action) {
    if (action) AndroidBridgeRunner::Enqueue(std::move(action));
}

void AndroidBridge::Reset() {
    // Clears the handler pointer before the instance behind it is destroyed.
    TheState() = State{};
    AndroidCallbackProxyHandler::ResetInstance();
    auto& q = TheQueue();
    std::lock_guard lock(q.lock);
    q.executionQueue.clear();
    q.isProcessing = false;
}

void AndroidBridge::AndroidBridgeRunner::Enqueue(Action action) {
    auto& q = TheQueue();
    std::lock_guard lock(q.lock);
    q.executionQueue.push_back(std::move(action));
    // Without a runner the action just waits; the first Enqueue after the runner exists opens the
    // pass for it too.
    if (!q.isProcessing && TheState().runner) q.isProcessing = true;
}

void AndroidBridge::AndroidBridgeRunner::DrainOnce() {
    auto& q = TheQueue();
    std::vector<Action> batch;
    {
        std::lock_guard lock(q.lock);
        if (!q.isProcessing) return;
        if (q.executionQueue.empty()) {
            // If an action run in frame 1 queues another, that one runs in frame 2, and frame 3
            // finds the queue empty and ends the pass here.
            q.isProcessing = false;
            return;
        }
        batch.assign(std::make_move_iterator(q.executionQueue.begin()),
                     std::make_move_iterator(q.executionQueue.end()));
        q.executionQueue.clear();
    }
    // The lock is free by now, so an action may itself call Enqueue, which takes the same
    // non-recursive mutex.
    for (auto& action : batch) {
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            EngineLogError(std::string("[AndroidBridge] ") + e.what());
        } catch (...) {
            EngineLogError("[AndroidBridge] an action failed");
        }
    }
}

void AndroidBridge::AndroidBridgeRunner::OnApplicationQuit() {
    auto& q = TheQueue();
    std::lock_guard lock(q.lock);
    // The pass flag stays set; the next DrainOnce finds nothing queued and clears it.
    q.executionQueue.clear();
}

bool AndroidBridge::AndroidBridgeRunner::isProcessing() {
    auto& q = TheQueue();
    std::lock_guard lock(q.lock);
    return q.isProcessing;
}

}  // namespace KVT::Platform::Android
