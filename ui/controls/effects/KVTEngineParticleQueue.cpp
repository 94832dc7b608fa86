/*
 * Pools clones of one source particle effect. Fetch activates a copy and hooks its end callback to
 * Release, so a finished effect goes back to the pool on its own, where it is deactivated and
 * unhooked. The pool needs the hooks that OnEnable gives it before the first fetch, which is why
 * the constructor calls it.
 */
#include "ui/controls/effects/KVTEngineParticleQueue.h"

#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Effects {

KVTEngineParticleQueue::KVTEngineParticleQueue(Engine::Handle<KVTEngineParticles> source,
                                               Engine::Handle<Engine::Object> poolParent)
    : sourceParticles(source), poolParentTransform(poolParent) {
    OnEnable();
}

KVTEngineParticleQueue::~KVTEngineParticleQueue() {
    // Cleared while the members are still alive, because the pool's hooks use this queue.
    particlePool.Clear();
}

void KVTEngineParticleQueue::OnEnable() {
    // Calling this again drops the pooled copies, so any prewarming has to be repeated.
    particlePool.Clear();
    particlePool.Init([this] { return CreateParticles(); }, &DestroyParticles,
                      [this](Item& item) { PrepareParticles(item); }, &ReturnParticles);
}

KVTEngineParticleQueue::Item KVTEngineParticleQueue::CreateParticles() {
    KVTEngineParticles* source = sourceParticles.Get();
    if (!source) {
        Common::KVTLogger::LogError("KVTEngineParticleQueue: the source effect is missing");
        return {};
    }
    Engine::Object& copy =
        source->GetObject().GetWorld().Clone(source->GetObject(), poolParentTransform.Get());
    return Item{copy.Find<KVTEngineParticles>()};
}

void KVTEngineParticleQueue::DestroyParticles(Item& item) {
    if (KVTEngineParticles* p = item.Get()) Engine::Destroy(p->GetObject());
}

void KVTEngineParticleQueue::PrepareParticles(Item& item) {
    KVTEngineParticles* p = item.Get();
    if (!p) return;
    p->GetObject().SetActive(true);
    // Set on every fetch because ReturnParticles clears it.
    p->SetOnParticlesEndedCallback(alive.Guard([this, item] { Release(item.Get()); }));
}

void KVTEngineParticleQueue::ReturnParticles(Item& item) {
    KVTEngineParticles* p = item.Get();
    if (!p) return;
    p->GetObject().SetActive(false);
    p->SetOnParticlesEndedCallback({});
}

void KVTEngineParticleQueue::SetTransformParent(Engine::Object* parent) {
    poolParentTransform = parent;
    particlePool.PerformOnEach([parent](Item& item) {
        if (KVTEngineParticles* p = item.Get()) p->GetObject().SetParent(parent);
    });
}

void KVTEngineParticleQueue::InitializeCacheAndPrewarm(int numSystemsToCache,
                                                       Engine::Object* parent) {
    // The parent comes first because CreateParticles clones under it.
    SetTransformParent(parent);
    // Only tops up: with 2 pooled and 5 asked for, three copies are made; with 5 pooled, none.
    while (particlePool.Count() < numSystemsToCache) {
        Item item = CreateParticles();
        if (!item) return;  // no source: logged, nothing to cache
        item->PrewarmParticles();
        particlePool.Return(item);
    }
}

// Can be null: with the source effect gone, CreateParticles yields an empty item.
KVTEngineParticles* KVTEngineParticleQueue::Fetch() {
    return particlePool.Fetch().Get();
}

void KVTEngineParticleQueue::Release(KVTEngineParticles* particles) {
    particlePool.Return(Item{particles});
}

}  // namespace KVT::Effects
