/*
 * Opens a toast strip beside the events button by scaling it, and hides it again. The event
 * element's ConfigToast first attaches the element under the button, which also picks the left or
 * right strip as toastRect, and only then calls HandleToastForAnimation to collapse the strip,
 * fill in the text and start the scale tween. That tween is kept in _currentToastTweener until
 * CancelTweener or OnDestroyed removes it. The controller cancels it on screen changes and on
 * dismissal.
 */
#include "ui/controls/toasts/KVTPlayfieldButtonToastElement.h"

#include "ui/controls/toasts/KVTPlayfieldButtonToastHost.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::UI {

void KVTPlayfieldButtonToastElement::DescribeFields(
    Engine::FieldTable<KVTPlayfieldButtonToastElement>& t) {
    using E = KVTPlayfieldButtonToastElement;
    auto base = t.As<KVTToastElement>();
    KVTToastElement::DescribeFields(base);
    t.Field("leftPosition", &E::leftPosition)
        .Field("rightPosition", &E::rightPosition)
        .Field("toastLabelLeftPosition", &E::toastLabelLeftPosition)
        .Field("circle", &E::circle);
}

void KVTPlayfieldButtonToastElement::SetToastText(const KVTToastConfig& config) {
    // The strip's text is never underlined.
    if (auto* label = toastLabel.Get()) label->SetText(config.text);
    // Both labels get the text whichever side is in use, so this does not depend on the side
    // chosen when attaching.
    if (auto* left = toastLabelLeftPosition.Get()) left->SetText(config.text);
}

void KVTPlayfieldButtonToastElement::HandleToastForAnimation(
    const KVTToastManager::ToastDisplayInfo& info) {
    GetObject().SetActive(true);
    GetObject().SetAsFirstSibling();  // behind the button
    if (auto* rect = Engine::UI::RectTransform::Of(GetObject())) rect->SetAnchoredPosition({0, 0});
    // The strip must be collapsed before StartSlideAnimation, which takes the current scale as its
    // starting point; a strip left at full width would have nothing to grow.
    if (auto* strip = toastRect.Get()) strip->GetObject().GetTransform().SetLocalScale({0, 1, 0});
    if (info.config) SetToastText(*info.config);
    if (auto* host = KVTPlayfieldButtonToastHost::instance();
        host && host->bringBackgroundCameraToFront)
        host->bringBackgroundCameraToFront();
    StartSlideAnimation();
}

void KVTPlayfieldButtonToastElement::StartSlideAnimation() {
    auto* strip = toastRect.Get();
    if (!strip) return;
    Engine::Object& o = strip->GetObject();
    // With a delay of 0.2 and a duration of 0.2, the strip is fully open 0.4 after the start.
    _currentToastTweener = KVTScaleTweener::GetPooledTween(o.GetTransform().LocalScale(), {1, 1, 1},
                                                           &o, false, TOAST_DURATION, TOAST_DELAY);
    _currentToastTweener->Start();
}

void KVTPlayfieldButtonToastElement::AdjustClickableAreaToToastRect() {
    auto* area = clickableArea.Get();
    auto* strip = toastRect.Get();
    if (!area || !strip) return;
    area->GetObject().SetActive(true);
    area->GetObject().SetParent(&strip->GetObject(), false);
    if (auto* rect = Engine::UI::RectTransform::Of(area->GetObject())) {
        // Anchors from corner to corner with zero offsets make the tap area fill the strip, and as
        // its child it grows along with the strip.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

// Hides the element and sends the camera back even when no tween is held. The tween is moved out
// of the member, so a repeated call finds nothing left to remove.
void KVTPlayfieldButtonToastElement::CancelTweener() {
    GetObject().SetActive(false);
    if (auto* host = KVTPlayfieldButtonToastHost::instance();
        host && host->sendBackgroundCameraToBack)
        host->sendBackgroundCameraToBack();
    if (auto tweener = std::move(_currentToastTweener)) tweener->Remove(false, false);
}

void KVTPlayfieldButtonToastElement::OnDestroyed() {
    // The tween works on the strip's transform, so it must not outlive the element.
    if (auto tweener = std::move(_currentToastTweener)) tweener->Remove(false, false);
}

// [event element]

void KVTEventPlayfieldButtonToastElement::DescribeFields(
    Engine::FieldTable<KVTEventPlayfieldButtonToastElement>& t) {
    auto base = t.As<KVTPlayfieldButtonToastElement>();
    KVTPlayfieldButtonToastElement::DescribeFields(base);
}

void KVTEventPlayfieldButtonToastElement::ConfigToast(const KVTToastConfig& config) {
    auto* manager = KVTToastManager::instance();
    const auto* current =
        manager && manager->currentToastInfo() ? &*manager->currentToastInfo() : nullptr;
    // Relies on the manager storing the current toast info before it configures the controller.
    // Any other kind of toast gets the ordinary configuration.
    if (!current || !KVTToastManager::IsToastTypePlayfieldButton(*current)) {
        KVTToastElement::ConfigToast(config, true);
        return;
    }
    // Hidden first, so a failed attach leaves nothing on screen; HandleToastForAnimation turns the
    // element on again.
    GetObject().SetActive(false);
    if (auto* area = clickableArea.Get()) {
        // One tap action however often the toast is shown.
        area->onClick.RemoveAllListeners();
        if (config.tappedCB) area->onClick.AddListener(config.tappedCB);
    }
    if (AttachToastToPlayfieldButton()) HandleToastForAnimation(*current);
}

bool KVTEventPlayfieldButtonToastElement::AttachToastToPlayfieldButton() {
    auto* host = KVTPlayfieldButtonToastHost::instance();
    if (!host || !host->playfieldButton) return false;
    const auto button = host->playfieldButton();
    if (!button) return false;
    // An element made for any orientation matches either.
    const bool sameOrientation =
        KVTLayout::IsMatch(button->layout.orientation, layoutType().orientation);
    // A mismatch in orientation is accepted only when the button's layout is for a tablet.
    if (!sameOrientation && button->layout.device != KVTLayout::LayoutDevices::Tablet) return false;
    const bool right = host->shouldShowPlayfieldButtonOnRight &&
                       host->shouldShowPlayfieldButtonOnRight(button->layout);
    // Must be set before AdjustClickableAreaToToastRect, which puts the tap area under toastRect.
    // Without a side callback the left strip is used.
    toastRect = right ? rightPosition : leftPosition;
    if (auto* r = rightPosition.Get()) r->GetObject().SetActive(right);
    if (auto* l = leftPosition.Get()) l->GetObject().SetActive(!right);
    if (!button->buttonRoot) return false;
    GetObject().SetParent(button->buttonRoot, true);
    AdjustClickableAreaToToastRect();
    return true;
}

// [controller]

void KVTPlayfieldButtonToastController::CancelPlayfieldButtonToastTweener() {
    for (KVTToastElement* e : instancedLayouts)
        if (auto* p = dynamic_cast<KVTPlayfieldButtonToastElement*>(e)) p->CancelTweener();
}

// The manager also calls this while preparing a toast, before ConfigToast, so the cancel comes
// ahead of the new strip's animation. A later call hides a strip that is already showing.
void KVTPlayfieldButtonToastController::HandleScreenSizeChanged(const KVTLayout& layout) {
    KVTToastController::HandleScreenSizeChanged(layout);
    CancelPlayfieldButtonToastTweener();
}

void KVTPlayfieldButtonToastController::ViewWasDismissed() {
    KVTToastController::ViewWasDismissed();
    CancelPlayfieldButtonToastTweener();
}

}  // namespace KVT::UI
