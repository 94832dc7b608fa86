#pragma once
// Where a widget sits on the card table: a corner of the playfield and
// offsets from it in card heights, and a scale, each following the camera
// rectangle's aspect ratio.
#include "game/base/data/KVTAspectRatioLerpedValue.h"

namespace TBX::UI {

class TBXPlayfieldWidgetPositionerParameters {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };

    Corner widgetCorner() const { return _widgetCorner; }
    const KVT::Playfield::KVTAspectRatioLerpedValue& widgetAnchorX() const {
        return _widgetAnchorX;
    }
    const KVT::Playfield::KVTAspectRatioLerpedValue& widgetAnchorY() const {
        return _widgetAnchorY;
    }
    const KVT::Playfield::KVTAspectRatioLerpedValue& widgetScale() const { return _widgetScale; }

    Corner _widgetCorner = Corner::UpperLeft;
    KVT::Playfield::KVTAspectRatioLerpedValue _widgetAnchorX;
    KVT::Playfield::KVTAspectRatioLerpedValue _widgetAnchorY;
    KVT::Playfield::KVTAspectRatioLerpedValue _widgetScale;
};

}  // namespace TBX::UI
