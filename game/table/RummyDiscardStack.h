#pragma once
// The discard pile: face up, the stock's touch rules, cards may be dropped
// on it (the model decides whether the discard is legal).
#include "game/table/RummyDrawStack.h"

namespace Rummy::Table {

class RummyDiscardStack : public RummyDrawStack {
public:
    RummyDiscardStack() { type = StackType::WASTE; }
    KVTCard::Side defaultSide() const override { return KVTCard::Side::Front; }
    bool CanAdd(const KVTCard& card) const override { return KVTCardStack::CanAdd(card); }
    using KVTCardStack::HandleCardAdded;
    using KVTCardStack::HandleCardRemoved;
    void HandleCardAdded(KVTCard& card) override { card.FlipToSide(KVTCard::Side::Front, false); }

protected:
    // The banter refresh only: the discard pile has no counter.
    void HandlePileChanged(KVTCard* removed) override { RefreshBanterBlockedCards(removed); }
};

}  // namespace Rummy::Table
