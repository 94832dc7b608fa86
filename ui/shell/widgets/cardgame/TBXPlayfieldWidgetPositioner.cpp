/*
 * Places a widget on the card table by turning the camera's aspect ratio into offsets and a scale,
 * and the offsets into one anchor point for its rectangle.
 */
#include "ui/shell/widgets/cardgame/TBXPlayfieldWidgetPositioner.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/widgets/cardgame/TBXCardGameWidgetMath.h"

namespace TBX::UI {

namespace {
TBXRect ToRect(const Engine::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}
}  // namespace

void TBXPlayfieldWidgetPositioner::PositionWithParameters(
    const TBXPlayfieldWidgetPositionerParameters& parameters, const Engine::Rect& cameraRect,
    const Engine::Rect& playfieldRect, const Engine::Rect& cardRect) {
    const float ratio = cameraRect.height != 0.0f ? cameraRect.width / cameraRect.height : 0.0f;
    // The cast goes by number, so both corner enums must list their corners in the same order. A
    // camera rectangle of zero height reads the values at ratio 0.
    const Engine::Vector2 anchor = PlayfieldWidgetAnchor(
        static_cast<TBXWidgetCorner>(parameters.widgetCorner()), ToRect(cameraRect),
        ToRect(playfieldRect), cardRect.height, parameters.widgetAnchorX().GetValue(ratio),
        parameters.widgetAnchorY().GetValue(ratio));
    if (auto* rect = Engine::UI::RectTransform::Of(GetObject())) rect->SetAnchors(anchor, anchor);
    const float s = parameters.widgetScale().GetValue(ratio);
    GetTransform().SetLocalScale({s, s, 0.0f});
}

}  // namespace TBX::UI
