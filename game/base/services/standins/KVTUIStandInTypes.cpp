#include "game/base/services/standins/KVTUIStandInTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/base/services/standins/KVTBoxCollider2D.h"
#include "game/base/services/standins/KVTEventTrigger.h"
#include "game/base/services/standins/KVTUIImage.h"
#include "game/base/services/standins/KVTWorldText.h"

namespace KVT::UI {

void RegisterUIStandInTypes(Engine::World& world) {
    world.Registry().Register<KVTUIImage>("KVTUIImage");
    world.Registry().Register<KVTWorldText>("KVTWorldText");
    world.Registry().Register<KVTBoxCollider2D>("KVTBoxCollider2D");
    world.Registry().Register<KVTEventTrigger>("KVTEventTrigger");
}

}  // namespace KVT::UI
