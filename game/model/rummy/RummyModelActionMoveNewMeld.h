#pragma once
// A new meld was placed on an empty meld stack.
#include "game/model/rummy/RummyModelActionMoveTable.h"

namespace Rummy::Model {

class RummyModelActionMoveNewMeld : public RummyModelActionMoveTable {
public:
    RummyModelActionKind GetActionKind() const override {
        return RummyModelActionKind::MoveNewMeld;
    }
};

}  // namespace Rummy::Model
