#pragma once
// The order in which the player arranged a hand, with the two switches that
// let the meld finder regroup that arranged hand into melds and use jokers
// when it does.
#include <string>

#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Model {

class RummyModelStackHandSortingOverride {
public:
    // Replaces the order with the given cards (the hand checks them first).
    void UpdateOrderOfCardsInHand(const RummyCardList& newlyOrderedHand) {
        orderedHand = newlyOrderedHand;
    }
    // Each card's short text followed by its deck number, no separator:
    // "As0Th13t0". With at most two decks every card takes three characters.
    std::string GetOrderedHandString() const;

    RummyCardList orderedHand;
    bool automaticallyMakeMelds = false;
    bool automaticallyUseJokers = false;
};

}  // namespace Rummy::Model
