/*
 * Gathers the world's cameras and returns the first match in the order collected; a tagged camera
 * that is disabled or inactive is passed over.
 */
#include "foundations/engine_bound/extensions/CameraExtensions.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace KVT::Extensions {

Engine::Camera* FindMainCamera(Engine::World& world) {
    std::vector<Engine::Camera*> cameras;
    world.CollectComponents(cameras);
    for (Engine::Camera* camera : cameras)
        if (camera->IsActiveAndEnabled() && camera->GetObject().HasTag(MAIN_CAMERA_TAG))
            return camera;
    return nullptr;
}

}  // namespace KVT::Extensions
