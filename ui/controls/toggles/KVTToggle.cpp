/*
 * Keeps a toggle's icon and tinted graphics in step with its two state bits, interactable and on.
 * Data reading and cloning fill the colour targets; afterwards value changes, state transitions
 * and new icons lead to UpdateColorTargets, which picks the icon and has each target paint its own
 * graphic. A value change reaches the owner's callback first and the repaint second.
 */
#include "ui/controls/toggles/KVTToggle.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

using State = KVTToggleColorTarget::ColorState;

// Keys that are absent leave the colour already in out, which is white for a fresh target.
void ReadValue(const nlohmann::json& j, KVTToggleColorTarget& out, Engine::FieldReadContext& c) {
    if (!j.is_object()) c.Fail("a colour target is an object");
    auto read = [&](const char* key, Engine::Color& colour) {
        if (auto it = j.find(key); it != j.end()) {
            Engine::FieldReadContext::Scope s(c, key);
            Engine::ReadValue(*it, colour, c);
        }
    };
    read("activeOnColor", out.activeOnColor);
    read("activeOffColor", out.activeOffColor);
    read("inactiveOnColor", out.inactiveOnColor);
    read("inactiveOffColor", out.inactiveOffColor);
    if (auto it = j.find("graphic"); it != j.end()) {
        Engine::FieldReadContext::Scope s(c, "graphic");
        Engine::ReadValue(*it, out.graphic, c);
    }
}

void CopyValue(const KVTToggleColorTarget& from, KVTToggleColorTarget& to,
               const Engine::CloneMap& map) {
    to = from;
    // The assignment above copies the handle as it is, still naming the source's graphic, so it
    // goes through the clone map afterwards; reversing the two steps would overwrite the mapped
    // handle.
    Engine::CopyValue(from.graphic, to.graphic, map);
}

// The selected toggle of a KVTToggleGroup is on but not interactable, so (false, true) gives it
// inactiveOnColor, while its selectable neighbours use activeOffColor.
Engine::Color KVTToggleColorTarget::GetColorForState(bool interactable, bool on) const {
    if (interactable) return on ? activeOnColor : activeOffColor;
    return on ? inactiveOnColor : inactiveOffColor;
}

void KVTToggleColorTarget::SetColorForState(bool interactable, bool on) {
    if (auto* g = graphic.Get()) g->SetColor(GetColorForState(interactable, on));
}

Engine::Color KVTToggleColorTarget::GetColor(ColorState state) const {
    switch (state) {
        case State::ActiveOn:
            return activeOnColor;
        case State::ActiveOff:
            return activeOffColor;
        case State::InactiveOn:
            return inactiveOnColor;
        case State::InactiveOff:
            return inactiveOffColor;
    }
    // Reached only by a value outside the four enumerators, such as an integer cast to ColorState.
    Common::KVTLogger::LogErrorFormat(
        "Unable to get the correct color for graphic. State {0} is unknown.",
        std::to_string(static_cast<int>(state)));
    return activeOnColor;
}

// Only stores the colour; the graphic keeps its old tint until the next SetColorForState. False
// means that nothing was stored.
bool KVTToggleColorTarget::UpdateColors(ColorState state, Engine::Color color) {
    switch (state) {
        case State::ActiveOn:
            activeOnColor = color;
            return true;
        case State::ActiveOff:
            activeOffColor = color;
            return true;
        case State::InactiveOn:
            inactiveOnColor = color;
            return true;
        case State::InactiveOff:
            inactiveOffColor = color;
            return true;
    }
    Common::KVTLogger::LogErrorFormat("Unable to update colors for graphic. State {0} is unknown.",
                                      std::to_string(static_cast<int>(state)));
    return false;
}

void KVTToggle::DescribeFields(Engine::FieldTable<KVTToggle>& t) {
    auto base = t.As<Toggle>();
    Toggle::DescribeFields(base);
    t.Field("targetIcon", &KVTToggle::targetIcon)
        .Field("iconOff", &KVTToggle::iconOff)
        .Field("iconOn", &KVTToggle::iconOn)
        .Field("label", &KVTToggle::label)
        .Field("colorTargets", &KVTToggle::colorTargets);
}

void KVTToggle::OnCreated() {
    Toggle::OnCreated();
    Engine::Handle<KVTToggle> self(this);
    onValueChanged.AddListener([self](bool value) {
        auto* t = self.Get();
        if (!t) return;
        if (t->onToggleValueChanged) {
            // Runs from a copy because the callback may replace onToggleValueChanged or destroy
            // the toggle while it is still executing.
            const OnKVTToggleValueChanged callback = t->onToggleValueChanged;
            callback(*t, value);
        }
        // Looked up again, since the callback may have destroyed the toggle; painting last also
        // picks up any state it changed.
        if (auto* again = self.Get()) again->UpdateColorTargets();
    });
}

void KVTToggle::SetIsOn(bool on) {
    Toggle::SetIsOn(on);
    UpdateColorTargets();
}

void KVTToggle::InitializeDynamicToggle(const std::string& optionText,
                                        Engine::ResourceHandle<Engine::Texture> on,
                                        Engine::ResourceHandle<Engine::Texture> off) {
    if (auto* l = label.Get()) l->SetText(optionText);
    iconOn = std::move(on);
    iconOff = std::move(off);
    UpdateColorTargets();
}

void KVTToggle::UpdateColorTargets() {
    auto* icon = targetIcon.Get();
    // Swapping the icon needs the image and both textures; colour targets are painted either way.
    if (icon && iconOff && iconOn)
        icon->SetSprite(Engine::Sprite::FromTexture(IsOn() ? iconOn : iconOff));
    for (auto& target : colorTargets) target.SetColorForState(Interactable(), IsOn());
}

void KVTToggle::DoStateTransition(Engine::UI::SelectionState state, bool instant) {
    Toggle::DoStateTransition(state, instant);
    UpdateColorTargets();
}

}  // namespace KVT::UI
