/*
 * Passes camera requests on to the game manager, and on destruction clears the shared instance
 * only if a later object has not replaced it.
 */
#include "game/base/services/KVTGameManagerCamera.h"

#include "game/base/services/KVTIGameManagerBase.h"

namespace KVT::Common {

KVTGameManagerCamera::KVTGameManagerCamera(const KVTIGameManagerBase& manager) : manager_(manager) {
    SetInstance(this);
}

KVTGameManagerCamera::~KVTGameManagerCamera() {
    if (Instance() == this) SetInstance(nullptr);
}

const Engine::Camera* KVTGameManagerCamera::gameCamera() const {
    return manager_.gameCamera();
}

}  // namespace KVT::Common
