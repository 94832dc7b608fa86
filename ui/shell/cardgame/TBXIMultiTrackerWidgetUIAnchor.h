#pragma once
// The table's anchor of widget trackers as the card-game UI manager drives
// it: its first update, whether the trackers show, whether they take
// touches, and the trackers that features push onto it. The boosts feature
// supplies the anchor; a scene without one leaves the card-game UI
// manager's anchor unset.
namespace Engine {
class Object;
}

namespace TBX::UI {

class TBXIWidgetTracker;

class TBXIMultiTrackerWidgetUIAnchor {
public:
    virtual ~TBXIMultiTrackerWidgetUIAnchor() = default;
    virtual void DoFirstUpdate() = 0;
    virtual void SetTrackerVisibility(bool visible) = 0;
    virtual void SetTrackerInteractable(bool interactable) = 0;
    // The anchor's scene object: widgets of its trackers are made under it.
    virtual Engine::Object& GetAnchorObject() = 0;
    virtual void PushTracker(TBXIWidgetTracker* newTracker) = 0;
};

}  // namespace TBX::UI
