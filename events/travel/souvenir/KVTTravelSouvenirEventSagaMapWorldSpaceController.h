#pragma once
// The souvenir event's world-space map: the events map with clouds over
// everything beyond the next souvenir node, moved on as souvenirs are won.
#include <cstdint>
#include <memory>

#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"

namespace KVT::Events::TravelSouvenir {

class KVTTravelSouvenirEventSagaMapWorldSpaceController
    : public KVTEventsHubSagaMapWorldSpaceController {
public:
    // None (logged) when the definitions cannot form a map.
    static std::unique_ptr<KVTTravelSouvenirEventSagaMapWorldSpaceController> Create(
        const KVTEventsHubSagaMapDefinitions& definitions, KVTEventsHubSagaMapServices services,
        std::unique_ptr<KVTEventsHubSagaMapBackground> background = nullptr);

    // Shown: the clouds move to the next souvenir node from the level on
    // display.
    void ShowSagaMapElements(bool shown) override;
    void SetCloudsAtNextNode(std::int32_t currentNode);
    // The first souvenir node at or after `currentNode`; -1 without one.
    static std::int32_t NextSouvenirNode(const KVTEventsHubSagaMapConfigData& config,
                                         std::int32_t currentNode);

private:
    using KVTEventsHubSagaMapWorldSpaceController::KVTEventsHubSagaMapWorldSpaceController;
};

}  // namespace KVT::Events::TravelSouvenir
