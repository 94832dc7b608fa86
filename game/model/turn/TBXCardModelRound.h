#pragma once
// The round of card games: a phase switch first clears the playable cards and
// then lets the new phase mark its own; an accepted input clears them until
// the next phase switch.
#include "game/model/turn/TBXBaseModelRound.h"
#include "game/model/turn/TBXICardModelCard.h"

namespace TBX::Model {

template <typename TSelf, typename TGameInput, typename TRoundInput, typename TRules,
          typename TParticipant, typename TPhase, typename TMoveInput, typename TResult,
          TBXICardModelCardList TCardList>
class TBXCardModelRound : public TBXBaseModelRound<TSelf, TGameInput, TRoundInput, TRules,
                                                   TParticipant, TPhase, TMoveInput, TResult> {
public:
    // Deals the round's cards (the round input's deck, in deal order).
    virtual void DealCards(const TCardList& deck) = 0;
    // The cards that may be played now: a new list for every caller.
    virtual TCardList GetAllPlayableCards() const = 0;

protected:
    virtual void ResetPlayableCards() = 0;

    void OnActionOccurred() override { ResetPlayableCards(); }
    void OnSwitchToPhase(TPhase& phase) override {
        ResetPlayableCards();
        phase.UpdatePlayableCards();
    }
};

}  // namespace TBX::Model
