#pragma once
// The brain-training event kind as the game logic, the results screen and
// analytics see it: its event deals, the mini game's state and the count of
// dealt event games. The brain-training events manager implements it and
// registers as its instance; without one every caller's presence test
// answers "absent".
#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

class KVTIBrainTrainingEventsManager : public KVTEventManagerKind<KVTIBrainTrainingEventsManager> {
public:
    // The kind's mini game is the one being played.
    virtual bool IsMiniGameActive() const = 0;
    // An event deal was dealt (spaces the play-mini-game toast).
    virtual void OnEventGameDealt() = 0;
    // The screen changed size: the kind's flights end and its event page
    // follows the new layout.
    virtual void HandleScreenSizeChanged() = 0;

protected:
    KVTIBrainTrainingEventsManager() = default;
};

}  // namespace KVT::Common
