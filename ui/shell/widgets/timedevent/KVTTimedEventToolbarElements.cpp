/*
 * Runs one layout's event button and the message bubble that opens beside it. Init wires both
 * buttons to one tap handler and puts the event button on the side that suits the current hand. To
 * open the bubble, a caller sets the animating flag and then calls DoSlideAnimation, which widens
 * a mask over the message, waits, and narrows it again with two chained tweeners. A tap, a change
 * of place, the end of the closing tween and destruction all go through CleanUpAnimations, which
 * clears the flag and ends both tweeners.
 */
#include "ui/shell/widgets/timedevent/KVTTimedEventToolbarElements.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "game/base/services/KVTITimedEventLibraryManager.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"

namespace KVT::UI {

using Engine::UI::RectTransform;

void KVTTimedEventToolbarElements::DescribeFields(
    Engine::FieldTable<KVTTimedEventToolbarElements>& t) {
    // The base fields go in first. The strings below are the keys of the layout data, so they must
    // keep matching it even if a member is renamed.
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTTimedEventToolbarElements;
    t.Field("buttonPositionLeft", &E::buttonPositionLeft)
        .Field("buttonPositionRight", &E::buttonPositionRight)
        .Field("currentButtonParent", &E::currentButtonParent)
        .Field("heightReference", &E::heightReference)
        .Field("timedEventPlayfieldButtonContainer", &E::timedEventPlayfieldButtonContainer)
        .Field("timedEventPlayfieldButton", &E::timedEventPlayfieldButton)
        .Field("offsetFromTopOfToolbar", &E::offsetFromTopOfToolbar)
        .Field("buttonMessageContainer", &E::buttonMessageContainer)
        .Field("buttonMessageText", &E::buttonMessageText)
        .Field("messageButton", &E::messageButton)
        .Field("messageMaskContainer", &E::messageMaskContainer);
}

void KVTTimedEventToolbarElements::Init() {
    SetupTimedEventPlayfieldButton();
    // The argument is ignored. This call sets currentButtonParent, which BlocksScreenPoint tests,
    // from the hand setting, whatever the data held.
    UpdateButtonPosition(false);
}

void KVTTimedEventToolbarElements::SetupTimedEventPlayfieldButton() {
    // Without an event manager the tap still closes the bubble.
    auto onClick = [this] {
        if (auto* events = Common::KVTITimedEventLibraryManager::instance())
            events->HandleToolbarButtonClicked();
        CleanUpAnimations();
    };
    // Listeners are added without taking earlier ones off, so this is to run once per element.
    for (auto* button : {timedEventPlayfieldButton.Get(), messageButton.Get()})
        if (button) button->onClick.AddListener(onClick);
}

void KVTTimedEventToolbarElements::UpdateButtonPosition(bool /*isPortrait*/) {
    // Right-hand mode takes the left place, and the other mode the right one.
    currentButtonParent =
        KVTShellWidgetsHost::IsRightHandMode() ? buttonPositionLeft : buttonPositionRight;
    RectTransform* parent = currentButtonParent.Get();
    if (RectTransform* container = timedEventPlayfieldButtonContainer.Get(); container && parent) {
        container->GetObject().SetParent(&parent->GetObject(), false);
        container->SetAnchoredPosition({0.0f, 0.0f});
    }
    // Runs even when the container or the place is null: a bubble laid out for the former side
    // must not go on.
    CleanUpAnimations();
}

void KVTTimedEventToolbarElements::CancelMaximizeTweener() {
    if (maximizeTweener) maximizeTweener->EndTween(true, false);
}

void KVTTimedEventToolbarElements::CancelMinimizeTweener() {
    if (minimizeTweener) minimizeTweener->EndTween(true, false);
}

void KVTTimedEventToolbarElements::CleanUpAnimations() {
    animating = false;
    // Opening is ended before closing. The opening tween ends at full width and the closing one at
    // 0, so this order leaves the mask shut.
    CancelMaximizeTweener();
    CancelMinimizeTweener();
}

bool KVTTimedEventToolbarElements::shouldContinueAnimating() const {
    // A missing view stack counts as no view showing, so the flag alone decides then.
    const auto* stack = KVTShellWidgetsHost::ViewStack();
    return animating && !(stack && stack->WillAnyViewBeShowing());
}

void KVTTimedEventToolbarElements::SetMaskWidth(float width) {
    if (RectTransform* mask = messageMaskContainer.Get()) Extensions::SetSizeDeltaX(*mask, width);
}

void KVTTimedEventToolbarElements::DoSlideAnimation(bool maximizesToRight) {
    RectTransform* mask = messageMaskContainer.Get();
    RectTransform* container = buttonMessageContainer.Get();
    // The animating flag has to be set before the call; otherwise, or with a view about to show,
    // this just cleans up.
    if (!shouldContinueAnimating() || !mask || !container) {
        CleanUpAnimations();
        return;
    }
    // The bubble grows away from the button.
    mask->SetPivot(maximizesToRight ? MESSAGE_SLIDE_RIGHT_ANCHOR : MESSAGE_SLIDE_LEFT_ANCHOR);
    const float startWidth = 0.0f;
    // The label and canvases are brought up to date first, since the width measured below would
    // otherwise belong to the previous text.
    if (auto* label = buttonMessageText.Get()) label->ForceMeshUpdate();
    Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
    const float targetWidth = container->Size().x;
    // The message is pinned to the edge opposite the mask's pivot: opening to the right, the pivot
    // is at x = 0 and the anchor at x = 1. One point serves for both anchors, so the message does
    // not stretch as the mask widens.
    const Engine::Vector2 anchor =
        maximizesToRight ? MESSAGE_SLIDE_LEFT_ANCHOR : MESSAGE_SLIDE_RIGHT_ANCHOR;
    container->SetAnchors(anchor, anchor);
    Extensions::SetAnchoredPositionX(*container, maximizesToRight ? 0.0f : targetWidth);
    Extensions::SetAnchoredPositionX(
        *mask, maximizesToRight ? MESSAGE_SLIDE_LEFT_OFFSET : MESSAGE_SLIDE_RIGHT_OFFSET);

    // Clamping keeps the width between its two ends. With a target of 200, a factor of 0.25 gives
    // 50 while opening and 150 while closing.
    auto width = [this](float from, float to) {
        return [this, from, to](float f, bool) {
            SetMaskWidth(from + std::clamp(f, 0.0f, 1.0f) * (to - from));
        };
    };
    // Built first, so that the opening tween's completion has something to start. Its delay counts
    // from that start: 0.6 s opening, 7 s open and 0.6 s closing make about 8.2 s.
    minimizeTweener = std::make_shared<KVTGenericTweener>(
        width(targetWidth, 0.0f), MESSAGE_MINIMIZE_DURATION, MESSAGE_IDLE_DURATION, MINIMIZE_EASING,
        [this] { CleanUpAnimations(); });
    // Held weakly, so the completion does not keep a replaced closing tween alive; if it is gone,
    // nothing starts.
    std::weak_ptr<KVTGenericTweener> closing = minimizeTweener;
    maximizeTweener = std::make_shared<KVTGenericTweener>(width(startWidth, targetWidth),
                                                          MESSAGE_MAXIMIZE_DURATION, 0.0f,
                                                          MAXIMIZE_EASING, [closing] {
                                                              if (auto c = closing.lock())
                                                                  c->Start();
                                                          });
    maximizeTweener->Start();
}

void KVTTimedEventToolbarElements::UpdateButtonMessageText(const std::string& text) {
    if (auto* label = buttonMessageText.Get()) label->SetText(text);
}

void KVTTimedEventToolbarElements::SetObjectTransformActive(RectTransform* rect, bool active) {
    if (rect) rect->GetObject().SetActive(active);
}

void KVTTimedEventToolbarElements::SetButtonsInteraction(bool canInteract) {
    if (auto* bubble = messageButton.Get()) bubble->SetInteractable(canInteract);
    // The event button is hidden as well as disabled, while the bubble's button just stops
    // reacting.
    if (auto* button = timedEventPlayfieldButton.Get()) {
        button->SetInteractable(canInteract);
        button->GetObject().SetActive(canInteract);
    }
}

float KVTTimedEventToolbarElements::GetHeight() const {
    const RectTransform* reference = heightReference.Get();
    // The local scale counts too: a reference 80 high at a scale of 1.5 gives 120.
    return reference ? reference->Size().y * reference->GetObject().GetTransform().LocalScale().y
                     : 0.0f;
}

bool KVTTimedEventToolbarElements::BlocksScreenPoint(Engine::Vector2 screenPos,
                                                     const Engine::Camera* uiCam) const {
    // The whole rectangle of the button's place blocks touches, not just the button; without a
    // place nothing is blocked.
    const RectTransform* parent = currentButtonParent.Get();
    return parent && Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(
                         *parent, screenPos, uiCam);
}

}  // namespace KVT::UI
