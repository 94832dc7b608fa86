#pragma once
// An event whose deals carry an objective and its own winning step.
#include "game/base/services/KVTIEventManager.h"

namespace KVT::Common {

class KVTIObjectiveEventManager : public KVTIEventManager {
public:
    virtual bool ShouldShowObjectiveWinningSequence() const = 0;
    virtual float GetObjectiveWinningSequenceDelay() const = 0;
    virtual void PlayObjectiveVictorySound() = 0;
};

}  // namespace KVT::Common
