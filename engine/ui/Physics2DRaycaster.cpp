/*
 * Turns a screen point into a camera ray and appends the 2-D colliders it meets to the caller's
 * list. The camera, viewport and scissor tests come first, and failing one leaves the list as it
 * was.
 */
#include "engine/ui/Physics2DRaycaster.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Engine::UI {

Camera* Physics2DRaycaster::EventCamera() const {
    return GetObject().Find<Camera>();
}

void Physics2DRaycaster::Raycast(Vector2 screenPoint, std::vector<UiRaycastHit>& hits) {
    Camera* camera = EventCamera();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    const Vector3 viewport = camera->ScreenToViewportPoint({screenPoint.x, screenPoint.y, 0});
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return;
    // What the camera's scissor cuts away is not drawn, so not touched.
    if (!camera->Projection().InScissor(screenPoint)) return;
    // Made by the first ray that passes the tests above, then kept for later ones.
    if (!physics_) physics_.emplace(GetWorld());
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const int n = physics_->GetRayIntersectionNonAlloc(ray, results_, camera->FarClip(), eventMask);
    // Reads only the first n entries, as the array is reused between rays.
    for (int i = 0; i < n; ++i) {
        const RaycastHit2D& r = results_[static_cast<std::size_t>(i)];
        UiRaycastHit hit;
        hit.object = Handle<Object>(r.GetObject());
        hit.camera = camera;
        hit.distance = r.distance;
        hit.worldPosition = r.point;
        hits.push_back(hit);
    }
}

}  // namespace Engine::UI
