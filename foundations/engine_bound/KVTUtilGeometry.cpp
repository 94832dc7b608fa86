/*
 * Computes rectangles, ranges and camera framing from the arguments alone, with no state between
 * calls. The range functions test for a zero-width source before dividing, and the two camera
 * functions undo one another.
 */
#include "foundations/engine_bound/KVTUtilGeometry.h"

#include <algorithm>
#include <cmath>

namespace KVT::Common::KVTUtil {

void ExpandRectToContainRect(Engine::Rect& rectA, const Engine::Rect& rectB) {
    const float xMin = std::min(rectA.XMin(), rectB.XMin());
    const float yMin = std::min(rectA.YMin(), rectB.YMin());
    const float xMax = std::max(rectA.XMax(), rectB.XMax());
    const float yMax = std::max(rectA.YMax(), rectB.YMax());
    // The far edges are turned back into a size: (0, 0, 2, 2) grown by (3, 1, 1, 4) gives (0, 0,
    // 4, 5).
    rectA = Engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

Engine::Rect CreateRectWithSizeAndCenter(Engine::Vector2 size, Engine::Vector2 center) {
    return CreateRectWithSizeAndCenter(size.x, size.y, center.x, center.y);
}

Engine::Rect CreateRectWithSizeAndCenter(float width, float height, float centerX, float centerY) {
    return {centerX - width / 2.0f, centerY - height / 2.0f, width, height};
}

float DistPointRect(Engine::Vector2 point, const Engine::Rect& rect) {
    // The clamped point is the nearest one in the rectangle: for (0, 0, 4, 2) and the point (7, 6)
    // it is (4, 2), so the distance is 5.
    const Engine::Vector2 clamped(std::clamp(point.x, rect.XMin(), rect.XMax()),
                                  std::clamp(point.y, rect.YMin(), rect.YMax()));
    return Engine::Vector2::Distance(point, clamped);
}

bool Approximately(float argNumA, float argNumB, float argEpsilon) {
    return std::fabs(argNumA - argNumB) < argEpsilon;
}

bool Approximately(Engine::Vector3 argVecA, Engine::Vector3 argVecB, float argEpsilon) {
    return Approximately(argVecA.x, argVecB.x, argEpsilon) &&
           Approximately(argVecA.y, argVecB.y, argEpsilon) &&
           Approximately(argVecA.z, argVecB.z, argEpsilon);
}

Engine::Vector3 Abs(Engine::Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float TranslateRange(float argValue, float fromMin, float fromMax, float toMin, float toMax) {
    const float fromSpan = fromMax - fromMin;
    if (fromSpan == 0.0f) return toMin;
    return (argValue - fromMin) * (toMax - toMin) / fromSpan + toMin;
}

float InverseLerpUnclamped(float a, float b, float value) {
    if (a == b) return 0.0f;
    // Widening to double before subtracting avoids float rounding in the differences.
    return static_cast<float>((static_cast<double>(value) - a) / (static_cast<double>(b) - a));
}

float MapValueUnclamped(float x, float inA, float inB, float outA, float outB) {
    const double t =
        inA == inB ? 0.0 : (static_cast<double>(x) - inA) / (static_cast<double>(inB) - inA);
    return static_cast<float>(static_cast<double>(outB - outA) * t + outA);
}

float MapValueClamped(float x, float inA, float inB, float outA, float outB) {
    // For x 15, input 0..10 and output 100..200, the position 1.5 is clamped to 1 and the result
    // is 200.
    const float t = inA == inB ? 0.0f : std::clamp((x - inA) / (inB - inA), 0.0f, 1.0f);
    return (outB - outA) * t + outA;
}

float CalculateCameraVerticalFieldOfView(float distance, float planeHeight) {
    // Half the plane and the distance form a right triangle, so atan gives half the angle: height
    // 2 at distance 1 gives 45 degrees, doubled to 90.
    return 2.0f * std::atan(planeHeight / (2.0f * distance)) * 57.29578f;
}

float CalculateCameraDistance(float vFov, float planeHeight) {
    return planeHeight / (2.0f * std::tan(vFov * 0.5f * 0.017453292f));
}

}  // namespace KVT::Common::KVTUtil
