/*
 * Runs the timed-event toolbar: it plays the event's message once as a slide and moves the bar in
 * and out of view. The frame update waits until neither a view nor the loading screen is up, then
 * starts the message on the displayed element. isToolbarShowing holds the wanted state, and both
 * the toggle and a change of screen size derive the bar's height position from it. A running slide
 * is kept in toggleAnimation, which the next toggle consults, the slide's end clears and
 * destruction takes down.
 */
#include "ui/shell/widgets/timedevent/KVTTimedEventToolbarController.h"

#include "content/assets/KVTLoadingScreenController.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "game/base/services/KVTITimedEventLibraryManager.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/tablebars/KVTTableBarRules.h"

namespace KVT::UI {

using Engine::UI::RectTransform;

void KVTTimedEventToolbarController::Init() {
    for (auto* e : instancedLayouts) e->Init();
}

void KVTTimedEventToolbarController::DoUpdate(Common::KVTTimeVals timeVals) {
    KVTMultiLayoutUI::DoUpdate(timeVals);
    if (!shown && CanShowPlayfieldMessageToast()) {
        // Set before the message is looked up, so the automatic start happens once even if there
        // is no text at that moment.
        shown = true;
        HandlePlayfieldButtonMessageAnimation();
    }
}

// A missing view stack counts as no view being displayed, so only the loading screen can then hold
// the message back.
bool KVTTimedEventToolbarController::CanShowPlayfieldMessageToast() const {
    const auto* stack = KVTShellWidgetsHost::ViewStack();
    return !(stack && stack->IsViewDisplayed()) &&
           !Assets::KVTLoadingScreenController::isLoadingScreenVisible();
}

void KVTTimedEventToolbarController::HandlePlayfieldButtonMessageAnimation() {
    KVTTimedEventToolbarElements* e = currentlyDisplayedElement;
    if (!e) return;
    // Clears what an earlier run left behind before anything else, so a repeated call starts
    // afresh. This also happens when there turns out to be no text.
    e->CleanUpAnimations();
    auto* events = Common::KVTITimedEventLibraryManager::instance();
    const std::string text = events ? events->GetToolbarMessageText() : std::string();
    if (text.empty()) {
        e->SetPlayfieldSlideMessageAnimating(false);
        return;
    }
    e->SetPlayfieldSlideMessageAnimating(true);
    e->UpdateButtonMessageText(text);
    // Comes last, so the new text is in place before the slide starts. The hand in use is passed
    // along at this moment.
    e->DoSlideAnimation(KVTShellWidgetsHost::IsRightHandMode());
}

void KVTTimedEventToolbarController::SetButtonsInteraction(bool canInteract) {
    for (auto* e : instancedLayouts) e->SetButtonsInteraction(canInteract);
}

float KVTTimedEventToolbarController::GetHeight() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetHeight() : 0.0f;
}

float KVTTimedEventToolbarController::GetToolbarOffset() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->offsetFromTopOfToolbar : 0.0f;
}

void KVTTimedEventToolbarController::HandleSwitchButtonPosition(bool isPortrait) {
    if (currentlyDisplayedElement) currentlyDisplayedElement->UpdateButtonPosition(isPortrait);
}

bool KVTTimedEventToolbarController::BlocksScreenPoint(Engine::Vector2 screenPos,
                                                       const Engine::Camera* uiCam) const {
    return currentlyDisplayedElement &&
           currentlyDisplayedElement->BlocksScreenPoint(screenPos, uiCam);
}

void KVTTimedEventToolbarController::HandleScreenSizeChanged(const KVTLayout& currentLayout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    const bool portrait =
        !currentLayout.IsOrientationMatch(KVTLayout::LayoutOrientations::Landscape);
    HandleSwitchButtonPosition(portrait);
    // Only portrait places the bar here. It is set straight to its end position without a slide: 0
    // when showing, or -200 for a travel distance of 200 when not.
    if (!portrait || !currentlyDisplayedElement) return;
    if (auto* rect = RectTransform::Of(currentlyDisplayedElement->GetObject()))
        Extensions::SetAnchoredPositionY(*rect, isToolbarShowing ? 0.0f : -toggleTravelDistance);
}

void KVTTimedEventToolbarController::TogglePlayfieldToolbar(bool toolbarShowing,
                                                            std::function<void()> onCompletion) {
    const bool portrait = KVTUIManagerBaseCore::currentLayout().orientation !=
                          KVTLayout::LayoutOrientations::Landscape;
    const KVTPlayfieldToggle decision = DecidePlayfieldToggle(toggleAnimation != nullptr, portrait);
    // A dropped request leaves the recorded state alone. Any other decision records it even if
    // nothing slides, so a later change of screen size can place the bar correctly.
    if (decision != KVTPlayfieldToggle::Dropped) isToolbarShowing = toolbarShowing;
    RectTransform* rect = currentlyDisplayedElement
                              ? RectTransform::Of(currentlyDisplayedElement->GetObject())
                              : nullptr;
    // Callers may wait for the completion, so it also runs, at once, when the request is dropped,
    // needs no slide or has no rect to move.
    if (decision != KVTPlayfieldToggle::Slide || !rect) {
        if (onCompletion) onCompletion();
        return;
    }
    const Engine::Vector2 from = rect->AnchoredPosition();
    const Engine::Vector2 to{from.x, toolbarShowing ? 0.0f : -toggleTravelDistance};
    toggleAnimation = KVTAnchoredPositionTweener::GetPooledTween(
        from, to, rect, TOGGLE_ANIMATION_DURATION, TOGGLE_ANIMATION_DELAY,
        KVTTweenerBase::TweenEasing::IOSEaseInOut, [this, onCompletion = std::move(onCompletion)] {
            // Cleared before the callback runs, so a callback that toggles again is not taken for
            // a request during a running slide.
            toggleAnimation = nullptr;
            if (onCompletion) onCompletion();
        });
    toggleAnimation->Start();
}

void KVTTimedEventToolbarController::OnDestroyed() {
    if (toggleAnimation) {
        // The completion captures this, so it is detached before the tween is removed; otherwise
        // it could run on a destroyed controller. The caller's callback goes with it and does not
        // run.
        toggleAnimation->ClearOnTweenCompleted();
        if (auto* manager = KVTTweenManager::instance())
            manager->RemoveTweener(toggleAnimation, false, false);
        toggleAnimation = nullptr;
    }
}

}  // namespace KVT::UI
