#pragma once
// The player emptied the hand in one turn: a going out that is a Go Rummy.
#include "game/model/rummy/RummyModelActionGoOut.h"

namespace Rummy::Model {

class RummyModelActionGoRummy : public RummyModelActionGoOut {
public:
    RummyModelActionKind GetActionKind() const override { return RummyModelActionKind::GoRummy; }
};

}  // namespace Rummy::Model
