#pragma once
// One layout's timed-event bar above the toolbar: the event's playfield
// button in one of two places and the message bubble beside it, which opens
// away from the button, stays seven seconds and closes.
//
// Data fields: those of the layout element base, "buttonPositionLeft",
// "buttonPositionRight", "currentButtonParent", "heightReference",
// "timedEventPlayfieldButtonContainer", "buttonMessageContainer",
// "messageMaskContainer" (RectTransform ids), "timedEventPlayfieldButton",
// "messageButton" (KVTLongPressButton ids), "buttonMessageText" (a Label
// id), "offsetFromTopOfToolbar".
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/buttons/KVTLongPress.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::UI {

class KVTTimedEventToolbarElements : public KVTMultiLayoutElementBase {
public:
    static constexpr float MESSAGE_IDLE_DURATION = 7.0f;
    static constexpr float MESSAGE_MAXIMIZE_DURATION = 0.6f;
    static constexpr float MESSAGE_MINIMIZE_DURATION = 0.6f;
    static constexpr float MESSAGE_SLIDE_LEFT_OFFSET = 0.0f;
    static constexpr float MESSAGE_SLIDE_RIGHT_OFFSET = -150.0f;
    static constexpr KVTTweenerBase::TweenEasing MAXIMIZE_EASING =
        KVTTweenerBase::TweenEasing::IOSEaseOut;
    static constexpr KVTTweenerBase::TweenEasing MINIMIZE_EASING =
        KVTTweenerBase::TweenEasing::IOSEaseIn;
    const Engine::Vector2 MESSAGE_SLIDE_RIGHT_ANCHOR{0.0f, 0.5f};
    const Engine::Vector2 MESSAGE_SLIDE_LEFT_ANCHOR{1.0f, 0.5f};

    static void DescribeFields(Engine::FieldTable<KVTTimedEventToolbarElements>& t);

    void Init();
    void SetupTimedEventPlayfieldButton();
    // The button takes the place for the current hand; the flag is not used.
    void UpdateButtonPosition(bool isPortrait);
    // Ends both bubble tweens at their end values, without completions.
    void CleanUpAnimations();
    void CancelMaximizeTweener();
    void CancelMinimizeTweener();
    bool shouldContinueAnimating() const;
    void DoSlideAnimation(bool maximizesToRight);
    void UpdateButtonMessageText(const std::string& text);
    void SetPlayfieldSlideMessageAnimating(bool value) { animating = value; }
    static void SetObjectTransformActive(Engine::UI::RectTransform* rect, bool active);
    void SetButtonsInteraction(bool canInteract);
    float GetHeight() const;
    bool BlocksScreenPoint(Engine::Vector2 screenPos, const Engine::Camera* uiCam) const;

    Engine::Handle<Engine::UI::RectTransform> buttonPositionLeft, buttonPositionRight;
    Engine::Handle<Engine::UI::RectTransform> currentButtonParent;
    Engine::Handle<Engine::UI::RectTransform> heightReference;
    Engine::Handle<Engine::UI::RectTransform> timedEventPlayfieldButtonContainer;
    Engine::Handle<KVTLongPressButton> timedEventPlayfieldButton;
    float offsetFromTopOfToolbar = 0.0f;
    Engine::Handle<Engine::UI::RectTransform> buttonMessageContainer;
    Engine::Handle<Engine::UI::Label> buttonMessageText;
    Engine::Handle<KVTLongPressButton> messageButton;
    Engine::Handle<Engine::UI::RectTransform> messageMaskContainer;
    std::shared_ptr<KVTGenericTweener> maximizeTweener, minimizeTweener;
    bool animating = false;

protected:
    void OnDestroyed() override { CleanUpAnimations(); }

private:
    void SetMaskWidth(float width);
};

}  // namespace KVT::UI
