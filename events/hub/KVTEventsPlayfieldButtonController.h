#pragma once
// The in-game events button: one event's icon, compact countdown and count
// badge above the toolbar; a tap opens the events hub. It lives under the
// background canvas for as long as the app runs. Every change applies to
// every layout; queries read the layout on screen.
//
// Data fields: "layoutPrefabs".
#include <functional>
#include <memory>
#include <string>

#include "events/hub/KVTEventsPlayfieldButtonElements.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTIUIBackground.h"

namespace KVT::Events::UI {

class KVTEventsPlayfieldButtonController
    : public KVT::UI::KVTMultiLayoutUI<KVTEventsPlayfieldButtonElements>,
      public virtual KVT::UI::KVTIPersistentUI,
      public KVT::UI::KVTIHandednessChangedHandler,
      public KVT::UI::KVTIUIBackground {
public:
    using InstancePtr = std::shared_ptr<KVTIEventInstance>;
    static void DescribeFields(Engine::FieldTable<KVTEventsPlayfieldButtonController>& t);

    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    // Moves the button at once to the side the handedness setting asks for.
    void HandleHandednessChanged(KVT::UI::KVTHandedness handedness) override;
    void SetUIBackgroundCanvasParent(Engine::Object& parent) override;
    void SetEvent(const InstancePtr& instance);
    // True shows the button when the hub allows it; false hides it.
    void SetButtonVisible(bool visible);

    void SetEventButtonPressedCallback(std::function<void()> action);
    void UpdateTimerText();
    void UpdateLayout();
    const InstancePtr& GetDisplayedEvent() const { return eventToShow; }
    void SetButtonContainerAnchoredPositionForCurrentLayout(Engine::Vector2 position);
    void SetButtonInteractable(bool interactable);
    bool IsButtonVisibleForCurrentLayout() const;
    void RefreshBadge();
    void OnToolbarToggled(bool toolbarShowing);
    float GetHeightAboveToolbar() const;

private:
    InstancePtr eventToShow;
    // The last whole second the countdown was written for, so that a frame
    // within the same second formats nothing.
    long long shownSecond_ = -1;
    std::string shownText_;
};

}  // namespace KVT::Events::UI
