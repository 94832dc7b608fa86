/*
 * Builds an AnimatorController from JSON and checks it while reading. Parameters are read first,
 * then the state names, then each state's details and finally the default state, so that each
 * reference is checked against names already known. Scope objects track the path of the value
 * being read, for error messages. Code after a Fail call relies on it not returning: iterators are
 * dereferenced right after the check that they exist.
 */
#include "engine/anim/AnimatorControllerField.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClipField.h"

namespace Engine::Anim {

namespace {

using nlohmann::json;
using Kind = AnimatorCondition::Kind;

constexpr std::array<std::pair<std::string_view, Kind>, 4> kKinds = {{
    {"IsTrue", Kind::IsTrue},
    {"IsFalse", Kind::IsFalse},
    {"Greater", Kind::Greater},
    {"Less", Kind::Less},
}};

void OnlyKeys(const json& j, std::initializer_list<std::string_view> allowed, FieldReadContext& c) {
    for (const auto& item : j.items()) {
        bool known = false;
        for (std::string_view a : allowed) known = known || item.key() == a;
        if (!known) {
            // Opened for the offending key, so the error points at that key and not at the object
            // around it.
            FieldReadContext::Scope at(c, item.key());
            c.Fail("unknown key");
        }
    }
}

// Infinity and NaN are refused because they would upset the animator's comparisons: a NaN
// threshold could never be met, and a NaN exit time would never hold a transition back.
float Number(const json& j, FieldReadContext& c) {
    float v = 0.0f;
    Engine::ReadValue(j, v, c);
    if (!std::isfinite(v)) c.Fail("expected a finite number");
    return v;
}

// Requires the controller's parameters to be read already. Without a kind the condition stays
// IsTrue, so a parameter name alone tests a bool. Without a threshold it compares with 0.
AnimatorCondition ReadCondition(const json& j, const AnimatorController& controller,
                                FieldReadContext& c) {
    if (!j.is_object()) c.Fail("expected a condition object");
    OnlyKeys(j, {"parameter", "kind", "threshold"}, c);
    AnimatorCondition condition;
    const auto p = j.find("parameter");
    if (p == j.end()) c.Fail("a condition names its parameter");
    {
        FieldReadContext::Scope at(c, "parameter");
        condition.parameter = ReadText(*p, c);
    }
    if (const auto k = j.find("kind"); k != j.end()) {
        FieldReadContext::Scope at(c, "kind");
        const std::string name = ReadText(*k, c);
        bool found = false;
        for (const auto& [text, kind] : kKinds)
            if (text == name) {
                condition.kind = kind;
                found = true;
            }
        if (!found) c.Fail("unknown kind \"" + name + "\"");
    }
    if (const auto t = j.find("threshold"); t != j.end()) {
        FieldReadContext::Scope at(c, "threshold");
        condition.threshold = Number(*t, c);
    }
    // The kind decides which map is searched: Greater on a name declared only under "bools" fails,
    // as bools and floats are separate sets of names.
    const bool onBool = condition.kind == Kind::IsTrue || condition.kind == Kind::IsFalse;
    const bool declared = onBool ? controller.boolParameters.contains(condition.parameter)
                                 : controller.floatParameters.contains(condition.parameter);
    if (!declared)
        c.Fail("\"" + condition.parameter + "\" is no declared " + (onBool ? "bool" : "float") +
               " parameter");
    return condition;
}

template <typename V>
void ReadParameters(const json& j, std::map<std::string, V, std::less<>>& out,
                    FieldReadContext& c) {
    if (!j.is_object()) c.Fail("expected an object of parameter names and defaults");
    for (const auto& item : j.items()) {
        FieldReadContext::Scope at(c, item.key());
        V value{};
        Engine::ReadValue(item.value(), value, c);
        out[item.key()] = value;
    }
}

}  // namespace

// The controller is assembled in a local object and assigned to out at the very end, so a failed
// read leaves out empty and not half filled.
void ReadValue(const json& j, std::shared_ptr<const AnimatorController>& out, FieldReadContext& c) {
    out.reset();
    if (IsNull(j)) return;
    if (!j.is_object()) c.Fail("expected a controller object or null");
    // Checked up front, so a misspelt key is an error and not a silently ignored setting.
    OnlyKeys(j, {"defaultState", "bools", "floats", "states"}, c);
    auto controller = std::make_shared<AnimatorController>();
    // Both parameter maps must be filled before the states, because ReadCondition looks names up
    // in them.
    if (const auto it = j.find("bools"); it != j.end()) {
        FieldReadContext::Scope at(c, "bools");
        ReadParameters(*it, controller->boolParameters, c);
    }
    if (const auto it = j.find("floats"); it != j.end()) {
        FieldReadContext::Scope at(c, "floats");
        ReadParameters(*it, controller->floatParameters, c);
    }
    const auto statesIt = j.find("states");
    // The key is required, but its array may be empty. Animator::Update does nothing for such a
    // controller.
    if (statesIt == j.end()) c.Fail("a controller has its states");
    {
        FieldReadContext::Scope statesAt(c, "states");
        const std::size_t n = ArraySize(*statesIt, c);
        // Names first, so transitions may go to later states.
        for (std::size_t i = 0; i < n; ++i) {
            FieldReadContext::Scope at(c, i);
            const json& s = ArrayElement(*statesIt, i);
            if (!s.is_object()) c.Fail("expected a state object");
            OnlyKeys(s, {"name", "clip", "speed", "transitions"}, c);
            const auto name = s.find("name");
            if (name == s.end()) c.Fail("a state has its name");
            FieldReadContext::Scope nameAt(c, "name");
            std::string text = ReadText(*name, c);
            // Names must be unique because transitions and the default state refer to states by
            // name, and a lookup returns the first match.
            if (controller->FindState(text)) c.Fail("the state \"" + text + "\" is named twice");
            controller->AddState(std::move(text));
        }
        for (std::size_t i = 0; i < n; ++i) {
            FieldReadContext::Scope at(c, i);
            const json& s = ArrayElement(*statesIt, i);
            // The first pass added one state for each element, so index i matches in both arrays.
            // This pass adds no states, which keeps the reference valid while the vector is in
            // use.
            AnimatorState& state = controller->states[i];
            if (const auto clip = s.find("clip"); clip != s.end()) {
                FieldReadContext::Scope clipAt(c, "clip");
                ReadValue(*clip, state.clip, c);
            }
            if (const auto speed = s.find("speed"); speed != s.end()) {
                FieldReadContext::Scope speedAt(c, "speed");
                // Any finite speed is accepted, including 0, which holds the state at its time,
                // and negative values, which run it backwards. Without the key the speed is 1.
                state.speed = Number(*speed, c);
            }
            const auto transitions = s.find("transitions");
            if (transitions == s.end()) continue;
            FieldReadContext::Scope transitionsAt(c, "transitions");
            const std::size_t count = ArraySize(*transitions, c);
            for (std::size_t k = 0; k < count; ++k) {
                FieldReadContext::Scope transitionAt(c, k);
                const json& t = ArrayElement(*transitions, k);
                if (!t.is_object()) c.Fail("expected a transition object");
                OnlyKeys(t, {"to", "exitTime", "conditions"}, c);
                AnimatorTransition transition;
                const auto to = t.find("to");
                if (to == t.end()) c.Fail("a transition names the state it goes to");
                {
                    FieldReadContext::Scope toAt(c, "to");
                    transition.to = ReadText(*to, c);
                    if (!controller->FindState(transition.to))
                        c.Fail("no state \"" + transition.to + "\"");
                }
                if (const auto exit = t.find("exitTime"); exit != t.end()) {
                    FieldReadContext::Scope exitAt(c, "exitTime");
                    // An exit time of 0 is not the same as none. Without conditions, a transition
                    // with 0 can fire on the first update at a speed of 0 or more, while one
                    // without an exit time is skipped.
                    transition.exitTime = Number(*exit, c);
                }
                if (const auto conditions = t.find("conditions"); conditions != t.end()) {
                    FieldReadContext::Scope conditionsAt(c, "conditions");
                    const std::size_t m = ArraySize(*conditions, c);
                    for (std::size_t q = 0; q < m; ++q) {
                        FieldReadContext::Scope conditionAt(c, q);
                        transition.conditions.push_back(
                            ReadCondition(ArrayElement(*conditions, q), *controller, c));
                    }
                }
                state.transitions.push_back(std::move(transition));
            }
        }
    }
    // Read last, since it must name one of the states above. When absent it stays empty, and the
    // animator falls back to the first state if none has that name.
    if (const auto it = j.find("defaultState"); it != j.end()) {
        FieldReadContext::Scope at(c, "defaultState");
        controller->defaultState = ReadText(*it, c);
        if (!controller->FindState(controller->defaultState))
            c.Fail("no state \"" + controller->defaultState + "\"");
    }
    out = std::move(controller);
}

}  // namespace Engine::Anim
