/*
 * Adapts events map nodes to the shared marker in core, which holds the state and does the moving.
 * Node pointers stop here: Spot reduces each to a level number and a point, and core is handed
 * only those. For the holiday marker, SetServices has to come before Init, which already asks the
 * services for the sprite.
 */
#include "events/map/KVTEventsHubSagaMapLevelMarker.h"

#include "events/map/KVTEventsHubSagaMapServices.h"

namespace KVT::Events {

// A null node becomes an empty spot, so callers may pass none. The point is read at the time of
// the call.
std::optional<SagaMap::KVTSagaMapNodeSpot> KVTEventsHubSagaMapLevelMarker::Spot(
    const KVTEventsHubSagaMapLevelNode* node) {
    if (!node) return std::nullopt;
    return SagaMap::KVTSagaMapNodeSpot{node->levelNumber(), node->MarkerPoint()};
}

void KVTEventsHubSagaMapLevelMarker::Init() {
    // Hidden and counted as blocked until its first node grows it in.
    core.Configure(std::string());
    core.OnSegmentUpdated(std::nullopt, -1);
}

void KVTHolidayEventsSagaMapLevelMarker::Init() {
    // The base step goes first, so the theme's sprite is set on a core that is already configured.
    KVTEventsHubSagaMapLevelMarker::Init();
    UpdateLevelMarkerTheme();
}

void KVTEventsHubSagaMapLevelMarker::UpdateLevelMarkerTheme() {
    // Without services or a sprite source the marker keeps the sprite it has.
    if (!services_ || !services_->markerThemeSprite) return;
    const std::string sprite = services_->markerThemeSprite();
    // An empty name likewise leaves the current sprite in place instead of passing the empty name
    // on.
    if (!sprite.empty()) SetMarkerSprite(sprite);
}

void KVTEventsHubSagaMapLevelMarker::MoveToNode(const KVTEventsHubSagaMapLevelNode* node,
                                                std::int32_t blockerLevel,
                                                std::optional<Common::KVTBezierPath> path,
                                                float duration,
                                                SagaMap::KVTSagaMapLevelMarker::Easing easing,
                                                float delay, std::function<void()> onComplete) {
    core.MoveToNode(Spot(node), blockerLevel, std::move(path), duration, easing, delay,
                    std::move(onComplete));
}

void KVTEventsHubSagaMapLevelMarker::AppearAtNode(const KVTEventsHubSagaMapLevelNode* node,
                                                  std::int32_t blockerLevel, bool animate,
                                                  std::function<void()> onComplete) {
    core.AppearAtNode(Spot(node), blockerLevel, animate, std::move(onComplete));
}

void KVTEventsHubSagaMapLevelMarker::LeaveNode(bool animate, std::function<void()> onComplete) {
    core.LeaveNode(animate, std::move(onComplete));
}

void KVTEventsHubSagaMapLevelMarker::OnSegmentUpdated(const KVTEventsHubSagaMapLevelNode* node,
                                                      std::int32_t blockerLevel) {
    core.OnSegmentUpdated(Spot(node), blockerLevel);
}

}  // namespace KVT::Events
