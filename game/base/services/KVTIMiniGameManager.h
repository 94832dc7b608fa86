#pragma once
// What touch input and the game logic ask of the mini-game host. Its manager
// implements the interface and registers as its instance; without it there
// is no mini-game.
#include "engine/math/Vector3.h"
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTIMiniGameManager : public KVTSingletonBehaviour<KVTIMiniGameManager> {
public:
    virtual bool IsMiniGameActive() const = 0;
    // Touches on the table, at their world point, while a mini-game may use them.
    virtual void OnTouchStarted(Engine::Vector3 worldPoint) = 0;
    virtual void OnTouchEnded(Engine::Vector3 worldPoint) = 0;

protected:
    KVTIMiniGameManager() = default;
};

}  // namespace KVT::Common
