#pragma once
// The discard pile became the new stock.
#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyIModelAction.h"

namespace Rummy::Model {

class RummyModelActionDeckFlip : public RummyIModelAction {
public:
    RummyModelActionKind GetActionKind() const override { return RummyModelActionKind::DeckFlip; }

    // The new stock, bottom first.
    RummyCardList drawStackOrder;
};

}  // namespace Rummy::Model
