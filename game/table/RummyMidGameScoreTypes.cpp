#include "game/table/RummyMidGameScoreTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/table/RummyMidGameScoreBox.h"
#include "game/table/RummyMidGameScoreController.h"

namespace Rummy::Table {

void RegisterMidGameScoreTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<RummyMidGameScoreBox>("RummyMidGameScoreBox");
    r.Register<RummyMidGameScoreElement>("RummyMidGameScoreElement");
    r.Register<RummyMidGameScoreController>("RummyMidGameScoreController");
}

}  // namespace Rummy::Table
