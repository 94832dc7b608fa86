/*
 * Picks the spacing entry for a screen layout and blends its two values by the screen's aspect
 * ratio.
 */
#include "game/base/KVTPlayfieldSpacingValues.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"

namespace KVT {

float KVTPlayfieldSpacingValues::GetValueForBestMatch(std::span<const PlayfieldSpacingValue> values,
                                                      const UI::KVTLayout& currentLayout,
                                                      float screenWidth, float screenHeight) {
    if (values.empty()) {
        Common::KVTLogger::LogError(
            "KVTPlayfieldSpacingValues - Attempted to get a value without any spacing values");
        return 0.0f;
    }
    for (const auto& v : values) {
        if (UI::KVTLayout::IsMatch(&v.targetLayout, &currentLayout)) {
            return GetSpacingValue(v, screenWidth, screenHeight);
        }
    }
    // The order of the entries matters: the last one also serves every layout that nothing
    // matched.
    return GetSpacingValue(values.back(), screenWidth, screenHeight);
}

float KVTPlayfieldSpacingValues::GetSpacingValue(const PlayfieldSpacingValue& value,
                                                 float screenWidth, float screenHeight) {
    if (value.minValue == value.maxValue) return value.minValue;
    // A zero height counts as aspect 0 and so yields minValue.
    const float a = screenHeight != 0.0f ? screenWidth / screenHeight : 0.0f;
    float t = 0.0f;
    // A 1400 x 900 screen has aspect 1.556, halfway between the limits, so t is 0.5 and the values
    // 10 and 20 blend to 15.
    if (!(a < 1.3333334f)) t = (std::min(a, 1.7777778f) - 1.3333334f) / 0.44444442f;
    t = std::clamp(t, 0.0f, 1.0f);
    return value.minValue + (value.maxValue - value.minValue) * t;
}

}  // namespace KVT
