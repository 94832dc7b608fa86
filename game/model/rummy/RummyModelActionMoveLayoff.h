#pragma once
// One card was laid off on a meld.
#include "game/model/rummy/RummyModelActionMoveTable.h"

namespace Rummy::Model {

class RummyModelActionMoveLayoff : public RummyModelActionMoveTable {
public:
    RummyModelActionKind GetActionKind() const override { return RummyModelActionKind::MoveLayoff; }
};

}  // namespace Rummy::Model
