#pragma once
// The garden screen's layout: the parameters authored per device and
// orientation, the values computed from them for one orientation, and the
// computation itself (canvas units: the short side is 2048).
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/base/data/KVTAspectRatioLerpedValue.h"

namespace KVT::Events::RoyalGarden {

struct KVTRoyalGardenScreenLayoutParameters {
    using Lerped = Playfield::KVTAspectRatioLerpedValue;
    Engine::Vector2 gameBoardWorldSpaceSize{8.5f, 8.5f};
    float moveCounterWorldSpaceHeight = 1.0f;
    Lerped minHeaderAreaHeight, maxHeaderAreaHeight, headerToBoardSpacingHeight;
    Lerped minFooterAreaHeight, maxFooterAreaHeight;
    Lerped minSidePanelAreaWidth, maxSidePanelAreaWidth;
};

struct KVTRoyalGardenScreenLayoutValues {
    float aspectRatio = 0.0f;
    Engine::Rect worldSpaceCameraRect;
    Engine::Vector3 worldSpaceCameraPosition;
    float worldCameraOrthographicSize = 0.0f;
    float worldSpaceMoveCounterHeight = 0.0f;
    float totalHeaderSafeAreaHeight = 0.0f;
    float footerAreaHeight = 0.0f;
    float sidePanelAreaWidth = 0.0f;
    float gameAreaCanvasWidth = 0.0f;
    Engine::Rect gameBoardRect;
};

// The screen as the layout sees it: pixels and the safe-area insets in
// canvas units.
struct KVTRoyalGardenScreenMetrics {
    float pixelWidth = 1080.0f, pixelHeight = 1920.0f;
    float safeLeft = 0.0f, safeRight = 0.0f, safeTop = 0.0f, safeBottom = 0.0f;

    float Aspect() const {
        const float lo = std::min(pixelWidth, pixelHeight), hi = std::max(pixelWidth, pixelHeight);
        return lo > 0.0f ? hi / lo : 1.0f;
    }
    bool IsPortrait() const { return pixelWidth < pixelHeight; }
    float CanvasWidth() const { return IsPortrait() ? 2048.0f : 2048.0f * Aspect(); }
    float CanvasHeight() const { return IsPortrait() ? 2048.0f * Aspect() : 2048.0f; }
};

// The layout of one orientation from its parameters, for the screen's
// current size.
KVTRoyalGardenScreenLayoutValues LayoutForOrientation(
    const KVTRoyalGardenScreenLayoutParameters& parameters,
    const KVTRoyalGardenScreenMetrics& screen);
// The camera's world rectangle for an orthographic size, centred on the origin.
Engine::Rect CalcCameraRect(float orthographicSize, const KVTRoyalGardenScreenMetrics& screen);

}  // namespace KVT::Events::RoyalGarden
