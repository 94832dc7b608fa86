/*
 * Converts between screen points, world points and a rectangle's own space, and measures boxes
 * around rectangles. The screen functions build a ray from a camera, a canvas or neither, and pass
 * it to the ray functions, which meet it with the rectangle's plane. RayToLocalPointInRectangle
 * then carries the hit into the space GetRect uses, so the two can be compared directly.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI::RectTransformUtility {

Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(screenPoint);
    // The ray starts far back, at z -100000, so that elements at ordinary depths lie in front of
    // it.
    return Ray({screenPoint.x, screenPoint.y, -1e5f}, Vector3::Forward());
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

bool RayToWorldPointInRectangle(const RectTransform& rect, const Ray& ray, Vector3& worldPoint) {
    const Transform& t = rect.GetObject().GetTransform();
    // The plane passes through the pivot and has no bounds, so a hit outside the rectangle still
    // succeeds. A drag that leaves the element therefore keeps giving points.
    const Plane plane(t.Rotation() * Vector3::Forward(), t.Position());
    float enter = 0;
    if (!plane.Raycast(ray, enter)) {
        // A ray that starts on the plane meets it where it starts.
        if (std::fabs(plane.GetDistanceToPoint(ray.origin)) > 1e-6f) return false;
        enter = 0;
    }
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RayToLocalPointInRectangle(const RectTransform& rect, const Ray& ray, Vector2& localPoint) {
    Vector3 world;
    if (!RayToWorldPointInRectangle(rect, ray, world)) return false;
    const Vector3 local = rect.GetObject().GetTransform().InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Camera* camera, Vector3& worldPoint) {
    return RayToWorldPointInRectangle(rect, ScreenPointToRay(camera, screenPoint), worldPoint);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Camera* camera, Vector2& localPoint) {
    return RayToLocalPointInRectangle(rect, ScreenPointToRay(camera, screenPoint), localPoint);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Canvas* canvas, Vector2& localPoint) {
    // A null canvas means world units are pixels, the same as a null camera.
    const Ray ray =
        canvas ? canvas->ScreenPointToRay(screenPoint) : ScreenPointToRay(nullptr, screenPoint);
    return RayToLocalPointInRectangle(rect, ray, localPoint);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                  const Camera* camera) {
    Vector2 local;
    // A miss must return here, because local is not written in that case.
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.GetRect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

namespace {

void Encapsulate(const Matrix4x4& toSpace, const Object& o, Bounds& b, bool& any) {
    if (!o.IsActiveInHierarchy()) return;
    if (const RectTransform* rt = RectTransform::Of(o)) {
        for (const Vector3& c : rt->GetWorldCorners()) {
            const Vector3 p = toSpace.MultiplyPoint3x4(c);
            // The first corner starts the box; growing a default one instead would mix its own
            // centre into the result.
            if (!any) {
                b = Bounds(p, Vector3::Zero());
                any = true;
            } else {
                b.Encapsulate(p);
            }
        }
    }
    // Objects without a rectangle are still descended through, while an inactive object cuts off
    // its whole subtree above.
    for (const Object& child : o.Children()) Encapsulate(toSpace, child, b, any);
}

}  // namespace

Bounds CalculateRelativeRectTransformBounds(const Transform& relativeTo, const Transform& child) {
    Bounds b;
    bool any = false;
    Encapsulate(relativeTo.WorldToLocal(), child.GetObject(), b, any);
    // When no active rectangle was found, this is a default Bounds.
    return b;
}

}  // namespace Engine::UI::RectTransformUtility
