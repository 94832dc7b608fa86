/*
 * Turns sensor height and focal length into a vertical angle, then writes it and the lens shift
 * into projection settings.
 */
#include "engine/render/PhysicalCamera.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace Engine {

float PhysicalCamera::VerticalFieldOfView(float fallback) const {
    // Negated so that NaN also gives the fallback.
    if (!(focalLength > 0.0f) || !(sensorSize.y > 0.0f)) return fallback;
    // The defaults give 2 * atan(12 / 50), about 27 degrees.
    return 2.0f * std::atan(sensorSize.y * 0.5f / focalLength) * Math::RadToDeg;
}

void PhysicalCamera::ApplyTo(CameraSettings& settings) const {
    settings.orthographic = false;
    settings.fieldOfView = VerticalFieldOfView(settings.fieldOfView);
    settings.lensShift = lensShift;
}

}  // namespace Engine
