/*
 * Registers the paginated popup controller with a world's component registry; the string is the
 * name that data must use.
 */
#include "ui/shell/widgets/rummy/RummyUIControlsTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "ui/shell/widgets/rummy/RummySimplePaginatedPopupController.h"

namespace Rummy::UI {

void RegisterRummyUiControlsTypes(Engine::World& world) {
    world.Registry().Register<RummySimplePaginatedPopupController>(
        "RummySimplePaginatedPopupController");
}

}  // namespace Rummy::UI
