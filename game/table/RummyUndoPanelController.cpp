/*
 * Drives the undo control in two ways: placement, click action and blocking go through
 * ForEachLayout to the layouts' elements, while visibility acts on the controller's own object and
 * then on the displayed element alone. Blocking and visibility are separate settings, and neither
 * setter touches the other.
 */
#include "game/table/RummyUndoPanelController.h"

#include "engine/anim/AnimatorComponent.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/table/RummyHUDControlHelpers.h"
#include "ui/framework/layout/KVTLayoutFields.h"

namespace Rummy::Table {

using namespace ControlHelpers;

void RummyUndoPanelElement::DescribeFields(Engine::FieldTable<RummyUndoPanelElement>& t) {
    t.Field("layoutType", &RummyUndoPanelElement::_layoutType)
        .Field("undoButton", &RummyUndoPanelElement::undoButton)
        .Field("buttonIdleAnimationStateName", &RummyUndoPanelElement::buttonIdleAnimationStateName)
        .Field("buttonFadeInAnimationStateName",
               &RummyUndoPanelElement::buttonFadeInAnimationStateName);
}

void RummyUndoPanelController::DescribeFields(Engine::FieldTable<RummyUndoPanelController>& t) {
    t.Field("layoutPrefabs", &RummyUndoPanelController::layoutPrefabs);
}

void RummyUndoPanelController::SetPositionAndScale(Engine::Vector2 position, float scale) {
    ForEachLayout([&](RummyUndoPanelElement& e) { PlaceElement(e, position, scale); });
}

void RummyUndoPanelController::SetUndoButtonOnClickAction(std::function<void()> onClick) {
    ForEachLayout([&](RummyUndoPanelElement& e) { SetClick(e.undoButton.Get(), onClick); });
}

void RummyUndoPanelController::SetUndoButtonBanterBlocked(bool isBlocked) {
    ForEachLayout([&](RummyUndoPanelElement& e) {
        if (auto* b = e.undoButton.Get()) b->SetInteractable(!isBlocked);
    });
}

void RummyUndoPanelController::SetUndoButtonVisible(bool shouldShowButton) {
    // Done before the early returns, so the panel shows or hides even when no element is displayed
    // or the element has no animator.
    GetObject().SetActive(shouldShowButton);
    RummyUndoPanelElement* shown = currentlyDisplayedElement;
    if (shown == nullptr) return;
    Engine::Anim::AnimatorComponent* animator = shown->buttonStateAnimator.Get();
    // Without an animator the button's own active flag stays as it was, and the panel's object
    // alone decides.
    if (animator == nullptr) return;
    if (auto* button = shown->undoButton.Get()) button->GetObject().SetActive(shouldShowButton);
    // Comes after the button is made active, so the fade-in starts on a shown button. Hiding plays
    // nothing, and each call with true asks for the fade-in again.
    if (shouldShowButton) animator->GetAnimator().Play(shown->buttonFadeInAnimationStateName);
}

}  // namespace Rummy::Table
