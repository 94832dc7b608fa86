#include "ui/shell/screens/KVTShellScreensTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "ui/shell/screens/KVTGoalsController.h"
#include "ui/shell/screens/KVTLevelUpController.h"

namespace KVT::UI {

void RegisterShellScreensTypes(Engine::World& world) {
    auto& registry = world.Registry();
    registry.Register<KVTLevelUpElements>("KVTLevelUpElements");
    registry.Register<KVTLevelUpController>("KVTLevelUpController");
    registry.Register<KVTGoalsElements>("KVTGoalsElements");
    registry.Register<KVTGoalsController>("KVTGoalsController");
}

}  // namespace KVT::UI
