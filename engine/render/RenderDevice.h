#pragma once
// Draws batches of screen-space textured triangles through one SDL renderer
// (a window's or a software renderer on a surface) and keeps the GPU copies of
// our textures for it, uploading again when a texture's version changes.
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/render/ScreenVertex.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Texture;

class RenderDevice {
public:
    // Borrows the renderer: it must outlive the device.
    explicit RenderDevice(SDL_Renderer* renderer);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    // Size of the drawing area in pixels.
    void OutputSize(int& width, int& height) const;

    void Clear(Color32 colour);
    // Replaces the pixels of a rectangle (x, y from the top-left) with a colour.
    void FillRect(int x, int y, int width, int height, Color32 colour);
    // Sets the pixel rectangle that draws are clipped to (x, y from the top-left).
    void SetClip(int x, int y, int width, int height);
    void ResetClip();
    // Draws the triangles; a null texture draws vertex colours only. Returns false
    // (and draws nothing) when SDL refuses the batch.
    bool Draw(const Texture* texture, BlendMode blend, std::span<const ScreenVertex> vertices,
              std::span<const int> indices);
    // Pushes queued drawing into the output.
    void Flush();
    // Drops GPU copies of textures not drawn during the last `frames` frames.
    void EndFrame(std::uint32_t frames = 120);
    std::size_t CachedTextureCount() const { return cache_.size(); }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsedFrame = 0;
    };
    SDL_Texture* Upload(const Texture& texture);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, CachedTexture> cache_;
    std::uint64_t frame_ = 0;
};

}  // namespace Engine
