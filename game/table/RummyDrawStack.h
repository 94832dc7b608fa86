#pragma once
// The stock: face down; a touch may take only its top card, and only while a
// round is on the table. The discard pile shares these touch rules.
#include "game/table/RummyStack.h"

namespace Rummy::Table {

class RummyDrawStack : public RummyStack {
public:
    using KVTCardStack::CanAdd;
    using KVTCardStack::CanRemove;
    RummyDrawStack() { type = StackType::STOCK; }
    KVTCard::Side defaultSide() const override { return KVTCard::Side::Back; }
    int MaxCardShadowStackCount() const override { return 4; }
    bool CanAdd(const KVTCard&) const override { return false; }
    bool CanAdd(const KVT::Common::KVTTouchCardGroup&) const override { return false; }
    bool CanRemove(const KVTCard& card) const override { return TopCardTakeable(card); }
    bool CanRemove(const KVT::Common::KVTTouchCardGroup& group) const override;
    Engine::Vector3 GetPositionForCardIndex(int index) const override { return PileSlot(index); }
    // After every add or remove that changed the pile, the HUD dims or shows
    // the piles' cards again for the banter state (the removed card back to
    // full colour) and the stock's counter follows.
    using KVTCardStack::AddAlways;
    using KVTCardStack::RemoveAlways;
    bool AddAlways(KVTCard* card, bool handleVisibility) override;
    bool RemoveAlways(KVTCard* card, bool handleVisibility) override;

    // The card is this pile's top card and a round is on the table.
    bool TopCardTakeable(const KVTCard& card) const;
    // The number the stock counter shows.
    int CountForCounter() const { return Count(); }
    // False while the table deals, scores or waits for a win's animation;
    // otherwise true, out of cards unless the top or the second card shows.
    bool ShouldShowDrawCounterText(bool& isOutOfCards) const;
    // The HUD's counter shows the count, the recycle or out-of-cards face
    // (without a round: hidden), or nothing, as the above says.
    void RefreshDrawCounter() const;

protected:
    // The pile changed; removed is the card that left (none after an add).
    virtual void HandlePileChanged(KVTCard* removed);
    // The HUD's banter refresh of both piles; skipped without a HUD.
    void RefreshBanterBlockedCards(KVTCard* removed) const;
};

}  // namespace Rummy::Table
