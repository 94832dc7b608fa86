#pragma once
// A widget tracker that the multi-tracker anchor can show, hide and make
// touchable (the table's trackers follow the HUD and the toolbar). No boost
// tracker is one.
namespace TBX::UI {

class TBXIWidgetTrackerToggleable {
public:
    virtual ~TBXIWidgetTrackerToggleable() = default;
    virtual void SetVisibility(bool visible) = 0;
    virtual void SetInteractable(bool interactable) = 0;
};

}  // namespace TBX::UI
