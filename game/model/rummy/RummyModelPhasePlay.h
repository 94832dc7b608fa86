#pragma once
// The play: new melds of two or more cards of the hand on an empty meld
// stack, lay-offs and joker swaps of one card (after a first meld of one's
// own under the meld restriction), and the discard that ends the turn.
#include <memory>

#include "game/model/rummy/RummyModelPhase.h"

namespace Rummy::Model {

class RummyModelStackHand;

class RummyModelPhasePlay : public RummyModelPhase {
public:
    std::shared_ptr<TBX::Model::TBXIModelInput> PickARandomValidMove() override;
    void UpdatePlayableCards() override;

protected:
    bool EvaluateIsInvalidInput(const RummyModelInput& input) const override;
    std::shared_ptr<TBX::Model::TBXIModelAction> EvaluateHandleInput(
        const RummyModelInput& input) override;
};

}  // namespace Rummy::Model
