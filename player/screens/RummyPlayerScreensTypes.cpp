/*
 * Enters the player screens' component types in a world's registry, each under a string name, with
 * the shared screens' types going in first.
 */
#include "player/screens/RummyPlayerScreensTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "player/screens/RummyAvatarPickerController.h"
#include "player/screens/RummyWorldCupViews.h"
#include "player/screens/TBXPlayerScreensTypes.h"

namespace Rummy::Avatars {

void RegisterRummyPlayerScreensTypes(Engine::World& world) {
    TBX::Profile::RegisterPlayerScreensTypes(world);
    auto& r = world.Registry();
    // The strings are separate from the C++ names, so renaming a class does not change the name it
    // is registered under.
    r.Register<RummyAvatarPickerElement>("RummyAvatarPickerElement");
    r.Register<RummyAvatarPickerController>("RummyAvatarPickerController");
    r.Register<RummyWorldCupAvatarView>("RummyWorldCupAvatarView");
    r.Register<RummyWorldCupVSView>("RummyWorldCupVSView");
    r.Register<RummyWorldCupVictoryView>("RummyWorldCupVictoryView");
}

}  // namespace Rummy::Avatars
