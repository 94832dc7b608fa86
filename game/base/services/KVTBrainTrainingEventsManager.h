#pragma once
// The brain-training events and their mini-game.
#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

class KVTBrainTrainingEventsManager : public KVTEventManagerKind<KVTBrainTrainingEventsManager> {
public:
    virtual bool IsMiniGameActive() const = 0;
    virtual void OnEventGameDealt() = 0;
};

}  // namespace KVT::Common
