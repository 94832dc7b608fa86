#pragma once
// An event kind whose deals carry an objective, with its own sounds and its
// own winning step. Callers find the kind through the hub's owner of the
// current deal and use it only when its feature is enabled.
#include "game/base/services/KVTIEventManager.h"

namespace KVT::Common {

// Virtual: a kind built on the events framework already is an event manager.
class KVTIObjectiveEventManager : public virtual KVTIEventManager {
public:
    virtual void PlayObjectiveHeaderIntroInAudio() = 0;
    virtual void PlayObjectiveHeaderIntroUpAudio() = 0;
    virtual void PlayObjectiveVictorySound() = 0;
    virtual bool ShouldShowObjectiveWinningSequence() const = 0;
    virtual float GetObjectiveWinningSequenceDelay() const = 0;
};

}  // namespace KVT::Common
