/*
 * Binds the camera's settings to named data fields and combines them with the object's pose and
 * the target's size into a CameraProjection. The conversions in the header go through
 * Projection(), which updates the one mutable projection_ on each call, so changes to settings,
 * pose or target need no separate sync. The reference it returns therefore changes with the next
 * call.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderTarget.h"

namespace Engine {

void Camera::DescribeFields(FieldTable<Camera>& t) {
    t.Property("orthographic", &Camera::Orthographic, &Camera::SetOrthographic)
        .Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
        .Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
        .Property("nearClip", &Camera::NearClip,
                  [](Camera& c, float v) { c.settings_.nearClip = v; })
        .Property("farClip", &Camera::FarClip, [](Camera& c, float v) { c.settings_.farClip = v; })
        .Property("viewport", &Camera::Viewport, &Camera::SetViewport)
        .Property("scissor", &Camera::Scissor, &Camera::SetScissor)
        .Field("depth", &Camera::depth_)
        .Field("cullingMask", &Camera::cullingMask_)
        .Field("clear", &Camera::clear_)
        .Field("backgroundColor", &Camera::background_)
        .Field("targetTexture", &Camera::target_);
}

const CameraProjection& Camera::Projection() const {
    int w, h;
    if (target_) {
        w = target_->Width();
        h = target_->Height();
    } else {
        const Screen& screen = GetWorld().GetScreen();
        w = screen.Width();
        h = screen.Height();
    }
    const Transform& t = GetTransform();
    projection_.Update(settings_, t.Position(), t.Rotation(), w, h);
    return projection_;
}

int Camera::PixelWidth() const {
    // Rounded because the rectangle comes from float fractions: a width of 299.9999 must count as
    // 300, not 299.
    return static_cast<int>(std::lround(Projection().PixelRect().width));
}

int Camera::PixelHeight() const {
    return static_cast<int>(std::lround(Projection().PixelRect().height));
}

}  // namespace Engine
