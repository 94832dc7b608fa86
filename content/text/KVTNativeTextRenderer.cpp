/*
 * Turns colours into the packed 32-bit form that crosses the bridge and back, and passes a
 * renderer's packing request on to the shared packer.
 */
#include "content/text/KVTNativeTextRenderer.h"

#include <algorithm>

namespace KVT::Common {

KVTTexturePackerResults PackNativeTextRectangles(const std::vector<float>& widths,
                                                 const std::vector<float>& heights) {
    return KVTTexturePacker::PackRectangles(widths, heights);
}

std::int32_t ColorToArgb(Engine::Color c) {
    // The squared-length test also catches values just off zero; a transparent colour with some
    // red, green or blue keeps its zero alpha.
    if (c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f) c = Engine::Color(0, 0, 0, 1);
    auto channel = [](float v) {
        // The cast cuts before the clamp: 0.5 gives 127, 1.2 gives 306 and so 255, and -1 ends at
        // 0.
        return static_cast<std::uint32_t>(std::clamp(static_cast<int>(v * 255.0f), 0, 255));
    };
    return static_cast<std::int32_t>(channel(c.a) << 24 | channel(c.r) << 16 | channel(c.g) << 8 |
                                     channel(c.b));
}

Engine::Color32 AndroidIntToColor(std::int32_t argb) {
    const auto u = static_cast<std::uint32_t>(argb);
    // Each cast keeps the low byte of its shift, so 0x80FF0000 gives red 255 and alpha 128.
    return {static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 8),
            static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 24)};
}

}  // namespace KVT::Common
