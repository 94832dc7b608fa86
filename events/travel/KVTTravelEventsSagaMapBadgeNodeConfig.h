#pragma once
// The travel map's badge nodes (their pictures and colours per badge status)
// and the timings of the badge-earned animation.
#include "events/travel/KVTTravelEventBadgeStatus.h"
#include "events/travel/KVTTravelPatternBadgeNodeConfig.h"

namespace KVT::Events::Travel {

using TravelEventsSagaMapBadgeConfig = KVTTravelPatternBadgeConfig<KVTTravelEventBadgeStatus>;

class KVTTravelEventsSagaMapBadgeNodeConfig
    : public KVTTravelPatternBadgeNodeConfig<KVTTravelEventBadgeStatus> {
public:
    KVTTravelEventsSagaMapBadgeNodeConfig() {
        spriteFallbackStatus = KVTTravelEventBadgeStatus::FirstBadge;
        pathFillFallbackStatus = KVTTravelEventBadgeStatus::FirstBadge;
    }

    float dimmerFadeInDuration = 0.15f;
    float badgeFadeInDuration = 0.3f;
    float badgeAppearDuration = 0.6f;
    float holdDuration = 1.35f;
    float moveToTabDuration = 0.6f;
    float badgeFadeOutDuration = 0.3f;
    float dimmerAlpha = 0.7f;
    float appearTweenElasticity = 2.0f;
    float minimumBadgeScale = 0.05f;
};

}  // namespace KVT::Events::Travel
