#pragma once
// Objective goals grouped for authoring: a data asset of groups, each a
// list of goals. Plain data: no weekly event reads it.
#include <memory>
#include <vector>

#include "meta/goals/KVTGoal.h"

namespace KVT::Events {

struct KVTWeeklyEventsObjectiveGroup {
    std::vector<std::shared_ptr<Goals::KVTGoal>> objectives;
};

struct KVTWeeklyEventsObjectiveGroups {
    std::vector<KVTWeeklyEventsObjectiveGroup> objectiveGroups;
};

}  // namespace KVT::Events
