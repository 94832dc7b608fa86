/*
 * Update turns settings, pose and target size into the matrices, pixel rectangles and aspect that
 * the conversions then read. A point goes from world to view, to normalised device, to viewport
 * and to screen coordinates, and the way back undoes the same steps. The z carried along is the
 * depth in view space, which the way back needs to place the point. ViewToNdc and ViewportToView
 * must mirror each other, lens shift included.
 */
#include "engine/render/CameraProjection.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CameraProjection::Update(const CameraSettings& settings, Vector3 position,
                              const Quaternion& rotation, int targetWidth, int targetHeight) {
    settings_ = settings;
    // The near plane is fixed first because the far plane is held against the corrected value: 0
    // and 0 become 0.0001 and 0.0002.
    settings_.nearClip = std::max(settings.nearClip, 1e-4f);
    settings_.farClip = std::max(settings.farClip, settings_.nearClip + 1e-4f);
    settings_.fieldOfView = std::clamp(settings.fieldOfView, 1e-3f, 179.0f);
    targetWidth_ = std::max(targetWidth, 1);
    targetHeight_ = std::max(targetHeight, 1);
    const Rect& v = settings_.viewport;
    // The viewport is clipped to the target.
    float x0 = std::clamp(v.XMin(), 0.0f, 1.0f), x1 = std::clamp(v.XMax(), 0.0f, 1.0f);
    float y0 = std::clamp(v.YMin(), 0.0f, 1.0f), y1 = std::clamp(v.YMax(), 0.0f, 1.0f);
    // On a target 800 wide, a viewport from 0.5 to 1.25 is cut at 1 and covers pixels 400 to 800.
    pixelRect_ =
        Rect::MinMax(x0 * targetWidth_, y0 * targetHeight_, x1 * targetWidth_, y1 * targetHeight_);
    const Rect& c = settings_.scissor;
    const float sx0 = std::max(pixelRect_.XMin(), std::clamp(c.XMin(), 0.0f, 1.0f) * targetWidth_);
    const float sy0 = std::max(pixelRect_.YMin(), std::clamp(c.YMin(), 0.0f, 1.0f) * targetHeight_);
    const float sx1 = std::min(pixelRect_.XMax(), std::clamp(c.XMax(), 0.0f, 1.0f) * targetWidth_);
    const float sy1 = std::min(pixelRect_.YMax(), std::clamp(c.YMax(), 0.0f, 1.0f) * targetHeight_);
    // A scissor apart from the viewport leaves nothing to draw.
    scissorRect_ = Rect::MinMax(sx0, sy0, std::max(sx0, sx1), std::max(sy0, sy1));
    aspect_ = pixelRect_.height > 0 ? pixelRect_.width / pixelRect_.height : 1.0f;
    // An empty width would give 0 here, and the aspect is a divisor in ViewToNdc.
    if (!(aspect_ > 0)) aspect_ = 1.0f;
    // Half the visible height at depth 1, so multiplying by a depth gives it there: a 90 degree
    // field gives 1, or 5 at depth 5.
    halfHeightAtUnitDepth_ = std::tan(settings_.fieldOfView * Math::DegToRad * 0.5f);
    cameraToWorld_ = Matrix4x4::TRS(position, rotation.Normalized(), Vector3::One());
    worldToCamera_ = cameraToWorld_.Inverse();
    const float size = settings_.orthographicSize;
    // The orthographic size is half the visible height: size 5 with aspect 2 shows 20 by 10 units.
    projection_ = settings_.orthographic
                      ? Matrix4x4::Ortho(-size * aspect_, size * aspect_, -size, size,
                                         settings_.nearClip, settings_.farClip)
                      : Matrix4x4::Perspective(settings_.fieldOfView, aspect_, settings_.nearClip,
                                               settings_.farClip);
    // The view moves by the shift, so the image moves the other way: the
    // shift comes off the normalised device x and y (before the divide by
    // depth in perspective, where z multiplies it back).
    const Vector2 shift = settings_.lensShift * -2.0f;
    // Orthographic projection has no divide by depth, so its shift goes into the constant column.
    if (settings_.orthographic) {
        projection_.m[0][3] += shift.x;
        projection_.m[1][3] += shift.y;
    } else {
        projection_.m[0][2] += shift.x;
        projection_.m[1][2] += shift.y;
    }
}

