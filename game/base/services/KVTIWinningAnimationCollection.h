#pragma once
// The collection of card winning animations the player has seen, saved with
// the game logic's data; the results layer supplies it.
#include "foundations/core/KVTISaveable.h"
#include "game/base/services/KVTILogicCloudData.h"

namespace KVT::Common {

class KVTIWinningAnimationCollection : public KVTISaveable, public KVTILogicCloudData {
public:
    // Takes the list of every winning animation and pack.
    virtual void Initialize() = 0;
};

}  // namespace KVT::Common
