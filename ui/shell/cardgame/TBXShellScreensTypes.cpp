#include "ui/shell/cardgame/TBXShellScreensTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "ui/shell/cardgame/TBXGoalsScreenController.h"
#include "ui/shell/screens/KVTShellScreensTypes.h"

namespace TBX::UI {

void RegisterCardGameShellScreensTypes(Engine::World& world) {
    KVT::UI::RegisterShellScreensTypes(world);
    world.Registry().Register<TBXGoalsScreenController>("TBXGoalsScreenController");
}

}  // namespace TBX::UI
