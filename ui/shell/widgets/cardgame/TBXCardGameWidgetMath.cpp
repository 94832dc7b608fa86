/*
 * Plain arithmetic for the card-game widgets, plus one small countdown; the callers apply the
 * results to their objects. The free functions keep no state, and those that divide handle zero
 * sizes or weights first. The timer does hold state: a reset arms or stops it, and later updates
 * count it down.
 */
#include "ui/shell/widgets/cardgame/TBXCardGameWidgetMath.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace TBX::UI {

// Walks the paths in order and gives each what is left of the target, up to its weight. With value
// 0.5 and weights 1 and 3 the target is 2: path 0 takes 1 and is full, path 1 takes 1 of 3 and
// shows 0.33, and path 1 becomes the highest.
TBXMultiPathFillResult SplitMultiPathFill(float value, int pathCount,
                                          const std::vector<float>& weights) {
    TBXMultiPathFillResult r;
    if (pathCount <= 0) return r;
    r.amounts.assign(static_cast<std::size_t>(pathCount), 0.0f);
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const bool unweighted = total == 0.0f;
    const float target = unweighted ? value * static_cast<float>(pathCount) : value * total;
    float consumed = 0.0f;
    for (int i = 0; i < pathCount; ++i) {
        if (target <= consumed) continue;
        const auto index = static_cast<std::size_t>(i);
        const float weight = unweighted ? 1.0f : (index < weights.size() ? weights[index] : 0.0f);
        const float take = std::min(target - consumed, weight);
        r.amounts[index] = weight == 0.0f ? 1.0f : std::clamp(take / weight, 0.0f, 1.0f);
        r.highestFilledPath = i;
        consumed += take;
    }
    return r;
}

float OverrideCanvasScale(float canvasWidth, float canvasHeight, float targetWidth,
                          float targetHeight, float matchWidthOrHeight, bool landscape) {
    if (canvasWidth <= 0 || canvasHeight <= 0 || targetWidth <= 0 || targetHeight <= 0) return 1.0f;
    const float m = std::clamp(
        landscape ? std::fabs(matchWidthOrHeight - 1.0f) : matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes halving and doubling cancel out: with width ratio 1, height ratio
    // 0.5 and m 0.5 the scale is 2^-0.5, about 0.71, not 0.75.
    const float logW = std::log2(canvasWidth / targetWidth);
    const float logH = std::log2(canvasHeight / targetHeight);
    return std::exp2(logW + m * (logH - logW));
}

Engine::Vector2 PlayfieldWidgetAnchor(TBXWidgetCorner corner, const TBXRect& camera,
                                      const TBXRect& playfield, float cardHeight, float anchorX,
                                      float anchorY) {
    const bool left = corner == TBXWidgetCorner::UpperLeft || corner == TBXWidgetCorner::LowerLeft;
    const bool upper =
        corner == TBXWidgetCorner::UpperLeft || corner == TBXWidgetCorner::UpperRight;
    const float cornerX = left ? playfield.xMin : playfield.xMax();
    const float cornerY = upper ? playfield.yMax() : playfield.yMin;
    const float inX = left ? 1.0f : -1.0f;
    const float inY = upper ? -1.0f : 1.0f;
    // With the camera starting at -8 and 16 wide, a left playfield edge at -6, card height 2 and
    // offset 0.5, the point is -5 and the anchor (-5 + 8) / 16 = 0.1875.
    auto along = [&](float cornerValue, float inward, float anchor, float min, float size) {
        if (size == 0.0f) return 0.0f;
        return std::clamp((cornerValue + inward * cardHeight * anchor - min) / size, 0.0f, 1.0f);
    };
    return {along(cornerX, inX, anchorX, camera.xMin, camera.width),
            along(cornerY, inY, anchorY, camera.yMin, camera.height)};
}

TBXPadding ScaledPadding(const TBXPadding& p, float sx, float sy) {
    return {p.left * sx, p.bottom * sy, p.right * sx, p.top * sy};
}

bool PaddingDiffers(const TBXPadding& a, const TBXPadding& b) {
    const float d = (a.left - b.left) * (a.left - b.left) +
                    (a.bottom - b.bottom) * (a.bottom - b.bottom) +
                    (a.right - b.right) * (a.right - b.right) + (a.top - b.top) * (a.top - b.top);
    return d >= 1e-10f;
}

void TBXCurtainSafetyTimer::Reset(float baseTimeout, bool onlyClearTimer) {
    running_ = !onlyClearTimer;
    remaining_ = baseTimeout + SAFETY_FALLBACK_ADDITIONAL_SECONDS;
}

bool TBXCurtainSafetyTimer::Update(float deltaSeconds) {
    if (!running_) return false;
    remaining_ -= deltaSeconds;
    if (remaining_ > 0.0f) return false;
    // Stopped before returning, so a timeout is reported once per reset.
    running_ = false;
    return true;
}

}  // namespace TBX::UI
