#pragma once
// The first card of the stock was turned face up onto the discard pile.
#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyIModelAction.h"

namespace Rummy::Model {

class RummyModelActionDealUpcard : public RummyIModelAction {
public:
    RummyModelActionKind GetActionKind() const override { return RummyModelActionKind::DealUpcard; }

    RummyCard card;
};

}  // namespace Rummy::Model
