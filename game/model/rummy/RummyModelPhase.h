#pragma once
// The base of the three phases of a Rummy turn (deck search, draw, play). A
// phase has no state of its own: everything lives in the round.
#include "game/model/rummy/RummyModelInput.h"
#include "game/model/turn/TBXCardModelPhase.h"

namespace Rummy::Model {

class RummyModelRound;

class RummyModelPhase : public TBX::Model::TBXCardModelPhase<RummyModelRound, RummyModelInput> {};

}  // namespace Rummy::Model
