#pragma once
// One meld on the table: a model stack whose cards go in as blocks at a
// position counted from 1.
#include <cstdint>

#include "game/model/rummy/RummyModelStack.h"

namespace Rummy::Model {

class RummyModelStackMeld : public RummyModelStack {
public:
    explicit RummyModelStackMeld(std::int32_t argId) : RummyModelStack(argId) {}

    // The cards as a block before the card at position cardPosition (the
    // first card is position 1; positions 0 and 1 both mean the front), or
    // at the end when the position is beyond the last card.
    void InsertCards(const RummyCardList& cards, int cardPosition, bool preventCalculations);
    // At the end when that keeps a valid set or run, otherwise at the front.
    void AddCards(const RummyCardList& cards, bool preventCalculations) override;
};

}  // namespace Rummy::Model
