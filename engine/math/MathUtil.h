#pragma once
// Scalar helpers shared by the vector, rotation and matrix types.
#include <algorithm>
#include <cmath>

namespace Engine::Math {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;
// Tolerance for "close enough" comparisons of positions, scales and colours.
inline constexpr float Epsilon = 1e-5f;

constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// t such that Lerp(a, b, t) == v, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

// True when a and b differ by at most a small tolerance relative to their size.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-7f);
}

// An angle in degrees brought into [0, 360).
inline float NormalizeAngle360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    return r >= 360.0f ? 0.0f : r;
}

// The shortest signed difference from angle a to angle b, in degrees (-180, 180].
inline float DeltaAngle(float a, float b) {
    float d = NormalizeAngle360(b - a);
    return d > 180.0f ? d - 360.0f : d;
}

}  // namespace Engine::Math
