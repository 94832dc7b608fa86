/*
 * Compares a hand's present arrangement with what the meld finder makes of its cards. The sort
 * hint is built in layers: one overload finds the melds, the other flattens them into a single
 * order, and the re-sort hands that order to the view. The meld status comparison stands apart: it
 * rebuilds the hand before a change and must run after the hand and its deadwood reflect that
 * change.
 */
#include "game/model/rummy/RummyUtilHandOrder.h"

#include <algorithm>
#include <vector>

#include "game/model/rummy/RummyIModelHandView.h"
#include "game/model/rummy/RummyModelPlayer.h"
#include "game/model/rummy/RummyModelStackHand.h"

namespace Rummy::Model::RummyUtil {

namespace {

// Drops at most one copy and ignores a card that is not there, so repeated calls subtract one list
// from another with duplicates counted correctly.
void RemoveFirstEqual(RummyCardList& list, const RummyCard& card) {
    auto it = std::find(list.begin(), list.end(), card);
    if (it != list.end()) list.erase(it);
}

}  // namespace

bool ShouldHintSortHand(const RummyModelPlayer& player, MeldArrangement& optimalHandMelds,
                        std::optional<RummyCardList>& optimalHandDeadwood) {
    optimalHandMelds.clear();
    optimalHandDeadwood.reset();
    const RummyModelStackHand* hand = player.hand;
    if (hand == nullptr || !hand->sortingOverrideEnabled()) return false;
    if (hand->melds() && !hand->melds()->empty()) return false;
    RummyCardList deadwood;
    // The finder writes to locals, so a search without melds returns false with both outputs still
    // cleared.
    MeldArrangement melds = IdentifyMaxValueMelds(hand->orderedCards(), deadwood, false, false);
    if (melds.empty()) return false;
    optimalHandMelds = std::move(melds);
    optimalHandDeadwood = std::move(deadwood);
    return true;
}

bool ShouldHintSortHand(const RummyModelPlayer& player,
                        std::optional<RummyCardList>& optimalOrderedHand) {
    optimalOrderedHand.reset();
    MeldArrangement melds;
    std::optional<RummyCardList> deadwood;
    if (!ShouldHintSortHand(player, melds, deadwood)) return false;
    RummyCardList order;
    for (const RummyCardList& meld : melds) order.AddRange(meld);
    if (deadwood) order.AddRange(*deadwood);
    optimalOrderedHand = std::move(order);
    return true;
}

bool TrySortManuallySortedHandIntoOptimalArrangement(const RummyModelPlayer& player,
                                                     RummyIModelHandView& handView) {
    std::optional<RummyCardList> order;
    if (!ShouldHintSortHand(player, order)) return false;
    UpdateHandWithGivenOrder(handView, *order, false);
    return true;
}

void UpdateHandWithGivenOrder(RummyIModelHandView& handView, const RummyCardList& order,
                              bool preventVisualUpdates) {
    std::vector<KVT::Card::KVTICard*> tableCards;
    tableCards.reserve(order.size());
    for (const RummyCard& card : order) {
        // A card without a table card (logged by the conversion) is left out.
        if (KVT::Card::KVTICard* tableCard = RummyCard::ConvertToKVTCard(card)) {
            tableCards.push_back(tableCard);
        }
    }
    // The view needs its new cards before the order update, and the animation comes last so that
    // it runs on the updated hand.
    handView.ReplaceCards(tableCards);
    handView.UpdateHandOrder(false, preventVisualUpdates);
    if (!preventVisualUpdates) handView.AnimateHandCompacting();
}

void GetCardsThatChangedMeldStatus(const RummyModelStackHand* hand,
                                   const std::optional<RummyCard>& changedCard, bool didAddCard,
                                   std::optional<RummyCardList>& leftMeldCards,
                                   std::optional<RummyCardList>& joinedMeldCards,
                                   std::optional<MeldArrangement>& oldMelds,
                                   const RummyCardList* previousOrderedHand) {
    leftMeldCards.reset();
    joinedMeldCards.reset();
    oldMelds.reset();
    if (hand == nullptr || (!changedCard && previousOrderedHand == nullptr)) return;

    RummyCardList previousHand;
    bool inOrder = false;
    if (previousOrderedHand != nullptr) {
        previousHand = *previousOrderedHand;
        inOrder = true;
    } else {
        // The hand already contains the change, so undoing it on a copy gives the earlier cards.
        // Their order is not the earlier one, which is why the search below is then free of order.
        previousHand = hand->allCards;
        if (didAddCard) {
            RemoveFirstEqual(previousHand, *changedCard);
        } else {
            previousHand.push_back(*changedCard);
        }
    }
    RummyCardList previousDeadwood;
    oldMelds = IdentifyMaxValueMelds(previousHand, previousDeadwood, inOrder, false);
    // The old melds stay set on this return; only the two card lists remain empty.
    if (!hand->deadwood()) return;

    // Cards loose now but not before have left a meld. An added card is taken out because it was
    // in no earlier meld. Removing one of three sevens beside a king makes the deadwood go from
    // the king to two sevens and the king, so all three sevens are reported.
    RummyCardList left = *hand->deadwood();
    for (const RummyCard& card : previousDeadwood) RemoveFirstEqual(left, card);
    if (changedCard) {
        if (didAddCard) {
            RemoveFirstEqual(left, *changedCard);
        } else if (!previousDeadwood.Contains(*changedCard)) {
            // It left a meld by leaving the hand.
            left.push_back(*changedCard);
        }
    }

    // The reverse difference: cards loose before but not now. An added card counts as loose
    // beforehand, so it is reported only if it ended up melded. Adding a third seven to two sevens
    // and a king reports the three sevens, as the king cancels out.
    RummyCardList joined = previousDeadwood;
    if (changedCard) {
        if (didAddCard) {
            joined.push_back(*changedCard);
        } else {
            RemoveFirstEqual(joined, *changedCard);
        }
    }
    for (const RummyCard& card : *hand->deadwood()) RemoveFirstEqual(joined, card);

    leftMeldCards = std::move(left);
    joinedMeldCards = std::move(joined);
}

}  // namespace Rummy::Model::RummyUtil
