#pragma once
// The weekly event's button on the playfield: the event's badge with the
// time left, in the corner opposite the playing hand, raised with the
// toolbar in the layouts that follow it; a tap opens the event's map. A
// persistent screen the UI manager builds once and reaches through
// KVTIWeeklyEventsPlayfieldButton.
//
// Element fields: those of KVTMultiLayoutElementBase, "buttonRoot",
// "groupContainer", "heightReference", "leftButtonContainer",
// "rightButtonContainer" (RectTransform ids), "badgeWidget"
// (KVTEventBadgeWidget id), "playfieldButton" (Button id). Controller:
// "layoutPrefabs".
#include <functional>

#include "engine/ui/Button.h"
#include "events/weekly/KVTEventBadgeWidget.h"
#include "game/base/services/KVTISagaMapScreens.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/framework/views/KVTIUIBackground.h"

namespace KVT::SagaMap {

class KVTWeeklyEventsPlayfieldButtonElements : public UI::KVTMultiLayoutElementBase {
public:
    static constexpr float TOOLBAR_TWEEN_SECONDS = 0.25f;

    static void DescribeFields(Engine::FieldTable<KVTWeeklyEventsPlayfieldButtonElements>& t);

    void SetOnEventButtonPressedCallback(std::function<void()> action);
    void SetBadgeTimerText(const std::string& text, bool showTimer);
    void SetButtonInteractable(bool interactable);
    void SetButtonVisible(bool visible);
    // Raised to the toolbar where this layout follows it; in the container
    // opposite the playing hand.
    void UpdateLayout(bool toolbarShowing, bool rightHandMode);
    // A running toolbar tween ends where it stands; a new one starts there.
    void AnimateToolbarToggled(bool toolbarShowing);
    // With the toolbar showing its height in this layout less the bottom
    // safe-area inset; without it the mini bottom bar's height.
    float GetTargetHeightWithToolbar(bool toolbarShowing) const;
    float GetHeightAboveToolbar() const;
    bool MatchesToolbarHeight() const;
    Engine::UI::RectTransform* GetGroupContainerRectTransform() const {
        return groupContainer.Get();
    }
    Engine::UI::RectTransform* GetLeftButtonContainerRectTransform() const {
        return leftButtonContainer.Get();
    }
    Engine::UI::RectTransform* GetRightButtonContainerRectTransform() const {
        return rightButtonContainer.Get();
    }

    Engine::Handle<Engine::UI::RectTransform> buttonRoot, groupContainer, heightReference,
        leftButtonContainer, rightButtonContainer, currentButtonContainer;
    Engine::Handle<Events::UI::KVTEventBadgeWidget> badgeWidget;
    Engine::Handle<Engine::UI::Button> playfieldButton;
    UI::KVTTweenerPtr toggleAnimation;
    // The controller's host, which gives the toolbar's and the mini bottom
    // bar's heights; set before the first layout.
    const Common::KVTIWeeklyEventsPlayfieldButton::Host* host = nullptr;

protected:
    void OnDestroyed() override;
};

class KVTWeeklyEventsPlayfieldButtonController
    : public UI::KVTMultiLayoutUI<KVTWeeklyEventsPlayfieldButtonElements>,
      public virtual UI::KVTIPersistentUI,
      public UI::KVTIHandednessChangedHandler,
      public UI::KVTIUIBackground,
      public Common::KVTIWeeklyEventsPlayfieldButton {
public:
    static void DescribeFields(Engine::FieldTable<KVTWeeklyEventsPlayfieldButtonController>& t);

    void Init(const UI::KVTLayout& currentLayout, const UI::KVTLayout& supportedLayouts) override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void HandleScreenSizeChanged(const UI::KVTLayout& layout) override;
    void HandleHandednessChanged(UI::KVTHandedness handedness) override;
    // Re-parented under the canvas, keeping its local scale.
    void SetUIBackgroundCanvasParent(Engine::Object& canvas) override;
    void OnEventButtonPressed();

    // KVTIWeeklyEventsPlayfieldButton.
    void SetHost(Host host) override { host_ = std::move(host); }
    void SetOnEventButtonPressed(std::function<void()> action) override {
        onPressed_ = std::move(action);
    }
    void SetButtonVisible(bool visible) override;
    bool IsButtonVisible() const override;
    void SetButtonInteractable(bool interactable) override;
    void OnToolbarToggled(bool toolbarShowing) override;
    float GetHeightAboveToolbar() const override;

    // The event's badge on every layout, shown, with the time left.
    void UpdateEventBadge();
    void UpdateBadgeTimerText();
    // A card group touched on the table: a press is then ignored.
    bool CardOnTheWay() const { return host_.cardOnTheWay && host_.cardOnTheWay(); }

private:
    Host host_;
    std::function<void()> onPressed_;
    UI::KVTHandedness handedness_ = UI::KVTHandedness::Right;
    bool toolbarShowing_ = true;
    std::string timerText_;
};

}  // namespace KVT::SagaMap
