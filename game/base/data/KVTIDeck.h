#pragma once
// What a deal reads of the table's deck: its cards' ranks and suits in creation
// order and the card of a given rank and suit. The table's KVTDeck implements it; tests and
// engine-free tools can give a deal a plain list of cards instead.
#include <vector>

#include "game/base/data/KVTICard.h"

namespace KVT::Card {

class KVTIDeck {
public:
    virtual ~KVTIDeck() = default;
    // Appends the rank and suit of every card, in creation order.
    virtual void AppendCardOrder(std::vector<KVTCardRankSuit>& order) const = 0;
    // The first card of the creation order with that rank and suit, or null.
    virtual KVTICard* FindCard(KVTCardRank rank, KVTCardSuit suit) const = 0;
};

}  // namespace KVT::Card
