#pragma once
// A camera in the scene: looks along its object's +z with the object's +y up
// and draws the renderers on the layers of its culling mask, into the screen
// or into a render target. Cameras draw in order of depth (lower first), those
// with a target before those on the screen.
//
// Conversions use the camera's current pose and target size (the screen's
// size from the world when it draws to the screen). See CameraProjection for
// the screen and viewport conventions.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/CameraProjection.h"

namespace Engine {

class RenderTarget;

enum class CameraClear : std::uint8_t { SolidColor, Nothing };

class Camera : public Component {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    // Data fields: "orthographic", "orthographicSize", "fieldOfView",
    // "nearClip", "farClip", "viewport" (normalised rect), "scissor"
    // (normalised rect), "depth",
    // "cullingMask", "clear" (0 solid colour, 1 nothing), "backgroundColor",
    // "targetTexture" (a ".rendertarget" resource path).
    static void DescribeFields(FieldTable<Camera>& t);

    CameraSettings& Settings() { return settings_; }
    const CameraSettings& Settings() const { return settings_; }
    bool Orthographic() const { return settings_.orthographic; }
    void SetOrthographic(bool orthographic) { settings_.orthographic = orthographic; }
    float OrthographicSize() const { return settings_.orthographicSize; }
    void SetOrthographicSize(float size) { settings_.orthographicSize = size; }
    float FieldOfView() const { return settings_.fieldOfView; }
    void SetFieldOfView(float degrees) { settings_.fieldOfView = degrees; }
    float NearClip() const { return settings_.nearClip; }
    float FarClip() const { return settings_.farClip; }
    void SetClipPlanes(float nearClip, float farClip) {
        settings_.nearClip = nearClip;
        settings_.farClip = farClip;
    }
    const Rect& Viewport() const { return settings_.viewport; }
    void SetViewport(const Rect& normalised) { settings_.viewport = normalised; }
    // What the camera draws is cut to this normalised rectangle of its
    // target (see CameraSettings::scissor).
    const Rect& Scissor() const { return settings_.scissor; }
    void SetScissor(const Rect& normalised) { settings_.scissor = normalised; }

    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit n set: objects on layer n are drawn.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u;
    }
    CameraClear ClearMode() const { return clear_; }
    void SetClearMode(CameraClear clear) { clear_ = clear; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color colour) { background_ = colour; }

    // Null: the screen.
    const std::shared_ptr<RenderTarget>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTarget> target) { target_ = std::move(target); }

    // Size in pixels of the camera's rectangle on its target.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const { return Projection().Aspect(); }

    Vector3 WorldToScreenPoint(Vector3 world) const {
        return Projection().WorldToScreenPoint(world);
    }
    Vector3 ScreenToWorldPoint(Vector3 screen) const {
        return Projection().ScreenToWorldPoint(screen);
    }
    Vector3 WorldToViewportPoint(Vector3 world) const {
        return Projection().WorldToViewportPoint(world);
    }
    Vector3 ViewportToWorldPoint(Vector3 viewport) const {
        return Projection().ViewportToWorldPoint(viewport);
    }
    Vector3 ScreenToViewportPoint(Vector3 screen) const {
        return Projection().ScreenToViewportPoint(screen);
    }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const {
        return Projection().ViewportToScreenPoint(viewport);
    }
    Ray ScreenPointToRay(Vector2 screen) const { return Projection().ScreenPointToRay(screen); }

    // The projection for the current pose and target size.
    const CameraProjection& Projection() const;

private:
    CameraSettings settings_;
    float depth_ = 0;
    std::uint32_t cullingMask_ = kAllLayers;
    CameraClear clear_ = CameraClear::SolidColor;
    Color background_{0.19f, 0.3f, 0.47f, 1};
    std::shared_ptr<RenderTarget> target_;
    mutable CameraProjection projection_;
};

}  // namespace Engine
