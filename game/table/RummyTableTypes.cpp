/*
 * Enters the HUD's component types into one world's registry, each under a string equal to its
 * class name. The sort, undo, go-out and draw counter controls go in as pairs of controller and
 * element.
 */
#include "game/table/RummyTableTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/table/RummyCardActionButtonView.h"
#include "game/table/RummyDrawCounterController.h"
#include "game/table/RummyGoOutButtonController.h"
#include "game/table/RummyHUDAvatarView.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "game/table/RummyHUDPlayerScoreView.h"
#include "game/table/RummySortPanelController.h"
#include "game/table/RummyUndoPanelController.h"

namespace Rummy::Table {

// The entries go to the registry of the world passed in, so another world needs its own call, made
// before documents naming these types are built there. The strings are the lookup keys: when a
// class is renamed, its string must still match the documents.
void RegisterTableTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<RummyHUDExpandableContainer>("RummyHUDExpandableContainer");
    r.Register<RummyHUDAvatarView>("RummyHUDAvatarView");
    r.Register<RummyHUDPlayerScoreView>("RummyHUDPlayerScoreView");
    r.Register<RummySortPanelController>("RummySortPanelController");
    r.Register<RummySortPanelElement>("RummySortPanelElement");
    r.Register<RummyUndoPanelController>("RummyUndoPanelController");
    r.Register<RummyUndoPanelElement>("RummyUndoPanelElement");
    r.Register<RummyGoOutButtonController>("RummyGoOutButtonController");
    r.Register<RummyGoOutButtonElement>("RummyGoOutButtonElement");
    r.Register<RummyDrawCounterController>("RummyDrawCounterController");
    r.Register<RummyDrawCounterElement>("RummyDrawCounterElement");
    r.Register<RummyCardActionButtonView>("RummyCardActionButtonView");
}

}  // namespace Rummy::Table
