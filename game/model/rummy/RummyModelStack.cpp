/*
 * Keeps a pile's cards apart from the cards that may be played from it. Adding and removing change
 * allCards alone, so playableCards stays as it was until one of the SetPlayable methods builds it
 * anew. Each change then passes the changed cards and the direction to the virtual Recalculate,
 * which is where a derived stack reacts.
 */
#include "game/model/rummy/RummyModelStack.h"

#include <algorithm>

namespace Rummy::Model {
namespace {

// Erases one card at most; of two equal cards the later one stays.
void RemoveFirstEqual(RummyCardList& list, const RummyCard& card) {
    auto it = std::find(list.begin(), list.end(), card);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void RummyModelStack::SetAllPlayable() {
    playableCards = allCards;
}

void RummyModelStack::SetAllPlayableExcept(const std::optional<RummyCard>& card) {
    playableCards = allCards;
    if (card) RemoveFirstEqual(playableCards, *card);
}

void RummyModelStack::SetTopPlayable() {
    playableCards.clear();
    if (const auto top = allCards.GetTopCard()) playableCards.push_back(*top);
}

void RummyModelStack::AddCard(const std::optional<RummyCard>& card, bool preventCalculations) {
    if (!card) return;
    allCards.push_back(*card);
    // The span views the caller's card and holds for this call only, so an override must not keep
    // it.
    if (!preventCalculations) Recalculate(std::span<const RummyCard>(&*card, 1), true);
}

void RummyModelStack::AddCards(const RummyCardList& cards, bool preventCalculations) {
    allCards.AddRange(cards);
    if (!preventCalculations) Recalculate(cards, true);
}

void RummyModelStack::RemoveCard(const RummyCard& card, bool preventCalculations) {
    RemoveFirstEqual(allCards, card);
    if (!preventCalculations) Recalculate(std::span<const RummyCard>(&card, 1), false);
}

void RummyModelStack::RemoveCards(const RummyCardList& cards, bool preventCalculations) {
    for (const RummyCard& card : cards) RemoveFirstEqual(allCards, card);
    if (!preventCalculations) Recalculate(cards, false);
}

void RummyModelStack::Recalculate(std::span<const RummyCard> /*cards*/, bool /*didAddCard*/) {}

}  // namespace Rummy::Model
