#include "engine/render/RenderTarget.h"

#include <SDL.h>

#include <stdexcept>

namespace Engine {

RenderTarget::RenderTarget(int width, int height, std::string name)
    : Texture(width, height, std::move(name)) {
    SetFilter(TextureFilter::Point);
    Create();
}

RenderTarget::~RenderTarget() { Destroy(); }

void RenderTarget::Create() {
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(Pixels().data(), Width(), Height(), 32,
                                                  Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!surface_ || !renderer_) {
        std::string reason = SDL_GetError();
        Destroy();
        throw std::runtime_error("cannot create render target: " + reason);
    }
    device_ = std::make_unique<RenderDevice>(renderer_);
}

void RenderTarget::Destroy() {
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

void RenderTarget::Resize(int width, int height) {
    if (width == Width() && height == Height()) return;
    Destroy();
    Texture::Resize(width, height);
    Create();
}

void RenderTarget::FinishDrawing() {
    device_->Flush();
    device_->EndFrame();
    Apply();
}

}  // namespace Engine
