#pragma once
// The map screens' numbers: the progression bar's fill and the scroll area's
// insets under the header rows and above the footer.
#include <cstdint>
#include <span>

namespace KVT::SagaMap {

// XP within the level over the XP the level needs, capped at 1. A level that
// needs nothing shows empty, or full once completed.
float ProgressionFill(std::uint32_t xpSinceLevel, std::uint32_t xpToNextLevel, bool completed);

struct KVTSafeArea {
    float top = 0.0f, bottom = 0.0f, left = 0.0f, right = 0.0f;
};
struct KVTScrollInsets {
    float top = 0.0f, bottom = 0.0f, left = 0.0f, right = 0.0f;
};
// The scroll area starts below the safe-area top and every header row, and
// ends above the footer background grown by the safe-area bottom.
// The scale that makes a sprite of the given pixel size, drawn at `pixelsPerUnit`,
// cover a world rectangle exactly; 0 on an axis the sprite has no size on.
struct KVTCoverScale {
    float x = 0.0f, y = 0.0f;
};
KVTCoverScale SpriteScaleToCover(float width, float height, float spritePixelWidth,
                                 float spritePixelHeight, float pixelsPerUnit);

KVTScrollInsets ScrollAreaInsets(const KVTSafeArea& safeArea, std::span<const float> headerHeights,
                                 float footerBackgroundHeight);

}  // namespace KVT::SagaMap
