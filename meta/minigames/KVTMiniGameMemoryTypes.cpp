/*
 * Registers the memory screen's three component types by name with a world's registry, plus the 2D
 * physics types if they are not there yet.
 */
#include "meta/minigames/KVTMiniGameMemoryTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "meta/minigames/KVTMiniGameMemoryReferences.h"

namespace KVT::MiniGames {

void RegisterMiniGameMemoryTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTMiniGameMemoryReferences>("KVTMiniGameMemoryReferences");
    r.Register<KVTMiniGameMemoryUIElements>("KVTMiniGameMemoryUIElements");
    r.Register<KVTMiniGameMemoryUIController>("KVTMiniGameMemoryUIController");
    // One collider's name stands for the whole physics group, which avoids registering it twice.
    if (!r.Find("BoxCollider2D")) Engine::RegisterPhysics2DTypes(world);
}

}  // namespace KVT::MiniGames
