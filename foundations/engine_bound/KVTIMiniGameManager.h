#pragma once
// What touch input, the game logic and the UI's canvas scaling ask of the
// mini-game host. Its manager implements the interface and registers as its
// instance; without it there is no mini-game.
#include "engine/math/Vector3.h"
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTIMiniGameManager : public KVTSingletonBehaviour<KVTIMiniGameManager> {
public:
    virtual bool IsMiniGameActive() const = 0;
    // Touches on the table, at their world point, while a mini-game may use them.
    virtual void OnTouchStarted(Engine::Vector3 worldPoint) = 0;
    virtual void OnTouchEnded(Engine::Vector3 worldPoint) = 0;
    // After the UI's canvas scalers were updated; the host's own canvases
    // have nothing to follow here.
    virtual void UpdateCanvasScalers() {}

protected:
    KVTIMiniGameManager() = default;
};

}  // namespace KVT::Common
