/*
 * Ties three souvenir screen components to the string names by which the world's registry finds
 * them, adding the general map screen types first when they are absent.
 */
#include "events/travel/souvenir/screens/KVTTravelSouvenirScreenTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "events/map/screens/KVTEventsMapScreensTypes.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirAirplaneView.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirEventsHubSagaMapScreenElements.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirScrapbookElements.h"

namespace KVT::Events::TravelSouvenir {

void RegisterTravelSouvenirScreenTypes(Engine::World& world) {
    auto& r = world.Registry();
    // One name stands for the whole map set here, so a world that already has it does not get the
    // set registered twice.
    if (!r.Find("KVTEventsHubSagaMapScreenElements")) UI::RegisterEventsMapScreenTypes(world);
    r.Register<KVTTravelSouvenirEventsHubSagaMapScreenElements>(
        "KVTTravelSouvenirEventsHubSagaMapScreenElements");
    r.Register<KVTTravelSouvenirScrapbookElements>("KVTTravelSouvenirScrapbookElements");
    r.Register<KVTTravelSouvenirAirplaneView>("KVTTravelSouvenirAirplaneView");
}

}  // namespace KVT::Events::TravelSouvenir
