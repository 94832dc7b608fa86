/*
 * Registers the paginated popup controller with a world's component registry; screen templates
 * must spell its name exactly as given here.
 */
#include "ui/controls/RummyUIControlsTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "ui/controls/popups/RummySimplePaginatedPopupController.h"

namespace Rummy::UI {

void RegisterRummyUiControlsTypes(Engine::World& world) {
    world.Registry().Register<RummySimplePaginatedPopupController>(
        "RummySimplePaginatedPopupController");
}

}  // namespace Rummy::UI
