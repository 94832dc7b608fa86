#pragma once
// Brings work from other threads onto the main thread. On the main thread an
// action runs at once; from any other thread it waits in a locked queue until
// the main thread drains that queue. One queue is drained by the game manager's
// update pass (DoUpdate), the other by the engine's own per-frame callback
// (EngineUpdate), which runs even while the game manager's loop does not.
// The queues are static, so actions can be queued before the manager exists;
// until then no thread counts as the main thread and every call queues.
#include <functional>

#include "foundations/core/KVTSingletonManagerBehaviour.h"

namespace KVT::Common {

class KVTThreadManager : public KVTSingletonManagerBehaviour<KVTThreadManager> {
public:
    using Action = std::function<void()>;

    // Registers the manager and records the current thread as the main thread.
    KVTThreadManager();

    // A missing action is ignored by all three.
    static void ExecuteOnMainThread(Action action);
    static void ExecuteOnNextDoUpdateRegardlessOfCurrentThread(Action action);
    static void ExecuteOnMainThreadThroughEngineUpdateLoop(Action action);

    void DoFirstUpdate() override {}
    // Drains the game-loop queue: the actions waiting when it starts and those
    // the main thread adds while it runs; other threads' later ones wait.
    void DoUpdate(KVTTimeVals timeVals) override;
    void LoadMyData(KVTIStorageReader&) override {}
    void SaveMyData(KVTIStorageWriter&) override {}

    // The engine's per-frame callback of the manager's scene object: drains the
    // engine-loop queue in the same way.
    void EngineUpdate();
};

}  // namespace KVT::Common
