#pragma once
// An offscreen image that cameras draw into with our CPU rasteriser. It is a
// texture itself, so materials can show it, and its pixels read back at once
// (drawing happens straight into the texture's memory). Loadable by resource
// path from a ".rendertarget" file: {"width": 256, "height": 256}.
#include <memory>
#include <span>

#include "engine/render/DamageTrackingDevice.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"

namespace Engine {

class RenderTarget : public Texture {
public:
    RenderTarget(int width, int height, std::string name = {});
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    Color32 ReadPixel(int x, int y) const { return GetPixel(x, y); }

    // For a target that shows whole frames one after another (a window's, a
    // headless run's): from now on its drawing is held back until
    // FinishDrawing and then drawn only where the frame changed (see
    // DamageTrackingDevice); the pixels read back after FinishDrawing.
    void TrackFrameChanges();
    // For a target whose memory matters more than its processor time (a
    // headless run's): a background drawn over the whole target is drawn
    // again each frame, and the draws a tracked frame begins with are drawn
    // again where it changed, instead of each kept as a frame-sized copy.
    void KeepNoRepeatedDraws();
    // The areas whose pixels the last FinishDrawing changed (the whole
    // target when its frames are not tracked), for copying only those onward.
    using Area = DamageTrackingDevice::Rect;
    std::span<const Area> ChangedAreas() const;
    // How the last FinishDrawing's changes moved (sudden when its frames are
    // not tracked), for pacing the frames that follow.
    using Motion = DamageTrackingDevice::Motion;
    Motion LastMotion() const;

    // For the renderer: the device that draws into the target, and the mark that
    // drawing finished (other devices then upload it again).
    RenderDevice& Device() { return tracker_ ? static_cast<RenderDevice&>(*tracker_) : device_; }
    void FinishDrawing();

private:
    SoftwareRenderDevice device_;
    std::unique_ptr<DamageTrackingDevice> tracker_;
    bool keepsCopies_ = true;
    DamageTrackingDevice::Rect whole_;
};

}  // namespace Engine
