/*
 * Ties the component classes of the map screen, the badges screen and the playfield button, an
 * elements type and a controller for each, to the strings that stand for them in the world's
 * registry.
 */
#include "events/sagamap/KVTSagaMapTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "events/sagamap/KVTSagaMapScreenController.h"
#include "events/sagamap/KVTWeeklyEventsBadgesScreenController.h"
#include "events/sagamap/KVTWeeklyEventsPlayfieldButtonController.h"

namespace KVT::SagaMap {

void RegisterSagaMapTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The name is a literal apart from the class, so renaming the class leaves the registered name
    // alone.
    r.Register<KVTSagaMapScreenElements>("KVTSagaMapScreenElements");
    r.Register<KVTSagaMapScreenController>("KVTSagaMapScreenController");
    r.Register<KVTWeeklyEventsBadgesScreenElements>("KVTWeeklyEventsBadgesScreenElements");
    r.Register<KVTWeeklyEventsBadgesScreenController>("KVTWeeklyEventsBadgesScreenController");
    r.Register<KVTWeeklyEventsPlayfieldButtonElements>("KVTWeeklyEventsPlayfieldButtonElements");
    r.Register<KVTWeeklyEventsPlayfieldButtonController>(
        "KVTWeeklyEventsPlayfieldButtonController");
}

}  // namespace KVT::SagaMap
