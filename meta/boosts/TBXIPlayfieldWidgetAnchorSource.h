#pragma once
// Where the widget trackers over the table go, as the features below the
// shell find it: the card-game UI manager registers as the instance and
// answers with its playfield widget anchor. Without an instance, or while
// the UI manager has no anchor, there is no playfield spot for trackers.
#include "foundations/core/KVTSingletonBehaviour.h"

namespace Engine {
class Object;
}

namespace TBX::UI {

class TBXIWidgetTracker;

class TBXIPlayfieldWidgetAnchorSource
    : public KVT::Common::KVTSingletonBehaviour<TBXIPlayfieldWidgetAnchorSource> {
public:
    // The anchor's scene object, the parent of the widgets; none without an anchor.
    virtual Engine::Object* GetPlayfieldWidgetAnchorObject() const = 0;
    // Pushes the tracker onto the anchor; nothing without one.
    virtual void PushPlayfieldWidgetTracker(TBXIWidgetTracker* tracker) = 0;

protected:
    TBXIPlayfieldWidgetAnchorSource() = default;
};

}  // namespace TBX::UI
