/*
 * Enters the page's three component types in the given world's registry, each under a string equal
 * to its class name; renaming a class leaves its string as it was.
 */
#include "meta/avatars/RummyMetaAvatarsTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/avatars/RummyWorldCupAvatarPickerController.h"

namespace Rummy::Avatars {

void RegisterRummyMetaAvatarsTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<RummyWorldCupAvatarItem>("RummyWorldCupAvatarItem");
    r.Register<RummyWorldCupAvatarPickerElement>("RummyWorldCupAvatarPickerElement");
    r.Register<RummyWorldCupAvatarPickerController>("RummyWorldCupAvatarPickerController");
}

}  // namespace Rummy::Avatars
