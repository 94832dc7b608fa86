#pragma once
// A view that lives under the background canvas, below every screen (the
// in-game events buttons): whoever places it hands it that canvas.
namespace Engine {
class Object;
}

namespace KVT::UI {

class KVTIUIBackground {
public:
    virtual ~KVTIUIBackground() = default;
    virtual void SetUIBackgroundCanvasParent(Engine::Object& canvas) = 0;
};

}  // namespace KVT::UI
