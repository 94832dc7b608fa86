#pragma once
// The orders of the table deck, free of scene objects: the creation order of a
// deck built from suits and ranks, the standard-deck index of a card, and the
// pick of the 52-card model deck from whatever cards a deck holds.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/base/data/KVTCardRankSuit.h"
#include "game/base/data/KVTICard.h"

namespace KVT::Card {

// For each suit in order and, within it, each rank in order.
std::vector<KVTCardRankSuit> BuildDeckOrder(std::span<const KVTCardSuit> suits,
                                            std::span<const KVTCardRank> ranks);

// rank + suit x 13 - 14: the ace of spades 0, the king of hearts 51.
constexpr std::int32_t GetCardIndexForStandardDeck(std::int32_t rank, std::int32_t suit) {
    return rank + suit * 13 - 14;
}
constexpr std::int32_t GetCardIndexForStandardDeck(KVTCardRank rank, KVTCardSuit suit) {
    return GetCardIndexForStandardDeck(static_cast<std::int32_t>(rank),
                                       static_cast<std::int32_t>(suit));
}

// The other suit of the same colour (spades and clubs, diamonds and hearts);
// None for suits outside spades to hearts.
KVTCardSuit GetSameColorOtherSuit(KVTCardSuit suit);

// Fills the 52 places ace to king of spades, diamonds, clubs, hearts from the
// working list, taking each card at most once (taken cards leave the list):
// the card of that rank and suit, else that rank in the other suit of the same
// colour, else any card of that rank. A place without a card of its rank is
// logged ("Deck does not contain a card of {0} rank.") and left null.
std::array<KVTICard*, 52> SelectModelDeck(std::vector<KVTICard*>& workingCards);

}  // namespace KVT::Card
