#pragma once
// The data of an animator: named states that each play a clip, the bool and
// float parameters with their defaults, and transitions between states that
// wait for parameter conditions and, when asked, for the state's progress.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Engine::Anim {

struct AnimatorCondition {
    enum class Kind { IsTrue, IsFalse, Greater, Less };
    Kind kind = Kind::IsTrue;
    std::string parameter = {};
    float threshold = 0.0f;  // for Greater and Less
};

struct AnimatorTransition {
    std::string to;
    // All must hold.
    std::vector<AnimatorCondition> conditions = {};
    // When set, the transition also waits until the state's normalised time
    // has reached this value. A transition with neither conditions nor an exit
    // time never fires.
    std::optional<float> exitTime = {};
};

struct AnimatorState {
    std::string name;
    // May be null: an empty state has no length and writes no pose.
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::vector<AnimatorState> states;
    // Entered when the animator first updates without a state played; the
    // first state when empty.
    std::string defaultState;
    std::map<std::string, bool, std::less<>> boolParameters;
    std::map<std::string, float, std::less<>> floatParameters;

    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr) {
        states.push_back({std::move(name), std::move(clip), 1.0f, {}});
        return states.back();
    }
    const AnimatorState* FindState(std::string_view name) const {
        for (const AnimatorState& s : states) {
            if (s.name == name) return &s;
        }
        return nullptr;
    }
    int ClipCount() const {
        int n = 0;
        for (const AnimatorState& s : states) n += s.clip != nullptr;
        return n;
    }
};

}  // namespace Engine::Anim
