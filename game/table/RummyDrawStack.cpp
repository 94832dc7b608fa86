/*
 * Limits taking to the top card and reports each change of the pile to the HUD. Adding and
 * removing go through the base stack first, and only a change it accepts reaches
 * HandlePileChanged, which a derived pile can replace.
 */
#include "game/table/RummyDrawStack.h"

#include "game/base/KVTTouchCardGroup.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyPlayfield.h"

namespace Rummy::Table {

bool RummyDrawStack::TopCardTakeable(const KVTCard& card) const {
    return !IsReadyStateBlockingStackDrawing() && GetTopCard() == &card;
}

// Only the group's first card is tested; an empty group or a null first card is refused.
bool RummyDrawStack::CanRemove(const KVT::Common::KVTTouchCardGroup& group) const {
    return !group.cards.empty() && group.cards.front() != nullptr &&
           TopCardTakeable(*group.cards.front());
}

bool RummyDrawStack::AddAlways(KVTCard* card, bool handleVisibility) {
    if (!KVTCardStack::AddAlways(card, handleVisibility)) return false;
    // Null tells the refresh that no card was removed.
    HandlePileChanged(nullptr);
    return true;
}

bool RummyDrawStack::RemoveAlways(KVTCard* card, bool handleVisibility) {
    if (!KVTCardStack::RemoveAlways(card, handleVisibility)) return false;
    HandlePileChanged(card);
    return true;
}

void RummyDrawStack::HandlePileChanged(KVTCard* removed) {
    RefreshBanterBlockedCards(removed);
    RefreshDrawCounter();
}

void RummyDrawStack::RefreshBanterBlockedCards(KVTCard* removed) const {
    if (RummyHUDManager* hud = playfield ? playfield->hud() : nullptr)
        hud->RefreshDrawAndDiscardPileBanterBlockedCards(removed);
}

}  // namespace Rummy::Table
