#pragma once
// A pool of copies of one particle effect. A fetched copy is active and goes
// back to the pool by itself on the first frame its particles have all
// ended; a copy waiting in the pool is inactive. A copy that was destroyed
// while it waited counts as missing and is replaced by a new one. A copy out
// in the scene when its queue goes keeps playing and returns nowhere.
#include <cstddef>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "foundations/containers/KVTPool.h"
#include "foundations/core/KVTAliveToken.h"
#include "ui/controls/effects/KVTEngineParticles.h"

namespace KVT::Effects {

class KVTEngineParticleQueue {
public:
    // A pooled copy; one whose object is gone counts as "no value" for the
    // pool, which then makes a new one.
    struct Item {
        Engine::Handle<KVTEngineParticles> handle;
        KVTEngineParticles* Get() const { return handle.Get(); }
        explicit operator bool() const { return handle.IsAlive(); }
        KVTEngineParticles* operator->() const { return handle.operator->(); }
        bool operator==(std::nullptr_t) const { return !handle.IsAlive(); }
    };

    KVTEngineParticleQueue(Engine::Handle<KVTEngineParticles> source,
                           Engine::Handle<Engine::Object> poolParent);
    ~KVTEngineParticleQueue();
    KVTEngineParticleQueue(const KVTEngineParticleQueue&) = delete;
    KVTEngineParticleQueue& operator=(const KVTEngineParticleQueue&) = delete;

    // Empties an existing pool (destroying its copies) and starts a new one.
    void OnEnable();
    void InitializeCacheAndPrewarm(int numSystemsToCache, Engine::Object* parent);
    void SetTransformParent(Engine::Object* parent);
    // The copy released last, or a new one; active, and returning by itself.
    KVTEngineParticles* Fetch();
    void Release(KVTEngineParticles* particles);
    int PooledCount() const { return particlePool.Count(); }

    Engine::Handle<KVTEngineParticles> sourceParticles;
    Engine::Handle<Engine::Object> poolParentTransform;

private:
    Item CreateParticles();
    static void DestroyParticles(Item& item);
    void PrepareParticles(Item& item);
    static void ReturnParticles(Item& item);

    Common::KVTPool<Item> particlePool;
    // Guards the return of fetched copies, whose burst may end after the
    // queue is gone.
    Common::KVTAliveToken alive;
};

}  // namespace KVT::Effects
