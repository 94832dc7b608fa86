#include "events/map/screens/KVTEventsMapScreensTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "events/map/screens/KVTEventsHubSagaMapKindScreens.h"

namespace KVT::Events::UI {

void RegisterEventsMapScreenTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTEventsHubSagaMapScreenElements>("KVTEventsHubSagaMapScreenElements");
    r.Register<KVTEventsHubSagaMapScreenController>("KVTEventsHubSagaMapScreenController");
    r.Register<KVTHolidayEventsHubSagaMapScreenController>(
        "KVTHolidayEventsHubSagaMapScreenController");
    r.Register<KVTTravelEventsHubSagaMapScreenController>(
        "KVTTravelEventsHubSagaMapScreenController");
    r.Register<KVTTravelSouvenirEventsHubSagaMapScreenController>(
        "KVTTravelSouvenirEventsHubSagaMapScreenController");
}

}  // namespace KVT::Events::UI
