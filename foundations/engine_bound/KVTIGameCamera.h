#pragma once
// What the screen and geometry helpers use of the game manager: the camera
// that draws the card table. The game manager registers itself.
#include "foundations/engine_bound/KVTNeighbourInstance.h"

namespace Engine {
class Camera;
}

namespace KVT::Common {

class KVTIGameCamera : public KVTNeighbourInstance<KVTIGameCamera> {
public:
    virtual ~KVTIGameCamera() = default;
    // Null while the scene has none.
    virtual const Engine::Camera* gameCamera() const = 0;
};

}  // namespace KVT::Common
