/*
 * Splits a hand into melds and deadwood, with the search put off until a result is read.
 * Recalculate raises a flag, and melds() and deadwood() run FindArrangement while it is up. With
 * an override the cards are held twice, in allCards and in orderedHand, and every add or remove
 * changes both lists so that they keep the same cards. The override decides which list is searched
 * and how, so a pending search is finished before the override is switched, or is replaced by a
 * new one.
 */
#include "game/model/rummy/RummyModelStackHand.h"

#include <algorithm>

#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/rummy/RummyUtilLog.h"

namespace Rummy::Model {
namespace {

void RemoveFirstEqual(RummyCardList& list, const RummyCard& card) {
    auto it = std::find(list.begin(), list.end(), card);
    if (it != list.end()) list.erase(it);
}

// Compares each card with those behind it; lists of no or one card have no repeat.
bool HasRepeatedCard(const RummyCardList& cards) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (std::find(cards.begin() + static_cast<std::ptrdiff_t>(i) + 1, cards.end(), cards[i]) !=
            cards.end()) {
            return true;
        }
    }
    return false;
}

RummyCardList DistinctCards(const RummyCardList& cards) {
    RummyCardList distinct;
    for (const RummyCard& card : cards) {
        if (!distinct.Contains(card)) distinct.push_back(card);
    }
    return distinct;
}

}  // namespace

const RummyCardList& RummyModelStackHand::orderedCards() const {
    // Only the sizes are compared, not the cards, so the result rests on the add and remove
    // methods keeping both lists in step.
    if (sortingOverride_ && sortingOverride_->orderedHand.size() == allCards.size()) {
        return sortingOverride_->orderedHand;
    }
    return allCards;
}

int RummyModelStackHand::numCardsInMelds() const {
    const int count = static_cast<int>(allCards.size());
    // Reading the deadwood may run the finder. Ten cards with three left over give 7.
    const auto& left = deadwood();
    return left ? count - static_cast<int>(left->size()) : count;
}

std::int32_t RummyModelStackHand::deadwoodValueWithJokerPenalty() const {
    const auto& left = deadwood();
    return left ? left->TotalScoreValueWithJokerPenalty() : 0;
}

std::int32_t RummyModelStackHand::deadwoodValueIgnoreJokers() const {
    const auto& left = deadwood();
    return left ? left->TotalScoreValueIgnoreJokers() : 0;
}

// A change without a recalculation keeps the arrangement found before it,
// so a stale one is worked out from the cards before they change.
void RummyModelStackHand::AddCard(const std::optional<RummyCard>& card, bool preventCalculations) {
    if (preventCalculations) Refresh();
    if (sortingOverride_ && card) sortingOverride_->orderedHand.push_back(*card);
    RummyModelStack::AddCard(card, preventCalculations);
}

void RummyModelStackHand::AddCards(const RummyCardList& cards, bool preventCalculations) {
    if (preventCalculations) Refresh();
    // Added cards join the player's order too, or the melds found over that
    // order would leave them out of both the melds and the deadwood.
    if (sortingOverride_) sortingOverride_->orderedHand.AddRange(cards);
    RummyModelStack::AddCards(cards, preventCalculations);
}

void RummyModelStackHand::RemoveCard(const RummyCard& card, bool preventCalculations) {
    if (preventCalculations) Refresh();
    // The order loses the same single card as allCards does below; otherwise the sizes would
    // differ and orderedCards() would fall back to the hand's own order.
    if (sortingOverride_) RemoveFirstEqual(sortingOverride_->orderedHand, card);
    RummyModelStack::RemoveCard(card, preventCalculations);
}

void RummyModelStackHand::RemoveCards(const RummyCardList& cards, bool preventCalculations) {
    if (preventCalculations) Refresh();
    if (sortingOverride_) {
        for (const RummyCard& card : cards) RemoveFirstEqual(sortingOverride_->orderedHand, card);
    }
    RummyModelStack::RemoveCards(cards, preventCalculations);
}

// The changed cards and the direction are not needed, because the finder goes over the whole hand
// again. Several changes in a row therefore cost one search.
void RummyModelStackHand::Recalculate(std::span<const RummyCard> /*cards*/, bool /*didAddCard*/) {
    arrangementStale_ = true;
}

bool RummyModelStackHand::RecalculateMelds(bool useAutoSort) {
    FindArrangement(useAutoSort);
    return true;
}

// Const because the const readers reach it through Refresh; the results and the flag are mutable.
// Refresh passes useAutoSort as false, so after a card change a hand with an override takes the
// last branch even when automaticallyMakeMelds is on.
void RummyModelStackHand::FindArrangement(bool useAutoSort) const {
    // Lowered before the search, so a read through melds() or deadwood() from here on would not
    // start it again.
    arrangementStale_ = false;
    // Found into the lists the hand holds, reusing their storage.
    if (!melds_) melds_.emplace();
    if (!deadwood_) deadwood_.emplace();
    if (!sortingOverride_) {
        RummyUtil::IdentifyMaxValueMeldsInto(allCards, *melds_, *deadwood_, false, false);
    } else if (useAutoSort && sortingOverride_->automaticallyMakeMelds) {
        RummyUtil::IdentifyMaxValueMeldsInto(sortingOverride_->orderedHand, *melds_, *deadwood_,
                                             false, !sortingOverride_->automaticallyUseJokers);
    } else {
        RummyUtil::IdentifyMaxValueMeldsInto(sortingOverride_->orderedHand, *melds_, *deadwood_,
                                             true, false);
    }
}

