#pragma once
// Cameras switched on and off as a group through their objects, as screens
// that take the view from one set of cameras to another do: a camera whose
// object is inactive draws nothing until it is switched back on. Missing
// cameras in a list are skipped.
#include <span>

namespace Engine {

class Camera;

void SetCamerasActive(std::span<Camera* const> cameras, bool active);
// True when the list holds at least one camera and every one it holds draws
// (its object active in the hierarchy and the camera enabled).
bool AreCamerasActive(std::span<Camera* const> cameras);

}  // namespace Engine
