#pragma once
// The draw: the stock's top card (or the card this turn's deck search asked
// for), the discard pile's top card, or, with the stock empty and flipping
// allowed once per round, the deck flip that turns the discard pile into a
// new stock in an order fixed by the round's seed.
#include <memory>

#include "game/model/rummy/RummyModelPhase.h"

namespace Rummy::Model {

class RummyModelStackHand;

class RummyModelPhaseDraw : public RummyModelPhase {
public:
    std::shared_ptr<TBX::Model::TBXIModelInput> PickARandomValidMove() override;
    void UpdatePlayableCards() override;

    // Counts an unhelpful draw from the stock, or resets the count when the
    // card helps: on a one-card hand when it would extend a table meld, on a
    // larger hand when it connects with the hand's cards. The card is not yet
    // in the hand.
    static void UpdateUnluckyTracker(const RummyModelRound& round, RummyModelStackHand& hand,
                                     const RummyCard& drawnCard);

protected:
    bool EvaluateIsInvalidInput(const RummyModelInput& input) const override;
    std::shared_ptr<TBX::Model::TBXIModelAction> EvaluateHandleInput(
        const RummyModelInput& input) override;
};

}  // namespace Rummy::Model
