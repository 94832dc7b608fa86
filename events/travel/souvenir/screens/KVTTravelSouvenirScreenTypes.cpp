#include "events/travel/souvenir/screens/KVTTravelSouvenirScreenTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "events/map/screens/KVTEventsMapScreensTypes.h"
#include "events/travel/souvenir/KVTTravelSouvenirCardToken.h"
#include "events/travel/souvenir/KVTTravelSouvenirRewardCollectionReward.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirAirplaneView.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirEventsHubSagaMapScreenElements.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirScrapbookElements.h"

namespace KVT::Events::TravelSouvenir {

void RegisterTravelSouvenirScreenTypes(Engine::World& world) {
    auto& r = world.Registry();
    if (!r.Find("KVTEventsHubSagaMapScreenElements")) UI::RegisterEventsMapScreenTypes(world);
    r.Register<KVTTravelSouvenirEventsHubSagaMapScreenElements>(
        "KVTTravelSouvenirEventsHubSagaMapScreenElements");
    r.Register<KVTTravelSouvenirScrapbookElements>("KVTTravelSouvenirScrapbookElements");
    r.Register<KVTTravelSouvenirAirplaneView>("KVTTravelSouvenirAirplaneView");
    r.Register<KVTTravelSouvenirCardToken>("KVTTravelSouvenirCardToken");
    r.Register<KVTTravelSouvenirRewardCollectionReward>("KVTTravelSouvenirRewardCollectionReward");
}

}  // namespace KVT::Events::TravelSouvenir
