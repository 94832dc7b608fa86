/*
 * Pure arithmetic for the map screens, with zero sizes and zero XP needs answered before any
 * division.
 */
#include "events/sagamap/layout/KVTSagaMapScreenMath.h"

#include <algorithm>

namespace KVT::SagaMap {

float ProgressionFill(std::uint32_t xpSinceLevel, std::uint32_t xpToNextLevel, bool completed) {
    if (xpToNextLevel == 0) return completed ? 1.0f : 0.0f;
    // Dividing as double keeps large XP counts exact, since a float holds whole numbers only up to
    // 24 bits.
    return std::min(1.0f, static_cast<float>(static_cast<double>(xpSinceLevel) / xpToNextLevel));
}

KVTCoverScale SpriteScaleToCover(float width, float height, float spritePixelWidth,
                                 float spritePixelHeight, float pixelsPerUnit) {
    const auto axis = [pixelsPerUnit](float world, float pixels) {
        // A width of 10 units over 500 pixels at 100 pixels per unit gives 10 / 500 * 100 = 2.
        return pixels > 0.0f ? world / pixels * pixelsPerUnit : 0.0f;
    };
    return {axis(width, spritePixelWidth), axis(height, spritePixelHeight)};
}

KVTScrollInsets ScrollAreaInsets(const KVTSafeArea& safe, std::span<const float> headers,
                                 float footerBackgroundHeight) {
    float top = safe.top;
    for (float h : headers) top += h;
    return {top, footerBackgroundHeight + safe.bottom, safe.left, safe.right};
}

}  // namespace KVT::SagaMap
