/*
 * Builds an animator controller in code for a chain of timed states and attaches it with its
 * player to an object. Each state gets a clip of its own length and one transition to the state
 * after it.
 */
#include "player/screens/RummyTimedStates.h"

#include "engine/anim/AnimatorComponent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"

namespace Rummy::Avatars {

namespace {
constexpr const char* END_STATE = "End";
}

KVT::Mecanim::KVTMecanimComponent& AddTimedStatesAnimator(
    Engine::Object& object, const std::vector<RummyTimedState>& states, float introScale) {
    // An object that already has a player keeps it unchanged; the states and scale passed in are
    // then ignored.
    if (auto* existing = object.Find<KVT::Mecanim::KVTMecanimComponent>()) return *existing;
    auto controller = std::make_shared<Engine::Anim::AnimatorController>();
    controller->AddState(END_STATE);
    for (std::size_t i = 0; i < states.size(); ++i) {
        auto clip = std::make_shared<Engine::Anim::AnimationClip>(states[i].name);
        if (i == 0 && introScale != 1.0f) {
            const float t = states[i].seconds;
            // With introScale 0.5 and 0.4 seconds, x and y grow from 0.5 to 1 over 0.4 seconds
            // while z stays at 1.
            clip->AddTrack("", Engine::Anim::AnimProperty::LocalScale,
                           {Engine::Anim::AnimationCurve::Linear(0, introScale, t, 1),
                            Engine::Anim::AnimationCurve::Linear(0, introScale, t, 1),
                            Engine::Anim::AnimationCurve::Linear(0, 1, t, 1)});
        }
        clip->SetLength(states[i].seconds);
        auto& state = controller->AddState(states[i].name, clip);
        // States "In" and "Hold" give In to Hold to End.
        const std::string next = i + 1 < states.size() ? states[i + 1].name : END_STATE;
        state.transitions.push_back({next, {}, 1.0f});
    }
    // Starting in the empty state means no timed state plays until one is asked for.
    controller->defaultState = END_STATE;
    auto& animator = object.Add<Engine::Anim::AnimatorComponent>();
    animator.SetController(controller);
    auto& player = object.Add<KVT::Mecanim::KVTMecanimComponent>();
    player.animator = Engine::Handle<Engine::Anim::AnimatorComponent>(&animator);
    return player;
}

}  // namespace Rummy::Avatars
