#pragma once
// Screen points and UI rectangles. Screen points are pixels from the
// bottom-left corner; a camera turns them into rays into the scene. Without
// a camera, world units are screen pixels (the ray runs along +z through the
// point), as for a canvas that has none.
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class RectTransform;

namespace RectTransformUtility {

Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
// The screen point of a world point (its x and y), as the camera sees it.
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

// Where the ray meets the rectangle's plane, in world space / in the
// rectangle's own space. False when the ray runs along the plane or away
// from it.
bool RayToWorldPointInRectangle(const RectTransform& rect, const Ray& ray, Vector3& worldPoint);
bool RayToLocalPointInRectangle(const RectTransform& rect, const Ray& ray, Vector2& localPoint);

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Camera* camera, Vector3& worldPoint);
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Camera* camera, Vector2& localPoint);
// The same through the camera a canvas uses for its events.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Canvas* canvas, Vector2& localPoint);

// Whether the rectangle (edges included) holds the screen point.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                  const Camera* camera);

// The box around `child`'s rectangle and those of its active descendants,
// in the space of `relativeTo`.
Bounds CalculateRelativeRectTransformBounds(const Transform& relativeTo, const Transform& child);

}  // namespace RectTransformUtility
}  // namespace Engine::UI
