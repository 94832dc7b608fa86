#pragma once
// The travel map's badge nodes (their pictures and colours per badge status)
// and the timings of the badge-earned animation.
#include "events/travel/KVTTravelBadgeAnimationTimings.h"
#include "events/travel/KVTTravelEventBadgeStatus.h"
#include "events/travel/KVTTravelPatternBadgeNodeConfig.h"

namespace KVT::Events::Travel {

using TravelEventsSagaMapBadgeConfig = KVTTravelPatternBadgeConfig<KVTTravelEventBadgeStatus>;

class KVTTravelEventsSagaMapBadgeNodeConfig
    : public KVTTravelPatternBadgeNodeConfig<KVTTravelEventBadgeStatus>,
      public KVTTravelBadgeAnimationTimings {
public:
    KVTTravelEventsSagaMapBadgeNodeConfig() {
        spriteFallbackStatus = KVTTravelEventBadgeStatus::FirstBadge;
        pathFillFallbackStatus = KVTTravelEventBadgeStatus::FirstBadge;
    }
};

}  // namespace KVT::Events::Travel
