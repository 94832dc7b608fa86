#pragma once
// What hints ask of an event manager whose deals carry an objective: the goal
// of the objective of the deal in play, and the moves that serve it. The
// weekly-events and holiday-events managers implement it next to their own
// manager interface.
#include <optional>
#include <vector>

#include "game/base/data/KVTMoveData.h"

namespace KVT::Hints {

class KVTIHintHost;

class KVTIObjectiveGoalHints {
public:
    virtual ~KVTIObjectiveGoalHints() = default;
    // The moves among `usefulMoves` (or others) that serve the objective, or none.
    virtual std::optional<std::vector<Common::KVTMoveData>> GetUsefulObjectiveMoves(
        KVTIHintHost& gameLogic, const std::vector<Common::KVTMoveData>& usefulMoves) = 0;
};

class KVTIDealObjectiveHolder {
public:
    virtual ~KVTIDealObjectiveHolder() = default;
    // The goal behind the current deal objective, or none.
    virtual KVTIObjectiveGoalHints* currentDealObjectiveGoal() const = 0;
};

}  // namespace KVT::Hints
