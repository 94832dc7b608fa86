/*
 * Sets anchors, pivots and sizes of UI rectangles and measures them in world, canvas and screen
 * space. The measuring functions start from the world corners, used here as 0 bottom left, 1 top
 * left and 2 top right. The alignment functions chain these steps: canvas rectangle, pivot point
 * on it, then conversion back to world units. The direction of y differs between the rectangles,
 * so they cannot be mixed freely.
 */
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"

#include <string>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTIGameCamera.h"
#include "foundations/engine_bound/KVTIUICanvas.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Extensions {

namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;

// Null while there is no canvas manager. Callers then fall back to unscaled values instead of
// failing.
const Engine::UI::Canvas* RootCanvas() {
    const Common::KVTIUICanvas* manager = Common::KVTIUICanvas::Instance();
    return manager ? manager->rootCanvas() : nullptr;
}

// The game camera's pixel size, or the screen's while there is no game camera.
Vector2 ScreenPixels() {
    const Common::KVTIGameCamera* manager = Common::KVTIGameCamera::Instance();
    if (const Engine::Camera* camera = manager ? manager->gameCamera() : nullptr) {
        return {static_cast<float>(camera->PixelWidth()),
                static_cast<float>(camera->PixelHeight())};
    }
    const Engine::Screen& screen = Common::KVTEngineContext::Screen();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

// The corners are not sorted: width or height turns negative when b lies left of or below a.
Rect RectBetween(Vector2 a, Vector2 b) {
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// With no camera the point passes through unchanged, so screen and world units are then the same.
Vector3 ScreenToWorld(const Engine::Camera* camera, Vector3 screenPoint) {
    return camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
}

Vector3 CanvasPointToWorldPoint(Vector2 canvasPoint) {
    const Engine::UI::Canvas* canvas = RootCanvas();
    if (canvas == nullptr) return {canvasPoint.x, canvasPoint.y, 0};
    const Vector2 pixels = ScreenPixels();
    const Vector2 size = canvas->Size();
    // Canvas units become pixels: on a canvas 1920 wide shown on 960 pixels, x 960 becomes 480.
    const Vector3 screen(canvasPoint.x * pixels.x / size.x, canvasPoint.y * pixels.y / size.y, 0);
    const Vector3 w = ScreenToWorld(canvas->WorldCamera(), screen);
    const Rect root = GetWorldRect(canvas->Root());
    // Measures from the root's corner and turns downward y into upward y. If the camera shows
    // exactly a root spanning -5 to 5 and -3 to 3, canvas point (0, 0) gives w (-5, -3); root.x
    // and root.y are also -5 and -3, so x and y come out as 0.
    return {w.x - root.x, -(w.y - root.y), w.z + canvas->PlaneDistance()};
}

Vector3 PivotWorldPoint(const RectTransform& transform, PivotPreset pivot) {
    return CanvasPointToWorldPoint(GetCanvasSpacePivotPoint(transform, pivot));
}

}  // namespace

void SetAnchor(RectTransform& transform, AnchorPreset align) {
    // A preset without anchors leaves the transform as it is.
    if (const auto anchors = AnchorsOf(align)) transform.SetAnchors(anchors->min, anchors->max);
}

void SetPivot(RectTransform& source, PivotPreset preset) {
    if (const auto pivot = PivotOf(preset)) source.SetPivot(*pivot);
}

void SetPivotAndKeepPosition(RectTransform& transform, Vector2 pivot) {
    const Vector2 size = transform.Size();
    // The old pivot has to be read before SetPivot replaces it, as the shift below depends on the
    // difference.
    const Vector2 old = transform.Pivot();
    transform.SetPivot(pivot);
    Engine::Transform& t = transform.GetObject().GetTransform();
    // Moves the position by as much as the pivot moved within the rectangle: at width 100, going
    // from pivot x 0 to 0.5 adds 50.
    t.SetLocalPosition(t.LocalPosition() +
                       Vector3(size.x * (pivot.x - old.x), size.y * (pivot.y - old.y), 0));
}

void SetAnchoredPosition(RectTransform& transform, float x, float y) {
    transform.SetAnchoredPosition({x, y});
}
void SetAnchoredPositionX(RectTransform& transform, float x) {
    transform.SetAnchoredPositionAxis(Engine::UI::Axis::Horizontal, x);
}
void SetAnchoredPositionY(RectTransform& transform, float y) {
    transform.SetAnchoredPositionAxis(Engine::UI::Axis::Vertical, y);
}
void SetSizeDelta(RectTransform& transform, float x, float y) {
    transform.SetSizeDelta({x, y});
}
void SetSizeDeltaX(RectTransform& transform, float x) {
    transform.SetSizeDeltaAxis(Engine::UI::Axis::Horizontal, x);
}
void SetSizeDeltaY(RectTransform& transform, float y) {
    transform.SetSizeDeltaAxis(Engine::UI::Axis::Vertical, y);
}

Rect GetWorldRect(const RectTransform& transform) {
    const auto c = transform.GetWorldCorners();
    // y is the negated top edge, so it grows downwards: left 10, right 40, top 50 and bottom 20
    // give {10, -50, 30, 30}.
    return {c[1].x, -c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

Rect GetWorldSpaceRect(const RectTransform& transform) {
    const auto c = transform.GetWorldCorners();
    // Here y is the bottom edge and grows upwards, unlike in GetWorldRect; the same corners give
    // {10, 20, 30, 30}.
    return {c[0].x, c[0].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

Rect GetCanvasSpaceRect(const RectTransform& transform) {
    const Engine::UI::Canvas* canvas = RootCanvas();
    // Dividing by the canvas scale turns world units into canvas units: at scale 0.01 a left edge
    // at 2 becomes 200 and a top edge at 3 becomes y -300.
    const float scale = canvas ? canvas->WorldScale() : 1.0f;
    const auto c = transform.GetWorldCorners();
    const float left = c[1].x / scale, top = c[1].y / scale;
    return {left, -top, c[2].x / scale - left, top - c[0].y / scale};
}

Rect GetScreenSpaceRect(const RectTransform& transform, const Engine::Camera* argUiCamera) {
    const Rect world = GetWorldSpaceRect(transform);
    using Engine::UI::RectTransformUtility::WorldToScreenPoint;
    // Built from the bottom-left and top-right corners, so y is the lower edge, whereas the
    // overload without a camera returns the negated top.
    return RectBetween(
        WorldToScreenPoint(argUiCamera, {world.x, world.y, 0}),
        WorldToScreenPoint(argUiCamera, {world.x + world.width, world.y + world.height, 0}));
}

Rect GetScreenSpaceRect(const RectTransform& transform) {
    const auto c = transform.GetWorldCorners();
    float sx = 1, sy = 1;
    if (const Engine::UI::Canvas* canvas = RootCanvas()) {
        const Rect root = GetWorldRect(canvas->Root());
        const Vector2 pixels = ScreenPixels();
        // Pixels per world unit: a root 20 wide on 1000 pixels gives 50, so a corner at x 2 lands
        // at 100. Without a canvas both factors stay 1.
        sx = pixels.x / root.width;
        sy = pixels.y / root.height;
    }
    const float x = sx * c[1].x;
    return {x, -sy * c[1].y, sx * c[2].x - x, sy * c[1].y - sy * c[0].y};
}

Rect GetWorldSpaceRectRelativeToCamera(const RectTransform& transform,
                                       const Engine::Camera* argUiCamera,
                                       const Engine::Camera* argWorldCamera) {
    // Goes through pixels because the two cameras share only the screen: the UI camera projects
    // out, the world camera projects back in.
    const Rect screen = GetScreenSpaceRect(transform, argUiCamera);
    const Vector3 a = ScreenToWorld(argWorldCamera, {screen.x, screen.y, 0});
    const Vector3 b =
        ScreenToWorld(argWorldCamera, {screen.x + screen.width, screen.y + screen.height, 0});
    return RectBetween({a.x, a.y}, {b.x, b.y});
}

Vector2 GetCanvasSpacePivotPoint(const RectTransform& transform, PivotPreset pivot) {
    const Rect r = GetCanvasSpaceRect(transform);
    const float left = r.x, centre = r.x + r.width / 2, right = r.x + r.width;
    // y grows downwards in this rectangle, so the bottom is y plus height: {200, -300, 100, 50}
    // has its bottom right at (300, -250).
    const float top = r.y, middle = r.y + r.height / 2, bottom = r.y + r.height;
    switch (pivot) {
        case PivotPreset::TopLeft:
            return {left, top};
        case PivotPreset::TopCenter:
            return {centre, top};
        case PivotPreset::TopRight:
            return {right, top};
        case PivotPreset::MiddleLeft:
            return {left, middle};
        case PivotPreset::MiddleCenter:
            return {centre, middle};
        case PivotPreset::MiddleRight:
            return {right, middle};
        case PivotPreset::BottomLeft:
            return {left, bottom};
        case PivotPreset::BottomCenter:
            return {centre, bottom};
        case PivotPreset::BottomRight:
            return {right, bottom};
    }
    // Reached only by a value that matches no case above; it is logged and answered with the
    // centre point.
    Common::KVTLogger::LogErrorFormat("Unable to find PivotPreset: {0}",
                                      std::to_string(static_cast<int>(pivot)));
    return {centre, middle};
}

// Moves nothing: the result is the offset that would bring the pivot point onto worldPoint, left
// for the caller to apply.
Vector3 AlignToPoint(const RectTransform& transform, Vector3 worldPoint, PivotPreset pivot) {
    return worldPoint - PivotWorldPoint(transform, pivot);
}

Vector3 AlignToContainer(const RectTransform& transform, const RectTransform& targetTransform,
                         PivotPreset myPivot, PivotPreset targetPivot) {
    // Both points take the same conversion, so the plane distance added to each cancels out in the
    // difference.
    return PivotWorldPoint(targetTransform, targetPivot) - PivotWorldPoint(transform, myPivot);
}

}  // namespace KVT::Extensions
