/*
 * Adds the level-up elements and controller to the given world's component registry, each under a
 * text name equal to its class name.
 */
#include "meta/progression/KVTProgressionScreensTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/progression/KVTLevelUpController.h"

namespace KVT::Progression {

void RegisterProgressionScreensTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTLevelUpElements>("KVTLevelUpElements");
    r.Register<KVTLevelUpController>("KVTLevelUpController");
}

}  // namespace KVT::Progression
