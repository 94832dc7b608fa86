/*
 * Passes the blocked node's level number and position to the base blocker, or nullopt for a null
 * node.
 */
#include "events/map/KVTEventsHubSagaMapBlocker.h"

namespace KVT::Events {

void KVTEventsHubSagaMapBlocker::SetBlockedNode(const KVTEventsHubSagaMapLevelNode* node) {
    if (!node) {
        OnSegmentUpdated(std::nullopt);
        return;
    }
    OnSegmentUpdated(SagaMap::KVTSagaMapNodeSpot{node->levelNumber(), node->position});
}

const std::string& KVTEventsHubSagaMapBlocker::BlockerPicture() const {
    // Static, because the returned reference must outlive the call.
    static const std::string kTemplates;
    return theme_ ? theme_->blockerSprite : kTemplates;
}

}  // namespace KVT::Events
