#pragma once
// The button of every dialog and toolbar: a toolkit button with a label that
// tints any number of extra graphics along with its own state, each with its
// own colour block.
//
// Data fields: those of Selectable, "label" (an object id with a Label) and
// "additionalTransitionTargets" ([{"graphic": id, "colors": {...}}]).
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Label.h"

namespace KVT::UI {

class KVTTMPButton : public Engine::UI::Button {
public:
    struct TransitionTarget {
        Engine::Handle<Engine::UI::Graphic> graphic;
        Engine::UI::ColorBlock colors;
    };

    static void DescribeFields(Engine::FieldTable<KVTTMPButton>& t);
    static void DescribeTmpFields(Engine::FieldTable<KVTTMPButton> t);

    // Every extra target that is active in the hierarchy takes its normal
    // colour at once.
    void SetButtonColorToNormalButtonColor();

    std::vector<TransitionTarget> additionalTransitionTargets;
    Engine::Handle<Engine::UI::Label> label;

protected:
    void DoStateTransition(Engine::UI::SelectionState state, bool instant) override;
};

// Transition targets in data and through Clone (the graphic follows a clone).
void ReadValue(const nlohmann::json& j, KVTTMPButton::TransitionTarget& out,
               Engine::FieldReadContext& c);
void CopyValue(const KVTTMPButton::TransitionTarget& from, KVTTMPButton::TransitionTarget& to,
               const Engine::CloneMap& map);

// The colour of a state in a block, times the block's multiplier; any other
// state is opaque black.
Engine::Color TransitionColor(const Engine::UI::ColorBlock& colors,
                              Engine::UI::SelectionState state);

}  // namespace KVT::UI
