#pragma once
// The card-game goals manager: the goals as every card game of the family
// has them, told when a leagues game is set aside and taken back (goals that
// run across a game hold their progress meanwhile).
#include "game/base/services/KVTIGoalsManager.h"

namespace TBX::Goals {

class TBXGoalsManager : public KVT::Common::KVTIGoalsManager {
public:
    virtual void OnLeaguesGameSuspended() = 0;
    virtual void OnLeaguesGameResumed() = 0;

protected:
    TBXGoalsManager() = default;
};

}  // namespace TBX::Goals
