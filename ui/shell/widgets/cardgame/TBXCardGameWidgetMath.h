#pragma once
// The sums behind the card-game layer's small widgets: the meter that fills
// several paths in turn, the scale that gives one object its own reference
// resolution, the corner anchor of a widget on the card table, the mask
// padding that follows a scale, and the curtain's safety timeout.
#include <functional>
#include <vector>

#include "engine/math/Vector2.h"

namespace TBX::UI {

struct TBXMultiPathFillResult {
    std::vector<float> amounts;  // one per path, 0..1
    int highestFilledPath = -1;  // the last path reached; -1 when none was
};
// value 0..1 spread over the paths by their weights (equal shares without
// weights; a path past the end of the weights has weight 0 and shows full once reached).
TBXMultiPathFillResult SplitMultiPathFill(float value, int pathCount,
                                          const std::vector<float>& weights);

// The width-or-height match of a canvas with the reference size; in
// landscape the match is mirrored (|m - 1|).
float OverrideCanvasScale(float canvasWidth, float canvasHeight, float targetWidth,
                          float targetHeight, float matchWidthOrHeight, bool landscape);

enum class TBXWidgetCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
struct TBXRect {
    float xMin = 0, yMin = 0, width = 0, height = 0;
    float xMax() const { return xMin + width; }
    float yMax() const { return yMin + height; }
};
// The widget's anchor (min = max) in the camera rectangle, offsets counted in
// card heights inward from the playfield's corner; clamped to 0..1.
Engine::Vector2 PlayfieldWidgetAnchor(TBXWidgetCorner corner, const TBXRect& camera,
                                      const TBXRect& playfield, float cardHeight, float anchorX,
                                      float anchorY);

struct TBXPadding {
    float left = 0, bottom = 0, right = 0, top = 0;
};
TBXPadding ScaledPadding(const TBXPadding& padding, float scaleX, float scaleY);
// Whether the mask's padding needs writing (a squared difference of 1e-10 or more).
bool PaddingDiffers(const TBXPadding& a, const TBXPadding& b);

// The curtain's safety net: any close or open restarts a timeout of the base
// plus 5 s after which the curtain hides; a hide clears it.
class TBXCurtainSafetyTimer {
public:
    static constexpr float SAFETY_FALLBACK_ADDITIONAL_SECONDS = 5.0f;

    void Reset(float baseTimeout, bool onlyClearTimer);
    // True on the frame the timeout passes (the caller hides the curtain).
    bool Update(float deltaSeconds);
    bool IsRunning() const { return running_; }

private:
    bool running_ = false;
    float remaining_ = 0.0f;
};

}  // namespace TBX::UI
