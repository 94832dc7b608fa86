#include "engine/render/RenderTarget.h"

namespace Engine {

RenderTarget::RenderTarget(int width, int height, std::string name)
    : Texture(width, height, std::move(name)), device_(*this) {
    SetFilter(TextureFilter::Point);
}

}  // namespace Engine
