#pragma once
// The fixed, ordered goals a new player receives before goals are drawn:
// one list per difficulty and one for the extra slot.
#include <cstdint>
#include <memory>
#include <vector>

#include "meta/goals/KVTGoal.h"

namespace KVT::Goals {

struct KVTStarterGoalLibrary {
    std::vector<std::shared_ptr<KVTGoal>> easyGoals;
    std::vector<std::shared_ptr<KVTGoal>> mediumGoals;
    std::vector<std::shared_ptr<KVTGoal>> hardGoals;
    std::vector<std::shared_ptr<KVTGoal>> extraGoals;

    // The easy list's length, the count of each difficulty list.
    std::int32_t numGoalsPerDifficulty() const {
        return static_cast<std::int32_t>(easyGoals.size());
    }
    bool CheckStarterExtraGoalAvailable() const { return !extraGoals.empty(); }
};

}  // namespace KVT::Goals
