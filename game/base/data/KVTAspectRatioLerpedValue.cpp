/*
 * Maps the shape of a rectangle to a number by linear blending between entries. AspectRatio drops
 * sign and orientation, so 1920 by 1080 and 1080 by 1920 both give about 1.78, and GetValue looks
 * the ratio up in a sorted copy. Because it sorts on every call, entries may be filled in any
 * order and changed between calls.
 */
#include "game/base/data/KVTAspectRatioLerpedValue.h"

#include <algorithm>
#include <cmath>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Playfield {

float KVTAspectRatioLerpedValue::AspectRatio(float width, float height) {
    const float w = std::fabs(width);
    const float h = std::fabs(height);
    if (w == 0.0f || h == 0.0f) return 0.0f;
    return std::max(w, h) / std::min(w, h);
}

float KVTAspectRatioLerpedValue::GetValue(float a) const {
    if (entries.empty()) {
        Common::KVTLogger::LogError(
            "KVTAspectRatioLerpedValue - Attempted to get a value without any entries");
        return 0.0f;
    }
    std::vector<KVTAspectRatioValue> sorted = entries;
    // Ascending by ratio; a ratio that is not a number sorts last, so the order
    // stays a strict weak ordering for any data.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const KVTAspectRatioValue& x, const KVTAspectRatioValue& y) {
                         const bool xn = std::isnan(x.aspectRatio);
                         const bool yn = std::isnan(y.aspectRatio);
                         if (xn || yn) return !xn && yn;
                         return x.aspectRatio < y.aspectRatio;
                     });
    if (sorted.size() == 1 || a < sorted.front().aspectRatio) return sorted.front().value;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const KVTAspectRatioValue& hi = sorted[i];
        // The first ratio strictly above a ends the search, so of several entries whose ratio
        // equals a, the last supplies the value.
        if (!(hi.aspectRatio > a)) continue;
        const KVTAspectRatioValue& lo = sorted[i - 1];
        if (hi.aspectRatio == lo.aspectRatio) return hi.value;
        // With entries (1.5, 10) and (2.0, 20), a = 1.75 gives t = 0.5 and the value 15.
        const float t =
            std::clamp((a - lo.aspectRatio) / (hi.aspectRatio - lo.aspectRatio), 0.0f, 1.0f);
        return lo.value + (hi.value - lo.value) * t;
    }
    return sorted.back().value;
}

}  // namespace KVT::Playfield
