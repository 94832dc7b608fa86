#pragma once
// The anchor of the goal trackers shown over the table, as the card-game UI
// manager drives it: its first update, whether the trackers show, and whether
// they take touches. The goals feature supplies the concrete anchor; a scene
// without one leaves the card-game UI manager's anchor unset.
namespace TBX::UI {

class TBXMultiTrackerWidgetUIAnchor {
public:
    virtual ~TBXMultiTrackerWidgetUIAnchor() = default;
    virtual void DoFirstUpdate() = 0;
    virtual void SetTrackerVisibility(bool visible) = 0;
    virtual void SetTrackerInteractable(bool interactable) = 0;
};

}  // namespace TBX::UI
