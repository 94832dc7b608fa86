/*
 * Moves the souvenir map's clouds to the first badge node at or after the displayed level. Showing
 * the map elements starts the lookup in the map's configuration, and the level found goes to
 * SetCloudLevel.
 */
#include "events/travel/souvenir/KVTTravelSouvenirEventSagaMapWorldSpaceController.h"

#include "events/map/KVTEventsHubSagaMapConfigData.h"

namespace KVT::Events::TravelSouvenir {

std::unique_ptr<KVTTravelSouvenirEventSagaMapWorldSpaceController>
KVTTravelSouvenirEventSagaMapWorldSpaceController::Create(
    const KVTEventsHubSagaMapDefinitions& definitions, KVTEventsHubSagaMapServices services,
    std::unique_ptr<KVTEventsHubSagaMapBackground> background) {
    if (!definitions.scroller.MakeCycle()) return nullptr;
    return std::unique_ptr<KVTTravelSouvenirEventSagaMapWorldSpaceController>(
        new KVTTravelSouvenirEventSagaMapWorldSpaceController(definitions, std::move(services),
                                                              std::move(background)));
}

void KVTTravelSouvenirEventSagaMapWorldSpaceController::ShowSagaMapElements(bool shown) {
    KVTEventsHubSagaMapWorldSpaceController::ShowSagaMapElements(shown);
    // Without a configuration there are no nodes to search, so the clouds stay where they are.
    if (shown && sagaMapConfigData()) SetCloudsAtNextNode(currentDisplayedLevel());
}

// The test amounts to level >= currentNode: with badges at 10, 20 and 30, node 10 gives 10, node
// 11 gives 20 and node 31 gives -1. The first match is the nearest only because the keys ascend.
std::int32_t KVTTravelSouvenirEventSagaMapWorldSpaceController::NextSouvenirNode(
    const KVTEventsHubSagaMapConfigData& config, std::int32_t currentNode) {
    // The special nodes are keyed by level in ascending order.
    for (const auto& [level, type] : config.specialNodeLocations)
        if (type == KVTEventsHubSagaMapNodeType::TravelSouvenirBadge && level > currentNode - 1)
            return level;
    return -1;
}

void KVTTravelSouvenirEventSagaMapWorldSpaceController::SetCloudsAtNextNode(
    std::int32_t currentNode) {
    const auto* config = sagaMapConfigData();
    if (!config) return;
    const std::int32_t next = NextSouvenirNode(*config, currentNode);
    // Without one the clouds go (a level past the map hides them).
    SetCloudLevel(next < 0 ? config->totalNumLevels : next);
}

}  // namespace KVT::Events::TravelSouvenir
