/*
 * Writes one active state to the objects of a list of cameras, and reads the list back as a single
 * answer.
 */
#include "engine/render/CameraSwitch.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Engine {

void SetCamerasActive(std::span<Camera* const> cameras, bool active) {
    for (Camera* camera : cameras)
        if (camera) camera->GetObject().SetActive(active);
}

bool AreCamerasActive(std::span<Camera* const> cameras) {
    bool any = false;
    for (const Camera* camera : cameras) {
        if (!camera) continue;
        // A camera that is itself disabled still fails here after SetCamerasActive(true), which
        // switches only its object.
        if (!camera->IsActiveAndEnabled()) return false;
        any = true;
    }
    return any;
}

}  // namespace Engine
