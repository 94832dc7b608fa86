#pragma once
// The crown race's schedule: one race definition in one weekly window.
#include "competition/dynamicevents/TBXDynamicEventScheduleDefinitionSingularDay.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEventDefinition.h"

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionScheduleDefinition
    : public TBXDynamicEventScheduleDefinitionSingularDay<TBXPodiumCompetitionEventDefinition> {};

}  // namespace TBX::DynamicEvent::PodiumCompetition
