/*
 * Turns pointer calls and the frame clock into the button's events. An accepted press starts a
 * hold, OnFrame counts it up to the long press, and OnPointerClick then drops that press's click
 * if the long press had listeners. Handlers shared with Selectable call the base first.
 */
#include "engine/ui/Button.h"

#include "engine/core/World.h"

namespace Engine::UI {

void Button::DescribeFields(FieldTable<Button>& t) {
    Selectable::DescribeFields(t.As<Selectable>());
    t.Field("longPressTime", &Button::longPressTime_);
}

void Button::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    pressedHere_ = true;
    holding_ = true;
    heldFor_ = 0;
    longPressFired_ = false;
    onDown.Invoke();
}

void Button::OnPointerUp(PointerEventData& data) {
    Selectable::OnPointerUp(data);
    holding_ = false;
    // Only a press accepted while interactable can raise onUp. OnPointerExit ends the hold but
    // keeps this flag, so a release after leaving can still raise it.
    if (!pressedHere_) return;
    pressedHere_ = false;
    if (IsInteractable()) onUp.Invoke();
}

void Button::OnPointerExit(PointerEventData& data) {
    Selectable::OnPointerExit(data);
    // Leaving the button ends the hold.
    holding_ = false;
    if (IsInteractable()) onExit.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    const bool longPressTaken = longPressFired_ && onLongPress.ListenerCount() > 0;
    longPressFired_ = false;
    if (!IsInteractable() || longPressTaken) return;
    onClick.Invoke();
}

void Button::OnFrame() {
    if (!holding_ || longPressFired_ || longPressTime_ <= 0) return;
    heldFor_ += GetWorld().Clock().RealStepF();
    if (heldFor_ < longPressTime_) return;
    longPressFired_ = true;
    if (IsInteractable()) onLongPress.Invoke();
}

void Button::OnDisabled() {
    Selectable::OnDisabled();
    holding_ = false;
    pressedHere_ = false;
    longPressFired_ = false;
}

}  // namespace Engine::UI
