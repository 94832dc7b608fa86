#include "engine/render/RenderTarget.h"

namespace Engine {

RenderTarget::RenderTarget(int width, int height, std::string name)
    : Texture(width, height, std::move(name)), device_(*this) {
    SetFilter(TextureFilter::Point);
}

void RenderTarget::TrackFrameChanges() {
    if (!tracker_) tracker_ = std::make_unique<DamageTrackingDevice>(device_, *this);
}

std::span<const RenderTarget::Area> RenderTarget::ChangedAreas() const {
    if (tracker_) return tracker_->LastRedrawn();
    return {&whole_, 1};
}

void RenderTarget::FinishDrawing() {
    whole_ = {0, 0, Width(), Height()};
    if (tracker_) tracker_->Flush();
    Apply();
}

}  // namespace Engine
