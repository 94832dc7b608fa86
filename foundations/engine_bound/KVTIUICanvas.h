#pragma once
// What the screen helpers use of the UI manager's main canvas: its size in
// canvas units and the screen pixels per canvas unit, each for the current
// orientation. The UI manager registers itself; with none registered the
// helpers take canvas units to be screen pixels.
#include "engine/math/Vector2.h"
#include "foundations/engine_bound/KVTNeighbourInstance.h"

namespace KVT::Common {

class KVTIUICanvas : public KVTNeighbourInstance<KVTIUICanvas> {
public:
    virtual ~KVTIUICanvas() = default;
    virtual Engine::Vector2 GetCanvasSize() const = 0;
    // Screen pixels per canvas unit, separately for x and y.
    virtual Engine::Vector2 GetCanvasScaleFactor() const = 0;
};

}  // namespace KVT::Common
