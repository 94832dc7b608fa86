#pragma once
// Base of the controls a pointer works (buttons, toggles, sliders, input
// fields): it tracks whether the pointer is over it, pressing it, or whether
// it is selected, and shows that state by tinting its target graphic with a
// colour block. It is interactable only when its own flag and every canvas
// group above allow it. Subclasses add behaviour by overriding the pointer
// handlers (calling these first) and may replace the state transition.
//
// Data fields: "interactable", "transition" (0 none, 1 colour tint),
// "colors" (a colour block), "targetGraphic" (the id of an object with a
// graphic; the graphic on this object when left out).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class Graphic;

enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition : std::uint8_t { None = 0, ColorTint = 1 };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    static void DescribeFields(FieldTable<Selectable> t);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // The own flag and the canvas groups above.
    bool IsInteractable() const;

    SelectableTransition Transition() const { return transition_; }
    void SetTransition(SelectableTransition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    SelectionState CurrentState() const { return state_; }
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }

    // Makes this the event system's selected object.
    void Select();

    // A canvas group above changed what it allows.
    void OnCanvasGroupChanged();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    Selectable() = default;

    // Shows a state; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // The colour of a state in the colour block, times the multiplier.
    Color StateColor(SelectionState state) const;
    // Works out the state and shows it when it changed.
    void Evaluate(bool instant = false);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    SelectionState ComputeState() const;

    bool interactable_ = true;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    ColorBlock colors_;
    Handle<Graphic> targetGraphic_;
    SelectionState state_ = SelectionState::Normal;
    bool shown_ = false;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace Engine::UI
