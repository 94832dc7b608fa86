#include "engine/render/RenderTarget.h"

#include <SDL.h>

#include <stdexcept>

namespace Engine {

RenderTarget::RenderTarget(int width, int height, std::string name)
    : texture_(std::make_shared<Texture>(width, height, std::move(name))) {
    Create();
}

RenderTarget::~RenderTarget() { Destroy(); }

void RenderTarget::Create() {
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(texture_->Pixels().data(), texture_->Width(),
                                                  texture_->Height(), 32, texture_->Width() * 4,
                                                  SDL_PIXELFORMAT_RGBA32);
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
    texture_->Resize(width, height);
    Create();
}

void RenderTarget::FinishDrawing() {
    device_->Flush();
    device_->EndFrame();
    texture_->Apply();
}

}  // namespace Engine
