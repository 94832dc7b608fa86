#include "game/results/RummyResultsTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/results/RummyRoundResultsController.h"

namespace Rummy::Results {

void RegisterResultsTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<RummyScoreBox>("RummyScoreBox");
    r.Register<RummyRoundResultsElement>("RummyRoundResultsElement");
    r.Register<RummyRoundResultsController>("RummyRoundResultsController");
}

}  // namespace Rummy::Results
