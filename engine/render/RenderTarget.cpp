/*
 * Sends drawing either straight to the CPU device or through a tracker set in front of it, and
 * reports what the last finished frame changed from whichever is in use.
 */
#include "engine/render/RenderTarget.h"

namespace Engine {

RenderTarget::RenderTarget(int width, int height, std::string name)
    : Texture(width, height, std::move(name)), device_(*this) {
    SetFilter(TextureFilter::Point);
}

void RenderTarget::TrackFrameChanges() {
    if (tracker_) return;
    // The tracker may be made after KeepNoRepeatedDraws was called, so the stored choice is passed
    // on here.
    tracker_ = std::make_unique<DamageTrackingDevice>(device_, *this);
    tracker_->SetKeepsBackdrop(keepsCopies_);
}

void RenderTarget::KeepNoRepeatedDraws() {
    keepsCopies_ = false;
    device_.SetKeepsRepeatedDraws(false);
    if (tracker_) tracker_->SetKeepsBackdrop(false);
}

std::span<const RenderTarget::Area> RenderTarget::ChangedAreas() const {
    if (tracker_) return tracker_->LastChanged();
    return {&whole_, 1};
}

RenderTarget::Motion RenderTarget::LastMotion() const {
    if (tracker_) return tracker_->LastMotion();
    Motion whole;
    whole.sudden = true;
    return whole;
}

void RenderTarget::FinishDrawing() {
    whole_ = {0, 0, Width(), Height()};
    // Held-back draws must reach the pixels before Apply marks the texture as changed.
    if (tracker_) tracker_->Flush();
    Apply();
}

}  // namespace Engine
