#pragma once
// The hidden deck-search step chose nothing.

#include "game/model/rummy/RummyIModelAction.h"

namespace Rummy::Model {

class RummyModelActionDeckSearchSkipped : public RummyIModelAction {
public:
    RummyModelActionKind GetActionKind() const override {
        return RummyModelActionKind::DeckSearchSkipped;
    }
};

}  // namespace Rummy::Model
