/*
 * Passes clears, fills, clips and triangle batches on to an SDL renderer, keeping one SDL texture
 * per texture id. A textured draw goes through the upload step, which reuses, refreshes or
 * recreates the cached copy and stamps it with the current frame. The end of each frame advances
 * that counter and drops copies whose stamp is too old, so it has to be called once a frame for
 * the ages to count frames.
 */
#include "engine/render/SdlRenderDevice.h"

#include <SDL.h>

#include <cstddef>

#include "engine/render/Texture.h"

namespace Engine {

// Draw hands its vertices to SDL by casting the pointer, which holds only while size and field
// offsets agree.
static_assert(sizeof(ScreenVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(ScreenVertex, colour) == offsetof(SDL_Vertex, color));
static_assert(offsetof(ScreenVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}
}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, entry] : cache_) SDL_DestroyTexture(entry.texture);
}

void SdlRenderDevice::OutputSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) width = height = 0;
}

void SdlRenderDevice::Clear(Color32 colour) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::FillRect(int x, int y, int width, int height, Color32 colour) {
    int w = 0, h = 0;
    OutputSize(w, h);
    // On an 800 by 600 output a fill of 0, 0, 800, 600 takes this path; one 799 wide does not.
    if (x <= 0 && y <= 0 && x + width >= w && y + height >= h) {
        Clear(colour);  // cheaper, and the common case
        return;
    }
    SDL_Rect rect{x, y, width, height};
    // Without blending the colour replaces what is there, alpha included.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderDevice::SetClip(int x, int y, int width, int height) {
    SDL_Rect rect{x, y, width, height};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderDevice::ResetClip() {
    SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Texture* SdlRenderDevice::Upload(const Texture& texture) {
    CachedTexture& entry = cache_[texture.Id()];
    // Stamped before the early return, so an unchanged texture that is still drawn does not age
    // out.
    entry.lastUsedFrame = frame_;
    if (entry.texture && entry.version == texture.Version()) return entry.texture;
    // An SDL texture cannot be resized, so a new size needs a new one; new pixels at the same size
    // go into the old one.
    if (entry.texture && (entry.width != texture.Width() || entry.height != texture.Height())) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                              texture.Width(), texture.Height());
        if (!entry.texture) {
            // Takes out the empty entry made by the lookup above, so that a later draw tries
            // again. The entry reference is dead from here on.
            cache_.erase(texture.Id());
            return nullptr;
        }
        entry.width = texture.Width();
        entry.height = texture.Height();
    }
    // The last argument is the bytes in a row, four to a pixel: width 64 gives 256.
    SDL_UpdateTexture(entry.texture, nullptr, texture.Pixels().data(), texture.Width() * 4);
    SDL_SetTextureScaleMode(entry.texture, texture.Filter() == TextureFilter::Point
                                               ? SDL_ScaleModeNearest
                                               : SDL_ScaleModeLinear);
    entry.version = texture.Version();
    return entry.texture;
}

bool SdlRenderDevice::Draw(const Texture* texture, BlendMode blend,
                           std::span<const ScreenVertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return true;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = Upload(*texture);
        if (!sdlTexture) return false;
        // Set on each draw because batches may share a texture yet differ in blend. SDL takes the
        // mode from the texture when there is one, otherwise from the renderer's draw state, as
        // below.
        SDL_SetTextureBlendMode(sdlTexture, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    return SDL_RenderGeometry(renderer_, sdlTexture,
                              reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                              static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size())) == 0;
}

void SdlRenderDevice::Flush() {
    SDL_RenderFlush(renderer_);
}

void SdlRenderDevice::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A copy last drawn in frame 10 survives at 130 (difference 120) and goes at 131.
        if (frame_ - it->second.lastUsedFrame > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
