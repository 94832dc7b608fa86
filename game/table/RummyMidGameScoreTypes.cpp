/*
 * Registers the popup's component types with the world under fixed names. It has to run before a
 * screen template that uses them is built, since the template finds its components by exactly
 * these strings.
 */
#include "game/table/RummyMidGameScoreTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/table/RummyMidGameScoreBox.h"
#include "game/table/RummyMidGameScoreController.h"
#include "ui/framework/outline/KVTOutlineEffect.h"

namespace Rummy::Table {

void RegisterMidGameScoreTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The boxes' avatars carry an outline for a special opponent.
    r.Register<KVT::UI::KVTOutlineEffect>("KVTOutlineEffect");
    r.Register<RummyMidGameScoreBox>("RummyMidGameScoreBox");
    r.Register<RummyMidGameScoreElement>("RummyMidGameScoreElement");
    r.Register<RummyMidGameScoreController>("RummyMidGameScoreController");
}

}  // namespace Rummy::Table
