#pragma once
// The animator of one crown-race stand: every state and parameter name comes
// from the template. A hop plays its launch (first hop of a chain) or the hop
// itself; the hop state's progress goes to the caller, and leaving the hop
// reports 1. The hop ends in the end state (last hop) or the rebound.
//
// The engine's animators have one layer, so the stand's second layer (the
// podium's landing bump, played while the hop goes on) is a second player.
//
// Data: an object with "mecanim" (KVTMecanimComponent id), "layerOneMecanim"
// (KVTMecanimComponent id of the second layer, optional) and the name fields
// below by their own names.
#include <functional>
#include <string>

#include "ui/framework/mecanim/KVTMecanimComponent.h"

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionPodiumAnimation : public KVT::Mecanim::KVTMecanimAnimation {
public:
    static constexpr float HOP_EXIT_UPDATE_NORMALIZEDTIME = 1.0f;

    Engine::Handle<KVT::Mecanim::KVTMecanimComponent> layerOneMecanim;
    std::string standCrownStateName;
    std::string standEndStateName;
    std::string idleStateName;
    std::string participantHop_IsStandaloneStartParamName;
    std::string participantHopStateName_Start;
    std::string participantHopStateName_Hop;
    std::string participantHop_IsLastHopParamName;
    std::string participantHopStateName_Rebound;
    std::string participantHopStateName_End;
    std::string participantPodiumUpdateStateName;
    std::string participantPodiumHopSpeedMultiplierParamName;
    std::string participantPodiumHopStartLaunchClipLengthParamName;
    std::string participantPodiumHopHopPlusReboundClipLengthParamName;

    void PlayAnimationStartLaunch_Standalone();
    void PlayAnimationHop(std::function<void(float)> onUpdate, Action onAnimationCompletion,
                          bool playStartLaunch, bool isLastHop);
    void PlayAnimationPodiumLand();
    void PlayAnimationIdle();
    void PlayAnimationCrown(Action onAnimationCompletion);
    void PlayAnimationEnd();

protected:
    BoolParameters defaultBoolParameters() const override;
};

void ReadValue(const nlohmann::json& j, TBXPodiumCompetitionPodiumAnimation& out,
               Engine::FieldReadContext& c);
void CopyValue(const TBXPodiumCompetitionPodiumAnimation& from,
               TBXPodiumCompetitionPodiumAnimation& to, const Engine::CloneMap& map);

}  // namespace TBX::DynamicEvent::PodiumCompetition
