#pragma once
// The objective of a running event (a goal of the goals feature) as the
// collection passes game events to it; an instance without one returns none
// from TBXIDynamicEventInstanceObjective.
namespace KVT::Common {
class KVTIGameLogicBase;
}

namespace TBX::DynamicEvent {

class TBXIDynamicEventObjective {
public:
    virtual ~TBXIDynamicEventObjective() = default;
    // True: the state is evaluated after a move was performed, not when it
    // was recorded.
    virtual bool onlyEvaluatePostMovePerformed() const = 0;
    virtual void ProcessGameDealt() = 0;
    virtual void ProcessGameWon(KVT::Common::KVTIGameLogicBase* gameLogic) = 0;
    virtual void ProcessGameLost(KVT::Common::KVTIGameLogicBase* gameLogic,
                                 bool argIsReplayingSameDeal) = 0;
    virtual void ProcessCurrentGameState(KVT::Common::KVTIGameLogicBase* gameLogic,
                                         bool isEvaluatingOutsideOfMove) = 0;
};

class TBXIDynamicEventInstanceObjective {
public:
    virtual ~TBXIDynamicEventInstanceObjective() = default;
    virtual TBXIDynamicEventObjective* GetObjective() = 0;
};

}  // namespace TBX::DynamicEvent
