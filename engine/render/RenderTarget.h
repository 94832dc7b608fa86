#pragma once
// An offscreen image that cameras draw into with SDL's software renderer. It
// is a texture itself, so materials can show it, and its pixels read back at
// once (drawing happens straight into the texture's memory). Loadable by
// resource path from a ".rendertarget" file: {"width": 256, "height": 256}.
#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace Engine {

class RenderTarget : public Texture {
public:
    RenderTarget(int width, int height, std::string name = {});
    ~RenderTarget() override;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Content is lost; nothing happens for the same size.
    void Resize(int width, int height) override;
    Color32 ReadPixel(int x, int y) const { return GetPixel(x, y); }

    // For the renderer: the device that draws into the target, and the mark that
    // drawing finished (flushes, and tells other devices to upload it again).
    RenderDevice& Device() { return *device_; }
    void FinishDrawing();

private:
    void Create();
    void Destroy();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<RenderDevice> device_;
};

}  // namespace Engine