bool CameraProjection::InScissor(Vector2 screen) const {
    return screen.x >= scissorRect_.XMin() && screen.x <= scissorRect_.XMax() &&
           screen.y >= scissorRect_.YMin() && screen.y <= scissorRect_.YMax();
}

Vector2 CameraProjection::ViewToNdc(Vector3 view) const {
    // The same shift as in projection_, or converted points would part from the drawn image. A
    // lensShift.x of 0.25 gives -0.5, which puts a point straight ahead at viewport x 0.25.
    const Vector2 shift = settings_.lensShift * -2.0f;
    if (settings_.orthographic) {
        const float size = settings_.orthographicSize;
        if (size == 0) return {};
        return {view.x / (size * aspect_) + shift.x, view.y / size + shift.y};
    }
    const float d = view.z * halfHeightAtUnitDepth_;
    // A point at the camera's own depth has no projection and comes out as the viewport's centre.
    // Behind the camera d is negative and flips the signs of x and y; the negative z that
    // WorldToViewportPoint returns tells such points apart.
    if (d == 0) return {};
    return {view.x / (d * aspect_) + shift.x, view.y / d + shift.y};
}

Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCamera_.MultiplyPoint3x4(world);
    Vector2 ndc = ViewToNdc(view);
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, view.z};
}

Vector3 CameraProjection::ViewportToView(Vector3 viewport) const {
    // Takes the shift back off: viewport x 0.25 with a lensShift.x of 0.25 gives 0.5 - 1 + 0.5 =
    // 0, straight ahead again.
    const float nx = viewport.x * 2 - 1 + settings_.lensShift.x * 2,
                ny = viewport.y * 2 - 1 + settings_.lensShift.y * 2;
    if (settings_.orthographic) {
        const float size = settings_.orthographicSize;
        return {nx * size * aspect_, ny * size, viewport.z};
    }
    // In perspective a depth of 0 brings every viewport point to the camera's position.
    const float d = viewport.z * halfHeightAtUnitDepth_;
    return {nx * d * aspect_, ny * d, viewport.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(Vector3 viewport) const {
    return cameraToWorld_.MultiplyPoint3x4(ViewportToView(viewport));
}

Vector3 CameraProjection::ViewportToScreenPoint(Vector3 viewport) const {
    // Nothing is clamped, so points outside 0..1 land outside the pixel rectangle.
    return {pixelRect_.x + viewport.x * pixelRect_.width,
            pixelRect_.y + viewport.y * pixelRect_.height, viewport.z};
}

Vector3 CameraProjection::ScreenToViewportPoint(Vector3 screen) const {
    // An empty rectangle gives 0 instead of a division by zero.
    return {pixelRect_.width > 0 ? (screen.x - pixelRect_.x) / pixelRect_.width : 0,
            pixelRect_.height > 0 ? (screen.y - pixelRect_.y) / pixelRect_.height : 0, screen.z};
}

Vector3 CameraProjection::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 CameraProjection::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray CameraProjection::ScreenPointToRay(Vector2 screen) const {
    // The near depth puts the origin on the near plane. Update keeps that depth above zero, so
    // origin and camera position differ and give a direction in perspective.
    Vector3 vp = ScreenToViewportPoint({screen.x, screen.y, settings_.nearClip});
    Vector3 origin = ViewportToWorldPoint(vp);
    // Orthographic rays are all parallel; only their origins differ.
    if (settings_.orthographic) return Ray(origin, Forward());
    return Ray(origin, origin - Position());
}

}  // namespace Engine
