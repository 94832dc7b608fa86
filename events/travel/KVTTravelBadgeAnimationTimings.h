#pragma once
// The travel pattern's badge-earned animation timings: the events
// framework's, which the weekly kind's badge nodes use too.
#include "events/framework/KVTEventBadgeAnimationTimings.h"

namespace KVT::Events::Travel {

using KVTTravelBadgeAnimationTimings = KVTEventBadgeAnimationTimings;

}  // namespace KVT::Events::Travel
