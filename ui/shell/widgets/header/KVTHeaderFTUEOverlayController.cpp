/*
 * Draws a tutorial overlay that points at one of the header's buttons by laying a copy of the
 * button's picture over it and fitting an arrow and a label around it. The controller passes text,
 * dismiss action and overlay type to every instanced layout, not just the displayed one. Each
 * layout then measures the live header button in canvas space and places its own parts from that.
 * On a screen size change the layouts wait for the header to report its floating buttons
 * repositioned before they aim again, using the overlay type they remembered.
 */
#include "ui/shell/widgets/header/KVTHeaderFTUEOverlayController.h"

#include <cmath>

#include "engine/core/World.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/header/KVTHeaderController.h"

namespace KVT::UI {

using Engine::UI::RectTransform;
using Extensions::GetCanvasSpaceRect;

// The strings are the keys under which layout data is bound to these members, so renaming one here
// also means changing the data.
void KVTHeaderFTUEOverlayElements::DescribeFields(
    Engine::FieldTable<KVTHeaderFTUEOverlayElements>& t) {
    using E = KVTHeaderFTUEOverlayElements;
    DescribeLayoutPresentationFields(t)
        .Field("backgroundButton", &E::backgroundButton)
        .Field("iconContainer", &E::iconContainer)
        .Field("icon", &E::icon)
        .Field("arrowTransform", &E::arrowTransform)
        .Field("ftueLabel", &E::ftueLabel)
        .Field("leftLabelSpacer", &E::leftLabelSpacer)
        .Field("rightLabelSpacer", &E::rightLabelSpacer)
        .Field("labelLayoutGroup", &E::labelLayoutGroup)
        .Field("arrowVerticalOffset", &E::arrowVerticalOffset)
        .Field("labelLeadingOffset", &E::labelLeadingOffset)
        .Field("labelTrailingOffset", &E::labelTrailingOffset)
        .Field("phoneTextSize", &E::phoneTextSize)
        .Field("tabletTextSize", &E::tabletTextSize);
}

void KVTHeaderFTUEOverlayElements::EnableSpecificOverlay(OverlayType type) {
    // Stored before any early return, so a later reposition can retry this type even if the header
    // or its button was not available now.
    lastOverlay = type;
    KVTHeaderController* header = KVTShellWidgetsHost::Header();
    Engine::UI::Button* target = nullptr;
    switch (type) {
        case OverlayType::Settings:
            target = header ? header->GetSettingsButton() : nullptr;
            break;
        case OverlayType::Leaderboard:
        // Both types point at the same header button, so they differ only in the type remembered.
        case OverlayType::Calendar:
            target = header ? header->GetWinningDealButton() : nullptr;
            break;
        default:
            Common::KVTLogger::LogErrorFormat("No FTUE overlay defined for: {0}",
                                              static_cast<int>(type));
            if (auto* c = iconContainer.Get()) c->GetObject().SetActive(false);
            return;
    }
    auto* targetRect = target ? RectTransform::Of(target->GetObject()) : nullptr;
    auto* own = RectTransform::Of(GetObject());
    if (!targetRect || !own || !icon || !iconContainer || !arrowTransform) return;
    // An earlier call with an undefined type may have hidden the container, so it is shown again
    // here.
    iconContainer->GetObject().SetActive(true);
    // The picture lies exactly over the button.
    if (auto* picture = target->GetObject().Find<Engine::UI::Image>())
        icon->SetSprite(picture->GetSprite());
    const Engine::Rect b = GetCanvasSpaceRect(*targetRect);
    if (auto* iconRect = RectTransform::Of(icon->GetObject()))
        iconRect->SetSizeDelta({b.width, b.height});
    // Canvas-space y grows downwards here while the anchored position grows upwards, hence the
    // minus sign. A button at x 40, y 20, sized 80 by 60, gives (80, -50).
    iconContainer->SetAnchoredPosition({b.x + b.width / 2, -(b.y + b.height / 2)});

    // The side is judged in canvas units on both sides of the comparison:
    // the button's centre against the overlay's edges. A button exactly in
    // the middle counts as on the right.
    const Engine::Rect r = GetCanvasSpaceRect(*own);
    const float buttonX = b.x + b.width / 2;
    // With an overlay from 0 to 1000 and a button centre at 80, the distances are 80 and 920, so
    // the button is on the left.
    const bool onLeft = (buttonX - r.x) < (r.x + r.width - buttonX);
    Engine::Transform& arrow = arrowTransform->GetObject().GetTransform();
    const Engine::Vector3 s = arrow.LocalScale();
    // Taking the absolute value first makes the result independent of the previous aim: a scale of
    // -1.5 becomes 1.5 on the left and stays -1.5 on the right, however often this runs.
    arrow.SetLocalScale({onLeft ? std::fabs(s.x) : -std::fabs(s.x), s.y, s.z});
    const Engine::Rect a = GetCanvasSpaceRect(*arrowTransform);
    arrowTransform->SetInsetAndSizeFromParentEdge(
        Engine::UI::Edge::Top, b.height + arrowVerticalOffset, arrowTransform->Size().y);
    const float rRight = r.x + r.width, aRight = a.x + a.width;
    if (auto* left = leftLabelSpacer.Get(); left && rightLabelSpacer) {
        auto* right = rightLabelSpacer.Get();
        if (onLeft) {
            // The spacer on the button's side reserves the width up to the arrow's far edge plus
            // the leading offset, so the label starts beyond the arrow. With the overlay at 0, the
            // arrow ending at 200 and an offset of 20, that is 220. The opposite spacer takes the
            // flexible width.
            left->SetMinWidth((aRight - r.x) + labelLeadingOffset);
            left->SetFlexibleWidth(-1.0f);
            right->SetMinWidth(labelTrailingOffset);
            right->SetFlexibleWidth(SPACER_FLEXIBLE_WIDTH);
        } else {
            left->SetMinWidth(labelTrailingOffset);
            left->SetFlexibleWidth(SPACER_FLEXIBLE_WIDTH);
            // Mirror case, measured from the overlay's right edge back to the arrow's right edge.
            right->SetMinWidth((rRight - aRight) + labelLeadingOffset);
            right->SetFlexibleWidth(-1.0f);
        }
    }
    if (auto* group = labelLayoutGroup.Get()) {
        auto padding = group->Padding();
        // Padding is whole units, so the cast drops any fraction: 123.7 becomes 123.
        padding.top = static_cast<int>((a.y + a.height) - r.y);
        group->SetPadding(padding);
    }
    if (auto* label = ftueLabel.Get())
        label->SetFontSize(KVTShellWidgetsHost::IsTablet() ? tabletTextSize : phoneTextSize);
}

void KVTHeaderFTUEOverlayElements::SetTextOnCurrentOverlay(const std::string& text) {
    if (auto* label = ftueLabel.Get()) label->SetText(text);
}

void KVTHeaderFTUEOverlayElements::HandleScreenSizeChanged() {
    KVTHeaderController* header = KVTShellWidgetsHost::Header();
    if (!header) return;
    const Common::KVTDelegate<> aim(
        this, &KVTHeaderFTUEOverlayElements::HandleFloatingButtonsRepositioned);
    // Removing the handler first keeps a single subscription when several size changes arrive
    // before the buttons are repositioned.
    header->onFloatingButtonRepositioned.Unsubscribe(aim);
    header->onFloatingButtonRepositioned.Subscribe(aim);
}

// Runs once per screen size change: it aims again with the remembered type, then drops its own
// subscription until HandleScreenSizeChanged renews it.
void KVTHeaderFTUEOverlayElements::HandleFloatingButtonsRepositioned() {
    EnableSpecificOverlay(lastOverlay);
    if (KVTHeaderController* header = KVTShellWidgetsHost::Header())
        header->onFloatingButtonRepositioned.Unsubscribe(Common::KVTDelegate<>(
            this, &KVTHeaderFTUEOverlayElements::HandleFloatingButtonsRepositioned));
}

void KVTHeaderFTUEOverlayController::SetText(const std::string& text) {
    for (auto* e : instancedLayouts)
        if (auto* label = e->ftueLabel.Get()) label->SetText(text);
}

void KVTHeaderFTUEOverlayController::SetDismissCallback(const std::function<void()>& action) {
    // Adds to the button's listeners and removes none, so a second call does not replace the
    // earlier action.
    for (auto* e : instancedLayouts)
        if (auto* button = e->backgroundButton.Get()) button->onClick.AddListener(action);
}

void KVTHeaderFTUEOverlayController::EnableSpecificOverlay(
    KVTHeaderFTUEOverlayElements::OverlayType type) {
    for (auto* e : instancedLayouts) e->EnableSpecificOverlay(type);
}

void KVTHeaderFTUEOverlayController::HandleScreenSizeChangedEvent() {
    for (auto* e : instancedLayouts) e->HandleScreenSizeChanged();
}

void KVTHeaderFTUEOverlayController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

// Null while no layout is displayed. Otherwise the pointer refers into the displayed element and
// is good only as long as that element lives.
const KVTPresentationParams* KVTHeaderFTUEOverlayController::GetPresentationParams() {
    return currentlyDisplayedElement ? &currentlyDisplayedElement->presentationParams : nullptr;
}
Engine::Object* KVTHeaderFTUEOverlayController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->presentationTarget.Get()
                                     : nullptr;
}

// The subscription lasts only while the component is enabled, and OnDisabled must build its
// delegate from the same object and method to match it. Without a view stack at this moment
// nothing is subscribed.
void KVTHeaderFTUEOverlayController::OnEnabled() {
    if (auto* stack = KVTShellWidgetsHost::ViewStack())
        stack->DelHandleScreenSizeChanged.Subscribe(Common::KVTDelegate<>(
            this, &KVTHeaderFTUEOverlayController::HandleScreenSizeChangedEvent));
}
void KVTHeaderFTUEOverlayController::OnDisabled() {
    if (auto* stack = KVTShellWidgetsHost::ViewStack())
        stack->DelHandleScreenSizeChanged.Unsubscribe(Common::KVTDelegate<>(
            this, &KVTHeaderFTUEOverlayController::HandleScreenSizeChangedEvent));
}

}  // namespace KVT::UI
