#pragma once
// Anchors a widget at a corner of the card table: both anchor points of its
// rectangle go to the corner moved inward by the parameters' offsets (in
// card heights), clamped to the camera rectangle, and its scale follows the
// camera's aspect ratio.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "ui/shell/widgets/cardgame/TBXPlayfieldWidgetPositionerParameters.h"

namespace TBX::UI {

class TBXPlayfieldWidgetPositioner : public Engine::Component {
public:
    void PositionWithParameters(const TBXPlayfieldWidgetPositionerParameters& parameters,
                                const Engine::Rect& cameraRect, const Engine::Rect& playfieldRect,
                                const Engine::Rect& cardRect);
};

}  // namespace TBX::UI
