#include "game/base/services/standins/KVTUIStandInTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "game/base/services/standins/KVTUIImage.h"
#include "game/base/services/standins/KVTWorldText.h"

namespace KVT::UI {

void RegisterUIStandInTypes(Engine::World& world) {
    world.Registry().Register<KVTUIImage>("KVTUIImage");
    world.Registry().Register<KVTWorldText>("KVTWorldText");
    // World-space buttons are hit through the engine's box collider.
    Engine::RegisterPhysics2DTypes(world);
}

}  // namespace KVT::UI
