/*
 * Enters the scroll list and its cell in the registry the given world returns, each under a string
 * that repeats its class name.
 */
#include "meta/progression/titles/KVTProgressionTitlesTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/progression/titles/KVTTitleScrollList.h"

namespace KVT::Progression {

void RegisterProgressionTitlesTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTTitleScrollListCell>("KVTTitleScrollListCell");
    r.Register<KVTTitleScrollList>("KVTTitleScrollList");
}

}  // namespace KVT::Progression
