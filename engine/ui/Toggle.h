#pragma once
// An on/off control: a click flips it, its graphic (the check mark) shows
// while it is on, and `onValueChanged` is raised only when the value really
// changes. In a toggle group, turning one on turns the others off, and a
// group that does not allow switching off keeps its last toggle on.
//
// Data fields: those of Selectable, "isOn", "graphic" (the id of an object
// with a graphic), "group" (the id of an object with a toggle group),
// "toggleTransition" (0 none, 1 fade).
#include <cstdint>

#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

enum class ToggleTransition : std::uint8_t { None = 0, Fade = 1 };

class Toggle : public Selectable, public IPointerClickHandler {
public:
    static constexpr float kFadeSeconds = 0.1f;

    static void DescribeFields(FieldTable<Toggle>& t);

    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return group_.Get(); }
    // Leaves the old group and joins the new one (null: none).
    void SetGroup(ToggleGroup* group);
    ToggleTransition GetToggleTransition() const { return transition_; }
    void SetToggleTransition(ToggleTransition t) { transition_ = t; }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState(bool instant);

    bool isOn_ = false;
    Handle<Graphic> graphic_;
    Handle<ToggleGroup> group_;
    Handle<ToggleGroup> registeredWith_;
    ToggleTransition transition_ = ToggleTransition::Fade;
};

}  // namespace Engine::UI
