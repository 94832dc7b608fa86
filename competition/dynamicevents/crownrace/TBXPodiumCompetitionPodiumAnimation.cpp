/*
 * Reads a stand's animator ids and state names from template data, copies them when the stand is
 * cloned, and plays the stand's animations by those names. A hop wires its callbacks anew for each
 * play: entering the hop state sets the last-hop flag, progress goes to the caller, and leaving
 * the end or rebound state cancels the play. The landing bump goes to a second player, so it can
 * run while the hop continues.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionPodiumAnimation.h"

#include <nlohmann/json.hpp>

namespace TBX::DynamicEvent::PodiumCompetition {

using Animation = TBXPodiumCompetitionPodiumAnimation;
using Callback = KVT::Mecanim::KVTMecanimComponent::Callback;

namespace {
// The name fields as they are written in a template.
const std::pair<const char*, std::string Animation::*> kNames[] = {
    {"standCrownStateName", &Animation::standCrownStateName},
    {"standEndStateName", &Animation::standEndStateName},
    {"idleStateName", &Animation::idleStateName},
    {"participantHop_IsStandaloneStartParamName",
     &Animation::participantHop_IsStandaloneStartParamName},
    {"participantHopStateName_Start", &Animation::participantHopStateName_Start},
    {"participantHopStateName_Hop", &Animation::participantHopStateName_Hop},
    {"participantHop_IsLastHopParamName", &Animation::participantHop_IsLastHopParamName},
    {"participantHopStateName_Rebound", &Animation::participantHopStateName_Rebound},
    {"participantHopStateName_End", &Animation::participantHopStateName_End},
    {"participantPodiumUpdateStateName", &Animation::participantPodiumUpdateStateName},
    {"participantPodiumHopSpeedMultiplierParamName",
     &Animation::participantPodiumHopSpeedMultiplierParamName},
    {"participantPodiumHopStartLaunchClipLengthParamName",
     &Animation::participantPodiumHopStartLaunchClipLengthParamName},
    {"participantPodiumHopHopPlusReboundClipLengthParamName",
     &Animation::participantPodiumHopHopPlusReboundClipLengthParamName},
};
}  // namespace

// A null value leaves the fields as they were, and so does a missing key, since only the keys
// present are visited. An unknown key is a failure, which catches a misspelt field name.
void ReadValue(const nlohmann::json& j, Animation& out, Engine::FieldReadContext& c) {
    if (j.is_null()) return;
    if (!j.is_object()) c.Fail("expected an object with \"mecanim\" and the state names");
    for (const auto& item : j.items()) {
        Engine::FieldReadContext::Scope at(c, item.key());
        if (item.key() == "mecanim") {
            Engine::ReadValue(item.value(), out.mecanim, c);
            continue;
        }
        if (item.key() == "layerOneMecanim") {
            Engine::ReadValue(item.value(), out.layerOneMecanim, c);
            continue;
        }
        bool known = false;
        // CopyValue walks the same table, so a new name field needs a row there; without one its
        // key is rejected here and a copy loses its value.
        for (const auto& [name, field] : kNames)
            if (item.key() == name) {
                Engine::ReadValue(item.value(), out.*field, c);
                known = true;
            }
        if (!known) c.Fail("unknown key");
    }
}

void CopyValue(const Animation& from, Animation& to, const Engine::CloneMap& map) {
    Engine::CopyValue(from.mecanim, to.mecanim, map);
    Engine::CopyValue(from.layerOneMecanim, to.layerOneMecanim, map);
    for (const auto& [name, field] : kNames) to.*field = from.*field;
}

Animation::BoolParameters Animation::defaultBoolParameters() const {
    return {{participantHop_IsStandaloneStartParamName, false},
            {participantHop_IsLastHopParamName, false}};
}

void Animation::PlayAnimationStartLaunch_Standalone() {
    PlayAsAdditiveAnimationWithParameters(participantHopStateName_Start,
                                          {{participantHop_IsStandaloneStartParamName, true}});
}

// The two flags are independent: playStartLaunch picks the first state and isLastHop the ending
// one. A chain of three hops is (true, false), (false, false), (false, true): launch to rebound,
// hop to rebound, hop to end.
void Animation::PlayAnimationHop(std::function<void(float)> onUpdate, Action onAnimationCompletion,
                                 bool playStartLaunch, bool isLastHop) {
    const std::string& played =
        playStartLaunch ? participantHopStateName_Start : participantHopStateName_Hop;
    // The callbacks hold this, so the animation must outlive the play. The update and exit
    // callbacks each keep their own copy of onUpdate, which may be empty.
    auto configure = [this, onUpdate = std::move(onUpdate), isLastHop] {
        AddCallback(participantHopStateName_Hop, Callback::Enter, [this, isLastHop](float) {
            SetBoolParameter(participantHop_IsLastHopParamName, isLastHop);
        });
        AddCallback(participantHopStateName_Hop, Callback::Update, [onUpdate](float value) {
            if (onUpdate) onUpdate(value);
        });
        // The last update may fall short of the end, say at 0.97; this final 1 lets the caller
        // finish exactly there.
        AddCallback(participantHopStateName_Hop, Callback::Exit, [onUpdate](float) {
            if (onUpdate) onUpdate(HOP_EXIT_UPDATE_NORMALIZEDTIME);
        });
        // The hop is over when its ending state is left.
        AddCallback(isLastHop ? participantHopStateName_End : participantHopStateName_Rebound,
                    Callback::Exit, [this](float) { CancelAnimations(false); });
    };
    // A launch that leads into a hop passes false here, while PlayAnimationStartLaunch_Standalone
    // plays the same state with true.
    PlayWithCustomCallbacks(played, configure,
                            {{participantHop_IsStandaloneStartParamName, !playStartLaunch}},
                            std::move(onAnimationCompletion));
}

void Animation::PlayAnimationPodiumLand() {
    // The second layer is optional: without it the bump is skipped and the hop is unaffected.
    if (auto* layerOne = layerOneMecanim.Get())
        layerOne->PlayAsAdditiveAnimation(participantPodiumUpdateStateName, 1);
}

void Animation::PlayAnimationIdle() {
    PlayAsAdditiveAnimation(idleStateName, 0);
}

void Animation::PlayAnimationCrown(Action onAnimationCompletion) {
    PlayWithExit(standCrownStateName, std::move(onAnimationCompletion));
}

void Animation::PlayAnimationEnd() {
    Play(standEndStateName);
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
