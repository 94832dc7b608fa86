#pragma once
// The timed events' objectives as the card game's goals manager drives them:
// the dynamic-event collection registers here when it exists.
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Goals {
class KVTIGoalGameLogic;
}

namespace TBX::Goals {

class TBXIGoalEventObjectives : public KVT::Common::KVTSingletonBehaviour<TBXIGoalEventObjectives> {
public:
    virtual void EvaluateObjectives(const KVT::Goals::KVTIGoalGameLogic* logic) = 0;
    virtual void MoveRecorded(const KVT::Goals::KVTIGoalGameLogic* logic) = 0;
    virtual void MovePerformed(const KVT::Goals::KVTIGoalGameLogic* logic) = 0;
    virtual void GameDealt() = 0;
    virtual void GameWon(const KVT::Goals::KVTIGoalGameLogic* logic) = 0;
    virtual void GameLost(const KVT::Goals::KVTIGoalGameLogic* logic) = 0;
    // A round won in a game that goes on.
    virtual void ProcessGameWonOnAllEvents(const KVT::Goals::KVTIGoalGameLogic* logic) = 0;

protected:
    TBXIGoalEventObjectives() = default;
};

}  // namespace TBX::Goals
