#pragma once
// The phase base of card games: a phase marks the cards playable in it.
#include "game/model/turn/TBXBaseModelPhase.h"

namespace TBX::Model {

template <typename TRound, typename TInput>
class TBXCardModelPhase : public TBXBaseModelPhase<TRound, TInput> {
public:
    virtual void UpdatePlayableCards() = 0;
};

}  // namespace TBX::Model
