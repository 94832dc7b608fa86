#pragma once
// An offscreen image that cameras draw into with our CPU rasteriser. It is a
// texture itself, so materials can show it, and its pixels read back at once
// (drawing happens straight into the texture's memory). Loadable by resource
// path from a ".rendertarget" file: {"width": 256, "height": 256}.
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"

namespace Engine {

class RenderTarget : public Texture {
public:
    RenderTarget(int width, int height, std::string name = {});
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    Color32 ReadPixel(int x, int y) const { return GetPixel(x, y); }

    // For the renderer: the device that draws into the target, and the mark that
    // drawing finished (other devices then upload it again).
    RenderDevice& Device() { return device_; }
    void FinishDrawing() { Apply(); }

private:
    SoftwareRenderDevice device_;
};

}  // namespace Engine
