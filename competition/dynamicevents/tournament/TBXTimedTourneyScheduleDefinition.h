#pragma once
// The daily tournament's schedule: one tournament definition, a daily reset
// hour and a reset period.
#include "competition/dynamicevents/TBXDynamicEventScheduleDefinitionDaily.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyEventDefinition.h"

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyScheduleDefinition
    : public TBXDynamicEventScheduleDefinitionDaily<TBXTimedTourneyEventDefinition> {};

}  // namespace TBX::DynamicEvent::TimedTourney
