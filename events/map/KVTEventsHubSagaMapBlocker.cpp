#include "events/map/KVTEventsHubSagaMapBlocker.h"

namespace KVT::Events {

void KVTEventsHubSagaMapBlocker::SetBlockedNode(const KVTEventsHubSagaMapLevelNode* node) {
    if (!node) {
        OnSegmentUpdated(std::nullopt);
        return;
    }
    OnSegmentUpdated(SagaMap::KVTSagaMapNodeSpot{node->levelNumber(), node->position});
}

}  // namespace KVT::Events
