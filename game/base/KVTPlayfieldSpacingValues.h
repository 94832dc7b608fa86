#pragma once
// Spacing values of the table chosen by screen layout (phone or tablet,
// orientation, aspect class, platform) and blended by the screen's aspect
// ratio between 4:3 and 16:9. The caller passes the current layout and the
// screen size in pixels.
#include <span>
#include <vector>

#include "ui/layout/KVTLayout.h"

namespace KVT {

struct PlayfieldSpacingValue {
    UI::KVTLayout targetLayout;
    float minValue = 0.0f;
    float maxValue = 0.0f;
};

class KVTPlayfieldSpacingValues {
public:
    float GetPlayfieldHorizontalSize(const UI::KVTLayout& currentLayout, float screenWidth,
                                     float screenHeight) const {
        return GetValueForBestMatch(playfieldHorizontalSize, currentLayout, screenWidth,
                                    screenHeight);
    }
    // The first element whose layout matches the current one, else the last.
    // An empty array is logged and gives 0.
    static float GetValueForBestMatch(std::span<const PlayfieldSpacingValue> values,
                                      const UI::KVTLayout& currentLayout, float screenWidth,
                                      float screenHeight);
    // minValue at 4:3 and below (portrait included), maxValue at 16:9 and above,
    // linear between.
    static float GetSpacingValue(const PlayfieldSpacingValue& value, float screenWidth,
                                 float screenHeight);

    std::vector<PlayfieldSpacingValue> playfieldHorizontalSize;
};

}  // namespace KVT
