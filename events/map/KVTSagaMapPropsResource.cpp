/*
 * Reads a props definitions document on first request and hands out a pointer to the one kept
 * copy. The pointer refers into this object, so it must not outlive it.
 */
#include "events/map/KVTSagaMapPropsResource.h"

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events {

const KVTSagaMapPropsDefinitions* KVTSagaMapPropsResource::Get() const {
    if (path_.empty()) return nullptr;
    if (!tried_) {
        auto* world = Common::KVTEngineContext::World();
        // Leaves tried_ unset, unlike a failed load, so an early call does not use up the single
        // attempt.
        if (!world) return nullptr;  // tried again once a world is there
        return Get(world->GetResources());
    }
    return loaded_ ? &*loaded_ : nullptr;
}

const KVTSagaMapPropsDefinitions* KVTSagaMapPropsResource::Get(Engine::Resources& resources) const {
    if (path_.empty()) return nullptr;
    if (!tried_) {
        // Set before the load so that a failure counts as the attempt too. Later calls return the
        // first result, even when given other resources.
        tried_ = true;
        const auto text = resources.Load<Engine::TextAsset>(path_);
        if (!text)
            Common::KVTLogger::LogErrorFormat("Saga map props definitions \"{0}\" do not load.",
                                              path_);
        else
            loaded_ = KVTSagaMapPropsDefinitions::FromJson(text->Text());
    }
    return loaded_ ? &*loaded_ : nullptr;
}

}  // namespace KVT::Events
