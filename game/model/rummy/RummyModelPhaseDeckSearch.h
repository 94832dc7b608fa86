#pragma once
// The hidden deck-search step at the start of a turn: every input is taken;
// a deck-search input naming one stock card asks for that card to come to the
// top when the player then draws from the stock, anything else skips. The
// stock is not changed here.
#include <memory>

#include "game/model/rummy/RummyModelPhase.h"

namespace Rummy::Model {

class RummyModelStackHand;

class RummyModelPhaseDeckSearch : public RummyModelPhase {
public:
    std::shared_ptr<TBX::Model::TBXIModelInput> PickARandomValidMove() override;
    void UpdatePlayableCards() override;

protected:
    bool EvaluateIsInvalidInput(const RummyModelInput& input) const override;
    std::shared_ptr<TBX::Model::TBXIModelAction> EvaluateHandleInput(
        const RummyModelInput& input) override;
};

}  // namespace Rummy::Model
