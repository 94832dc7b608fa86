#pragma once
// The game camera the screen helpers convert through (the safe area in world
// units): the game manager's table camera. Registered as the helpers'
// instance while it lives.
#include "foundations/engine_bound/KVTIGameCamera.h"

namespace KVT::Common {

class KVTIGameManagerBase;

class KVTGameManagerCamera : public KVTIGameCamera {
public:
    explicit KVTGameManagerCamera(const KVTIGameManagerBase& manager);
    ~KVTGameManagerCamera() override;
    KVTGameManagerCamera(const KVTGameManagerCamera&) = delete;
    KVTGameManagerCamera& operator=(const KVTGameManagerCamera&) = delete;

    // The manager's camera; null while its scene has none.
    const Engine::Camera* gameCamera() const override;

private:
    const KVTIGameManagerBase& manager_;
};

}  // namespace KVT::Common
