/*
 * Registers the shared card-game widget types with a world, then adds the Rummy toolbar.
 */
#include "ui/shell/widgets/rummy/RummyShellWidgetsTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "ui/shell/widgets/cardgame/TBXShellWidgetsTypes.h"
#include "ui/shell/widgets/toolbar/RummyToolbarController.h"

namespace Rummy::UI {

void RegisterRummyShellWidgetsTypes(Engine::World& world) {
    TBX::UI::RegisterCardGameShellWidgetsTypes(world);
    // The string is the type's key in data, so both must change together.
    world.Registry().Register<RummyToolbarController>("RummyToolbarController");
}

}  // namespace Rummy::UI
