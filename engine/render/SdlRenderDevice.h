#pragma once
// A device over an SDL renderer (a window's). It keeps the GPU copies of our
// textures for that renderer and uploads again when a texture's version
// changes; copies not drawn for a while are dropped.
#include <cstdint>
#include <unordered_map>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class SdlRenderDevice final : public RenderDevice {
public:
    // Borrows the renderer: it must outlive the device.
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    void OutputSize(int& width, int& height) const override;
    void Clear(Color32 colour) override;
    void FillRect(int x, int y, int width, int height, Color32 colour) override;
    void SetClip(int x, int y, int width, int height) override;
    void ResetClip() override;
    bool Draw(const Texture* texture, BlendMode blend, std::span<const ScreenVertex> vertices,
              std::span<const int> indices) override;
    void Flush() override;
    void EndFrame() override;
    std::size_t CachedTextureCount() const { return cache_.size(); }

private:
    // GPU copies unused for this many frames are dropped.
    static constexpr std::uint64_t kKeepFrames = 120;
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
