#pragma once
// A critically damped spring toward a target: the value eases in without
// overshooting, its rate limited to maxSpeed. The caller keeps `velocity`
// between calls; it is the spring's state.

namespace Engine::Math {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

}  // namespace Engine::Math
