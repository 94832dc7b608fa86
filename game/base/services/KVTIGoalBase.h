#pragma once
// A goal as the managers that drive goals see it: told of the game's events,
// it updates its own progress. The goals feature supplies the goals.
#include <cstdint>

namespace KVT::Common {

class KVTIGameLogicBase;

class KVTIGoalBase {
public:
    virtual ~KVTIGoalBase() = default;
    virtual void ProcessGameWon(KVTIGameLogicBase& logic) = 0;
    // The state of the game in progress, after a move or not.
    virtual void ProcessCurrentGameState(KVTIGameLogicBase& logic, bool notTriggeredByMove) = 0;
    virtual void ProcessGameDealt() = 0;
    virtual void ProcessGameLost(KVTIGameLogicBase& logic, bool replayingSameDeal) = 0;

    std::int32_t goalID = 0;
    // Evaluated after performed moves only, not after recorded ones.
    bool onlyEvaluatePostMovePerformed = false;
};

}  // namespace KVT::Common
