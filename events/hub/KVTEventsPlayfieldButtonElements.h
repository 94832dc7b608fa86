#pragma once
// One layout of the in-game events button: the button (icon, compact timer
// and count badge) in one of two side containers inside a group container
// that slides with the toolbar.
//
// Data fields: those of the layout element base, "buttonRoot", "groupContainer",
// "heightReference", "leftButtonContainer", "rightButtonContainer"
// (RectTransform ids), "iconWidget" (KVTEventIconWidget id),
// "playfieldButton" (KVTLongPressButton id).
#include <functional>
#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "events/hub/KVTEventIconWidget.h"
#include "ui/controls/buttons/KVTLongPress.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Events {
class KVTIEventInstance;
class KVTEventsHubManager;
}  // namespace KVT::Events

namespace KVT::Events::UI {

class KVTEventsPlayfieldButtonElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static constexpr float TOGGLE_ANIMATION_DURATION = 0.25f;
    static void DescribeFields(Engine::FieldTable<KVTEventsPlayfieldButtonElements>& t);

    void Init() { UpdateLayout(); }
    // Places the group for the toolbar and the button on its side.
    void UpdateLayout();
    void SetTimerText(const std::string& text);
    void SetIcon(const KVTIEventInstance& instance);
    void SetBadgeNumber(int number);
    void SetButtonVisible(bool visible);
    bool IsButtonVisible() const;
    void SetButtonInteractable(bool interactable);
    void SetOnEventButtonPressedCallback(std::function<void()> action);
    void OnToolbarToggled(bool toolbarShowing);
    void AnimateToolbarToggled(bool toolbarShowingAndFollowed);
    float GetTargetHeightWithToolbar(bool toolbarShowingAndFollowed) const;
    float GetHeightAboveToolbar() const;
    void SetGroupContainerAnchoredPosition(Engine::Vector2 position);
    std::shared_ptr<KVT::UI::KVTTweenerBase> GetPlayfieldButtonAnchoredPositionAnimation(
        Engine::Vector2 from, Engine::Vector2 to, float duration, float delay,
        KVT::UI::KVTTweenerBase::TweenEasing easing, KVT::UI::KVTAnimationCurvePtr curve);
    Engine::UI::RectTransform* groupContainerRect() const { return groupContainer.Get(); }
    Engine::UI::RectTransform* leftButtonContainerRect() const { return leftButtonContainer.Get(); }
    Engine::UI::RectTransform* rightButtonContainerRect() const {
        return rightButtonContainer.Get();
    }
    Engine::UI::RectTransform* currentButtonContainer() const {
        return currentButtonContainer_.Get();
    }
    const std::shared_ptr<KVT::UI::KVTTweenerBase>& toggleAnimation() const {
        return toggleAnimation_;
    }

    Engine::Handle<Engine::UI::RectTransform> buttonRoot, groupContainer, heightReference,
        leftButtonContainer, rightButtonContainer;
    Engine::Handle<KVTEventIconWidget> iconWidget;
    Engine::Handle<KVT::UI::KVTLongPressButton> playfieldButton;

protected:
    void OnDestroyed() override;

private:
    KVTEventsHubManager* Hub() const;

    Engine::Handle<Engine::UI::RectTransform> currentButtonContainer_;
    std::shared_ptr<KVT::UI::KVTTweenerBase> toggleAnimation_;
};

}  // namespace KVT::Events::UI
