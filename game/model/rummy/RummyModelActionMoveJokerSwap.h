#pragma once
// One card replaced a joker in a meld; the joker went to the player's hand.
#include "game/model/rummy/RummyModelActionMoveTable.h"

namespace Rummy::Model {

class RummyModelActionMoveJokerSwap : public RummyModelActionMoveTable {
public:
    RummyModelActionKind GetActionKind() const override {
        return RummyModelActionKind::MoveJokerSwap;
    }

    RummyCard joker;
};

}  // namespace Rummy::Model
