#pragma once
// An offscreen image that cameras draw into with SDL's software renderer. Its
// colour texture can be put on materials, and its pixels read back at once
// (the drawing happens straight into the texture's memory).
#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace Engine {

class RenderTarget {
public:
    RenderTarget(int width, int height, std::string name = {});
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return texture_->Width(); }
    int Height() const { return texture_->Height(); }
    // Resizes (content is lost); does nothing for the same size.
    void Resize(int width, int height);

    // The colour texture, for materials and read-back. Read-back is current
    // once a frame has finished drawing into the target.
    std::shared_ptr<const Texture> ColorTexture() const { return texture_; }
    Color32 ReadPixel(int x, int y) const { return texture_->GetPixel(x, y); }

    // For the renderer: the device that draws into the target, and the mark that
    // drawing finished (flushes and tells other devices to upload it again).
    RenderDevice& Device() { return *device_; }
    void FinishDrawing();

private:
    void Create();
    void Destroy();

    std::shared_ptr<Texture> texture_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<RenderDevice> device_;
};

}  // namespace Engine
