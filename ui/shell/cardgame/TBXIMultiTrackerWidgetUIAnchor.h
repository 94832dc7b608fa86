#pragma once
// The table's anchor of widget trackers as the card-game UI manager drives
// it: its first update, whether the trackers show, and whether they take
// touches. The boosts feature supplies the anchor; a scene without one
// leaves the card-game UI manager's anchor unset.
namespace TBX::UI {

class TBXIMultiTrackerWidgetUIAnchor {
public:
    virtual ~TBXIMultiTrackerWidgetUIAnchor() = default;
    virtual void DoFirstUpdate() = 0;
    virtual void SetTrackerVisibility(bool visible) = 0;
    virtual void SetTrackerInteractable(bool interactable) = 0;
};

}  // namespace TBX::UI
