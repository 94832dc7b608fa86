#pragma once
// The platform text renderer's side of the bridge. A renderer draws a list of
// strings, asks the app's texture packer to lay the string images out, and
// answers with one picture: ARGB pixels row by row from the top and each
// string's normalised place. Every answer carries the id of its request.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/cards/KVTTexturePacker.h"
#include "engine/math/Color.h"

namespace KVT::Common {

// What the renderer hands back: the atlas object of the bridge.
struct KVTNativeTextRendering {
    std::uint64_t requestId = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::int32_t> argbPixels;
    std::vector<float> x, y, widths, heights;
};

class KVTINativeTextRendererLogic {
public:
    using OnRendered = std::function<void(const KVTNativeTextRendering&)>;
    virtual ~KVTINativeTextRendererLogic() = default;
    // Strings arrive as given; `argbColour` as ColorToArgb made it.
    virtual void RenderText(std::uint64_t requestId, const std::vector<std::string>& strings,
                            float fontSize, float maxWidth, std::int32_t argbColour,
                            const OnRendered& onRendered) = 0;
};

// The packing request of a renderer: widths and heights of the string images.
KVTTexturePackerResults PackNativeTextRectangles(const std::vector<float>& widths,
                                                 const std::vector<float>& heights);
// An all-zero colour is opaque black; each channel's integer part of c x 255,
// limited to 0..255, packed alpha, red, green, blue from the top byte down.
std::int32_t ColorToArgb(Engine::Color colour);
Engine::Color32 AndroidIntToColor(std::int32_t argb);

}  // namespace KVT::Common
