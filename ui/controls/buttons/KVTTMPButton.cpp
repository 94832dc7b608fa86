/*
 * Keeps extra graphics in step with a toolkit button's selection state. Targets are filled from
 * screen data by ReadValue or from another button by CopyValue. On a state change
 * DoStateTransition lets the base button run its own transition, then fades each reachable target
 * to the colour TransitionColor takes from that target's block.
 */
#include "ui/controls/buttons/KVTTMPButton.h"

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace KVT::UI {

using Engine::UI::SelectionState;

void ReadValue(const nlohmann::json& j, KVTTMPButton::TransitionTarget& out,
               Engine::FieldReadContext& c) {
    if (!j.is_object()) c.Fail("a transition target is an object");
    // Both keys are optional: an absent one leaves that member of out as it was.
    if (auto it = j.find("colors"); it != j.end()) {
        Engine::FieldReadContext::Scope s(c, "colors");
        Engine::UI::ReadValue(*it, out.colors, c);
    }
    if (auto it = j.find("graphic"); it != j.end()) {
        Engine::FieldReadContext::Scope s(c, "graphic");
        Engine::ReadValue(*it, out.graphic, c);
    }
}

void CopyValue(const KVTTMPButton::TransitionTarget& from, KVTTMPButton::TransitionTarget& to,
               const Engine::CloneMap& map) {
    to.colors = from.colors;
    Engine::CopyValue(from.graphic, to.graphic, map);
}

Engine::Color TransitionColor(const Engine::UI::ColorBlock& colors, SelectionState state) {
    Engine::Color c{0, 0, 0, 1};
    switch (state) {
        case SelectionState::Normal:
            c = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    // Alpha is scaled with the rest and nothing is clamped: at multiplier 2, a channel of 0.4
    // gives 0.8 and one of 0.6 gives 1.2.
    const float m = colors.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void KVTTMPButton::DescribeFields(Engine::FieldTable<KVTTMPButton>& t) {
    DescribeTmpFields(t);
}

// Separate from DescribeFields so that buttons derived from this one can add the same fields to
// their own tables.
void KVTTMPButton::DescribeTmpFields(Engine::FieldTable<KVTTMPButton> t) {
    // The toolkit's own long press is left at its default: the long-press
    // buttons time theirs themselves.
    Selectable::DescribeFields(t.As<Selectable>());
    t.Field("label", &KVTTMPButton::label)
        .Field("additionalTransitionTargets", &KVTTMPButton::additionalTransitionTargets);
}

// Leaves the button's selection state and its own graphic alone; the next transition recolours the
// targets.
void KVTTMPButton::SetButtonColorToNormalButtonColor() {
    for (auto& target : additionalTransitionTargets) {
        Engine::UI::Graphic* g = target.graphic.Get();
        if (g && g->GetObject().IsActiveInHierarchy())
            g->CrossFadeColor(TransitionColor(target.colors, SelectionState::Normal), 0.0f);
    }
}

void KVTTMPButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    for (auto& target : additionalTransitionTargets) {
        Engine::UI::Graphic* g = target.graphic.Get();
        // An inactive graphic keeps its colour until a transition finds it active.
        if (!g || !g->GetObject().IsActiveInHierarchy()) continue;
        // The duration comes from the target's own block, so targets may finish at different
        // times.
        g->CrossFadeColor(TransitionColor(target.colors, state),
                          instant ? 0.0f : target.colors.fadeDuration, true);
    }
}

}  // namespace KVT::UI
