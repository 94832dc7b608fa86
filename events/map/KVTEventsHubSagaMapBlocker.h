#pragma once
// The barrier on an events map's blocked level with its countdown: the saga
// map blocker, which the travel maps dress in their configuration's sprite.
#include <string>

#include "events/map/KVTEventsHubSagaMapLevelNode.h"
#include "events/sagamap/KVTSagaMapBlocker.h"

namespace KVT::Events {

class KVTEventsHubSagaMapConfigData;

class KVTEventsHubSagaMapBlocker : public SagaMap::KVTSagaMapBlocker {
public:
    // The base blocker keeps its template's look.
    virtual void UpdateBlockerFromConfig(const KVTEventsHubSagaMapConfigData* /*config*/) {}
    void SetBlockedNode(const KVTEventsHubSagaMapLevelNode* node);
};

// The travel maps' blockers show the configuration's sprite, closed and open.
template <typename Config>
class KVTTravelMapBlocker : public KVTEventsHubSagaMapBlocker {
public:
    std::string closedBlockerSprite, openBlockerSprite;
    void UpdateBlockerFromConfig(const KVTEventsHubSagaMapConfigData* config) override {
        if (const auto* own = dynamic_cast<const Config*>(config))
            closedBlockerSprite = openBlockerSprite = own->blockerSprite;
    }
};

}  // namespace KVT::Events
