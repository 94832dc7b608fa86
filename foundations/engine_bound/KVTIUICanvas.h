#pragma once
// What the screen helpers use of the UI manager's main canvas: its size in
// canvas units and the screen pixels per canvas unit, each for the current
// orientation, and the canvas itself. The UI manager registers itself; with
// none registered the helpers take canvas units to be screen pixels.
#include "engine/math/Vector2.h"
#include "foundations/engine_bound/KVTNeighbourInstance.h"

namespace Engine::UI {
class Canvas;
}

namespace KVT::Common {

class KVTIUICanvas : public KVTNeighbourInstance<KVTIUICanvas> {
public:
    virtual ~KVTIUICanvas() = default;
    virtual Engine::Vector2 GetCanvasSize() const = 0;
    // Screen pixels per canvas unit, separately for x and y.
    virtual Engine::Vector2 GetCanvasScaleFactor() const = 0;
    // The main canvas: its root rectangle (the UI root) spans the canvas and
    // its camera is the UI camera. Null while there is none.
    virtual const Engine::UI::Canvas* rootCanvas() const { return nullptr; }
};

}  // namespace KVT::Common
