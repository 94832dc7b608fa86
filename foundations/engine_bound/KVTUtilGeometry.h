#pragma once
// The rectangle, vector, range and camera arithmetic of KVTUtil that layout
// code shares. Rectangles are (x, y, width, height) with x, y the minimum
// corner. All pure.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace KVT::Common::KVTUtil {

// Does nothing (a debugging aid of the editor).
inline void DebugDrawRect(const Engine::Rect&, Engine::Color, float /*time*/, float /*zPos*/) {}

// Grows rectA until it holds rectB as well.
void ExpandRectToContainRect(Engine::Rect& rectA, const Engine::Rect& rectB);
Engine::Rect CreateRectWithSizeAndCenter(Engine::Vector2 size, Engine::Vector2 center);
Engine::Rect CreateRectWithSizeAndCenter(float width, float height, float centerX, float centerY);
// The distance from the point to the rectangle; 0 inside or on its border.
float DistPointRect(Engine::Vector2 point, const Engine::Rect& rect);

// |a - b| < epsilon, strictly; the vector form for x, y and z each.
bool Approximately(float argNumA, float argNumB, float argEpsilon);
bool Approximately(Engine::Vector3 argVecA, Engine::Vector3 argVecB, float argEpsilon);
Engine::Vector3 Abs(Engine::Vector3 v);

// The value carried from one range to another, unclamped; toMin for an empty
// source range.
float TranslateRange(float argValue, float fromMin, float fromMax, float toMin, float toMax);
// 0 when a equals b.
float InverseLerpUnclamped(float a, float b, float value);
// x carried from [inA, inB] to [outA, outB]; outA for an empty input range.
float MapValueUnclamped(float x, float inA, float inB, float outA, float outB);
// The same with the position in the input range clamped to [0, 1].
float MapValueClamped(float x, float inA, float inB, float outA, float outB);

// The vertical field of view (degrees) that shows a plane of that height at
// that distance, and the distance at which a field of view shows it.
float CalculateCameraVerticalFieldOfView(float distance, float planeHeight);
float CalculateCameraDistance(float vFov, float planeHeight);

}  // namespace KVT::Common::KVTUtil
