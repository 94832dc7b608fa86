/*
 * Reads the world's clock while the engine context has one, otherwise the counter that Advance
 * moves.
 */
#include "content/assets/KVTUnscaledTime.h"

#include "engine/core/World.h"
#include "foundations/engine_bound/KVTEngineContext.h"

namespace KVT::Assets {

double KVTUnscaledTime::Now() {
    if (const Engine::World* world = Common::KVTEngineContext::World())
        return world->Clock().TimeSinceStart();
    return now_;
}

}  // namespace KVT::Assets
