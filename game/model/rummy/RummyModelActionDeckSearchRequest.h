#pragma once
// The hidden deck-search step chose a stock card to bring to the top.
#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyIModelAction.h"

namespace Rummy::Model {

class RummyModelActionDeckSearchRequest : public RummyIModelAction {
public:
    RummyModelActionKind GetActionKind() const override {
        return RummyModelActionKind::DeckSearchRequest;
    }

    // The stock card that a draw from the stock gives this turn.
    RummyCard cardToTheTop;
};

}  // namespace Rummy::Model
