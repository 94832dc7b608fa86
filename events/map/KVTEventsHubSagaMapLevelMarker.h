#pragma once
// The token on the player's current level of an events map. It behaves as
// the saga map marker does (follows its node, shrinks away on the blocked
// level, travels along the path); each kind adds where its sprite comes
// from.
#include <cstdint>
#include <functional>
#include <optional>

#include "events/map/KVTEventsHubSagaMapLevelNode.h"
#include "events/sagamap/KVTSagaMapLevelMarker.h"

namespace KVT::Events {

struct KVTEventsHubSagaMapServices;

class KVTEventsHubSagaMapLevelMarker {
public:
    virtual ~KVTEventsHubSagaMapLevelMarker() = default;

    void SetServices(const KVTEventsHubSagaMapServices* services) { services_ = services; }
    virtual void Init();
    // The active event's marker sprite; nothing without an active event.
    virtual void UpdateLevelMarkerTheme();
    virtual void MoveToNode(const KVTEventsHubSagaMapLevelNode* node, std::int32_t blockerLevel,
                            std::optional<Common::KVTBezierPath> path, float duration,
                            SagaMap::KVTSagaMapLevelMarker::Easing easing, float delay,
                            std::function<void()> onComplete);
    virtual void AppearAtNode(const KVTEventsHubSagaMapLevelNode* node, std::int32_t blockerLevel,
                              bool animate, std::function<void()> onComplete);
    virtual void LeaveNode(bool animate, std::function<void()> onComplete);
    virtual void OnSegmentUpdated(const KVTEventsHubSagaMapLevelNode* node,
                                  std::int32_t blockerLevel);
    void SetMarkerSprite(const std::string& sprite) { core.SetSprite(sprite); }
    void Update(float seconds) { core.Update(seconds); }

    // The shared marker behaviour with its fields: scaleTime, easingOut,
    // easingIn, additionalPathTime, isBlocked, animationInProgress and the
    // path offsets of a move.
    SagaMap::KVTSagaMapLevelMarker core;

protected:
    static std::optional<SagaMap::KVTSagaMapNodeSpot> Spot(
        const KVTEventsHubSagaMapLevelNode* node);
    const KVTEventsHubSagaMapServices* services_ = nullptr;
};

// The holiday marker takes its theme as soon as it is made.
class KVTHolidayEventsSagaMapLevelMarker : public KVTEventsHubSagaMapLevelMarker {
public:
    void Init() override;
};
class KVTTravelEventsSagaMapLevelMarker : public KVTEventsHubSagaMapLevelMarker {};
class KVTTravelSouvenirEventsSagaMapLevelMarker : public KVTEventsHubSagaMapLevelMarker {};

}  // namespace KVT::Events
