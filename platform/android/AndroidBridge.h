#pragma once
// The Google Play services side of the Android bridge: the current activity,
// the keeper of listener proxies, and a queue that brings the Android side's
// answers to the main thread, drained once a frame (the app calls
// AndroidBridgeRunner::DrainOnce from its frame, standing for the persistent
// "AndroidNativeBridge" object). Outside a device (no call bridge installed)
// nothing is read or made.
#include <deque>
#include <functional>
#include <mutex>

#include "platform/android/KVTIAndroidCallBridge.h"

namespace KVT::Platform::Android {

class AndroidCallbackProxyHandler;

class AndroidBridge {
public:
    using Action = std::function<void()>;

    // Each runs Initialize first when its field is empty.
    static KVTAndroidObject Activity();
    static AndroidCallbackProxyHandler* Handler();
    static void Initialize();
    // Queues the action for the next draining pass; a null one is ignored.
    static void ExecuteOnMainThread(Action action);
    // Forgets the activity, the handler and the runner (tests).
    static void Reset();

    class AndroidBridgeRunner {
    public:
        // From any thread: queues the action and starts a pass when none runs.
        static void Enqueue(Action action);
        // One frame's step of the pass (main thread): the actions queued when
        // it starts run in order, outside the lock, each guarded; one queued
        // meanwhile waits for the next frame. An empty queue ends the pass.
        static void DrainOnce();
        // The app quits: the queue is dropped.
        static void OnApplicationQuit();
        static bool isProcessing();
    };
};

}  // namespace KVT::Platform::Android
