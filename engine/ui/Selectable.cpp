/*
 * Turns pointer, selection and canvas group events into one visual state. The handlers record
 * flags and call Evaluate, which picks a state by priority and, when it differs from the one on
 * display, passes it to DoStateTransition to tint the target graphic. shown_ tells whether a state
 * has been displayed since the control was enabled; while it is false, SetColors and
 * SetTargetGraphic just store their value and leave the painting to OnEnabled.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

void Selectable::DescribeFields(FieldTable<Selectable> t) {
    t.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::Transition, &Selectable::SetTransition)
        .Property("colors", &Selectable::Colors, &Selectable::SetColors)
        .Field("targetGraphic", &Selectable::targetGraphic_);
}

void Selectable::SetInteractable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    if (!value) {
        // pointerInside_ is kept, so a control switched back on under the pointer can go straight
        // to Highlighted.
        pointerDown_ = false;
        // A control that stops working gives up the selection.
        if (hasSelection_) {
            if (EventSystem* es = EventSystem::Find(GetWorld());
                es && es->CurrentSelected() == &GetObject())
                es->SetSelected(nullptr);
        }
    }
    Evaluate();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(GetObject());
}

// Any value but None becomes ColorTint, so an out-of-range number from data still gives a valid
// transition. The instant Evaluate repaints even when the state is unchanged.
void Selectable::SetTransition(SelectableTransition transition) {
    transition_ =
        transition == SelectableTransition::None ? transition : SelectableTransition::ColorTint;
    Evaluate(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    if (shown_) DoStateTransition(state_, true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = Handle<Graphic>(graphic);
    if (shown_) DoStateTransition(state_, true);
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::Find(GetWorld())) es->SetSelected(&GetObject());
}

void Selectable::OnCanvasGroupChanged() {
    Evaluate();
}

SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // The order of these tests is the priority: a selected control under the pointer shows
    // Selected, not Highlighted. Sliding off while holding drops Pressed, and sliding back
    // restores it, because leaving does not clear pointerDown_.
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Evaluate(bool instant) {
    // Flags may change while the control is inactive; nothing is painted then, and OnEnabled
    // catches up.
    if (!IsActiveAndEnabled()) return;
    const SelectionState s = ComputeState();
    if (shown_ && s == state_ && !instant) return;
    state_ = s;
    shown_ = true;
    DoStateTransition(s, instant);
}

Color Selectable::StateColor(SelectionState state) const {
    Color c;
    switch (state) {
        case SelectionState::Normal:
            c = colors_.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
        default:
            c = Color::Black();
            break;
    }
    return c * colors_.colorMultiplier;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition_ != SelectableTransition::ColorTint) return;
    Graphic* g = targetGraphic_.Get();
    if (!g) return;
    g->CrossFadeColor(StateColor(state), instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    Evaluate();
}

// Does not ask IsInteractable, so a press still ends when a canvas group blocks the control
// midway.
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    Evaluate();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Evaluate();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Evaluate();
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    Evaluate();
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    Evaluate();
}

void Selectable::OnCreated() {
    if (!targetGraphic_) targetGraphic_ = Handle<Graphic>(GetObject().Find<Graphic>());
}

void Selectable::OnEnabled() {
    shown_ = false;
    Evaluate(true);
}

// Clearing the flags keeps an old hover or press from coming back at the next enable. The normal
// tint is painted directly, since Evaluate skips inactive controls.
void Selectable::OnDisabled() {
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
    shown_ = false;
    if (transition_ == SelectableTransition::ColorTint)
        if (Graphic* g = targetGraphic_.Get())
            g->CrossFadeColor(StateColor(SelectionState::Normal), 0);
}

}  // namespace Engine::UI