void RummyModelStackHand::SetArrangement(std::optional<std::vector<RummyCardList>> found,
                                         std::optional<RummyCardList> left) {
    // Drops a pending search, which would otherwise replace the given lists at the next read.
    // Absent lists stay absent until a later recalculation.
    arrangementStale_ = false;
    melds_ = std::move(found);
    deadwood_ = std::move(left);
}

void RummyModelStackHand::SetSortingOverrideEnabled(bool enabled, bool suppressRecalculate) {
    // Enabling twice changes nothing, so an order the player has already made is kept.
    if (enabled == sortingOverrideEnabled()) return;
    // Must come before the override is made or dropped, since a stale arrangement would then be
    // searched under the wrong rules.
    Refresh();
    if (!enabled) {
        sortingOverride_.reset();
        return;
    }
    sortingOverride_.emplace();
    sortingOverride_->orderedHand = allCards;
    if (!suppressRecalculate) RecalculateMelds(false);
}

void RummyModelStackHand::SetSortingOverrideMakeMelds(bool makeMeldsEnabled,
                                                      bool suppressRecalculate) {
    if (!sortingOverride_) return;
    Refresh();
    sortingOverride_->automaticallyMakeMelds = makeMeldsEnabled;
    // Searches by neighbours only; free regrouping needs a separate RecalculateMelds(true).
    // Switching off leaves the arrangement as it is.
    if (makeMeldsEnabled && !suppressRecalculate) RecalculateMelds(false);
}

void RummyModelStackHand::SetSortingOverrideUseJokers(bool useJokersEnabled,
                                                      bool suppressRecalculate) {
    if (!sortingOverride_) return;
    Refresh();
    sortingOverride_->automaticallyUseJokers = useJokersEnabled;
    if (useJokersEnabled && !suppressRecalculate) RecalculateMelds(false);
}

void RummyModelStackHand::ClearSortingOverride() {
    if (!sortingOverride_) return;
    // A fresh override has both switches off. No Refresh is needed, as the search below replaces a
    // stale result anyway.
    sortingOverride_.emplace();
    sortingOverride_->orderedHand = allCards;
    RecalculateMelds(false);
}

bool RummyModelStackHand::UpdateOrderOfCardsInHand(const RummyCardList& newlyOrderedHand) {
    if (!sortingOverride_) return false;
    // Repeats must be ruled out before the comparison below, which would accept the order A, A, B
    // for the hand A, B, C: both have three cards and each offered card is in the hand.
    if (HasRepeatedCard(newlyOrderedHand) || HasRepeatedCard(allCards)) {
        RummyUtil::LogErrorFormatAsException(
            "Ordered hand rejected.\nDuplicates are seen in hand.");
        // Done before ClearSortingOverride, which copies allCards into the new order. When only
        // the offered order has repeats, the hand keeps its cards.
        allCards = DistinctCards(allCards);
        ClearSortingOverride();
        return false;
    }
    // Exactly the hand's cards: as many, and each of them in the hand. A
    // shorter order would leave cards out of the melds and the deadwood.
    const bool sameCards =
        newlyOrderedHand.size() == allCards.size() &&
        std::all_of(newlyOrderedHand.begin(), newlyOrderedHand.end(),
                    [&](const RummyCard& card) { return allCards.Contains(card); });
    if (!sameCards) {
        RummyUtil::LogError(
            "Ordered hand rejected.\nCards provided do not exactly match cards in hand.");
        ClearSortingOverride();
        return false;
    }
    sortingOverride_->UpdateOrderOfCardsInHand(newlyOrderedHand);
    RecalculateMelds(false);
    return true;
}

int RummyModelStackHand::GetMeldIndexForCard(const RummyCard& card) const {
    const auto& found = melds();
    if (!found) return -1;
    for (std::size_t i = 0; i < found->size(); ++i) {
        if ((*found)[i].Contains(card)) return static_cast<int>(i);
    }
    return -1;
}

std::string RummyModelStackHand::GetOrderedHandString() const {
    if (sortingOverride_) return sortingOverride_->GetOrderedHandString();
    RummyUtil::LogWarning(
        "GotOrderedHandString defaulted to using allCards data instead of sortingOverride");
    return allCards.ToStringWithDeck();
}

// Every meld is followed by a comma, the last one too, so two melds X and Y with deadwood Z read
// "X, Y,  : Z".
std::string RummyModelStackHand::ToString() const {
    if (sortingOverride_) return GetOrderedHandString();
    std::string text;
    if (const auto& found = melds()) {
        for (const RummyCardList& meld : *found) {
            text += meld.ToString();
            text += ", ";
        }
    }
    text += " : ";
    if (const auto& left = deadwood()) text += left->ToString();
    return text;
}

}  // namespace Rummy::Model
