/*
 * Turns pointer events, cancels and changes of the interactable flag into one stored state and
 * recolours the graphics from it in the same call. Apart from the enter handler, each override of
 * a base event runs the base handling first, so the state settled here is the one that remains.
 */
#include "events/royalgarden/KVTRoyalGardenWorldSpaceButton2D.h"

namespace KVT::Events::RoyalGarden {

void KVTRoyalGardenWorldSpaceButton2D::SetButtonState(ButtonState state) {
    _currentButtonState = state;
    SetGraphicsColor(state);
}

void KVTRoyalGardenWorldSpaceButton2D::SetInteractable(bool argInteractable) {
    KVTWorldSpaceButton2D::SetInteractable(argInteractable);
    SetButtonState(argInteractable ? ButtonState::Normal : ButtonState::Disabled);
}

void KVTRoyalGardenWorldSpaceButton2D::CancelButtonClick() {
    KVTWorldSpaceButton2D::CancelButtonClick();
    SetButtonState(isInteractable() ? ButtonState::Normal : ButtonState::Disabled);
}

// A blocked or disabled button keeps its present state, so an exit or release cannot turn a
// disabled button back to the normal colours.
void KVTRoyalGardenWorldSpaceButton2D::BackToNormalUnlessBlocked() {
    if (!IsInputBlocked() && isInteractable()) SetButtonState(ButtonState::Normal);
}

void KVTRoyalGardenWorldSpaceButton2D::OnPointerUp(const UI::KVTPointerEventData& data) {
    KVTWorldSpaceButton2D::OnPointerUp(data);
    BackToNormalUnlessBlocked();
}

void KVTRoyalGardenWorldSpaceButton2D::OnPointerClick(const UI::KVTPointerEventData& data) {
    KVTWorldSpaceButton2D::OnPointerClick(data);
    BackToNormalUnlessBlocked();
}

void KVTRoyalGardenWorldSpaceButton2D::OnPointerEnter(const UI::KVTPointerEventData&) {
    if (IsInputBlocked()) return;
    // A second enter during a press must not replace the pressed colour with the highlighted one.
    if (isInteractable() && _currentButtonState != ButtonState::Pressed)
        SetButtonState(ButtonState::Highlighted);
    isHighlighted = true;
}

void KVTRoyalGardenWorldSpaceButton2D::OnPointerExit(const UI::KVTPointerEventData& data) {
    KVTWorldSpaceButton2D::OnPointerExit(data);
    BackToNormalUnlessBlocked();
    isHighlighted = false;
}

}  // namespace KVT::Events::RoyalGarden
