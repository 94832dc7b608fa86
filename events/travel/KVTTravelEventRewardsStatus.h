#pragma once
// The badges earned in one travel event, whether the reward collection has
// yet to show the last one, and when it was earned.
#include "events/travel/KVTTravelEventBadgeStatus.h"
#include "events/travel/KVTTravelPatternRewardsStatus.h"

namespace KVT::Events::Travel {

class KVTTravelEventRewardsStatus
    : public KVTTravelPatternRewardsStatus<KVTTravelEventBadgeStatus,
                                           KVTTravelEventBadgeStatus::ThirdBadge> {};

}  // namespace KVT::Events::Travel
