#pragma once
// The camera's mathematics, free of the scene: projection settings, the pose,
// the pixel rectangle it draws to, and the conversions between world, screen
// and viewport points.
//
// Screen points are pixels of the target with the origin at its bottom-left
// corner, y up; their z is the depth in world units in front of the camera.
// Viewport points are normalised (0..1) over the camera's own pixel rectangle.
// Cameras look along their local +z, with +y up.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct CameraSettings {
    bool orthographic = true;
    // Half the view height in world units.
    float orthographicSize = 5.0f;
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    // Normalised rectangle of the target the camera draws to.
    Rect viewport{0, 0, 1, 1};
    // Normalised rectangle of the target that the camera's drawing is cut
    // to, inside the viewport; the view and its projection stay the
    // viewport's, and the camera's clear still covers the whole viewport.
    Rect scissor{0, 0, 1, 1};
    // Off-centre projection, as a lens shifted on its sensor: the view moves by
    // these fractions of its width and height (0.5 right puts the old view's
    // centre on the new view's left edge); the camera does not turn.
    Vector2 lensShift{0, 0};
    // Zero: items of one sorting layer and order draw farther from the
    // camera first. Otherwise they sort along this world axis instead, the
    // farther along it first: (0, 1, 0) draws what stands higher behind what
    // stands lower, as a top-down 2-D map wants.
    Vector3 transparencySortAxis{0, 0, 0};
};

class CameraProjection {
public:
    CameraProjection() { Update({}, {}, Quaternion::Identity(), 1, 1); }

    void Update(const CameraSettings& settings, Vector3 position, const Quaternion& rotation,
                int targetWidth, int targetHeight);

    const CameraSettings& Settings() const { return settings_; }
    // Pixel rectangle in the target (origin bottom-left).
    const Rect& PixelRect() const { return pixelRect_; }
    // The part of it that drawing lands in: the scissor's pixels.
    const Rect& ScissorRect() const { return scissorRect_; }
    // Whether a screen point lies inside the scissor's pixels.
    bool InScissor(Vector2 screen) const;
    float Aspect() const { return aspect_; }
    int TargetWidth() const { return targetWidth_; }
    int TargetHeight() const { return targetHeight_; }
    const Matrix4x4& WorldToCamera() const { return worldToCamera_; }
    const Matrix4x4& CameraToWorld() const { return cameraToWorld_; }
    const Matrix4x4& Projection() const { return projection_; }
    Vector3 Position() const { return cameraToWorld_.GetPosition(); }
    Vector3 Forward() const { return cameraToWorld_.MultiplyVector(Vector3::Forward()); }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the screen point, into the scene.
    Ray ScreenPointToRay(Vector2 screen) const;

    // View space (camera local, +z forward) to normalised device x, y in [-1, 1].
    Vector2 ViewToNdc(Vector3 view) const;

private:
    Vector3 ViewportToView(Vector3 viewport) const;

    CameraSettings settings_;
    Rect pixelRect_;
    Rect scissorRect_;
    float aspect_ = 1;
    float halfHeightAtUnitDepth_ = 1;
    int targetWidth_ = 1;
    int targetHeight_ = 1;
    Matrix4x4 worldToCamera_;
    Matrix4x4 cameraToWorld_;
    Matrix4x4 projection_;
};

}  // namespace Engine
