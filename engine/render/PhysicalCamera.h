#pragma once
// A perspective camera described as a real one: the sensor's size and the
// lens's focal length (both in millimetres) give the field of view, and the
// lens shift moves the image off-centre without turning the camera.
#include "engine/math/Vector2.h"
#include "engine/render/CameraProjection.h"

namespace Engine {

struct PhysicalCamera {
    Vector2 sensorSize{36.0f, 24.0f};
    float focalLength = 50.0f;
    // Fractions of the view's width and height.
    Vector2 lensShift{0.0f, 0.0f};

    // The vertical field of view in degrees that the sensor's height sees;
    // a focal length or height of 0 or less keeps `fallback`.
    float VerticalFieldOfView(float fallback = 60.0f) const;
    // Makes the settings a perspective projection of this camera.
    void ApplyTo(CameraSettings& settings) const;
};

}  // namespace Engine
