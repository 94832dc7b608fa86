#pragma once
// The race's objective (a goal of the goals feature) as the dynamic-event
// collection passes game events to it.
#include "competition/dynamicevents/TBXIDynamicEventObjective.h"

namespace TBX::Goals {
class TBXObjective;
}

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionObjective : public TBXIDynamicEventObjective {
public:
    explicit TBXPodiumCompetitionObjective(Goals::TBXObjective* objective)
        : objective_(objective) {}

    bool onlyEvaluatePostMovePerformed() const override;
    void ProcessGameDealt() override;
    void ProcessGameWon(KVT::Common::KVTIGameLogicBase* gameLogic) override;
    void ProcessGameLost(KVT::Common::KVTIGameLogicBase* gameLogic,
                         bool argIsReplayingSameDeal) override;
    void ProcessCurrentGameState(KVT::Common::KVTIGameLogicBase* gameLogic,
                                 bool isEvaluatingOutsideOfMove) override;

private:
    Goals::TBXObjective* objective_;
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
