#pragma once
// The blockers of the travel and souvenir maps.
#include "events/map/KVTEventsHubSagaMapBlocker.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"

namespace KVT::Events {

class KVTTravelEventsSagaMapBlocker : public KVTTravelMapBlocker<KVTTravelEventsSagaMapConfigData> {
};
class KVTTravelSouvenirEventsSagaMapBlocker
    : public KVTTravelMapBlocker<KVTTravelSouvenirEventsSagaMapConfigData> {};

}  // namespace KVT::Events
