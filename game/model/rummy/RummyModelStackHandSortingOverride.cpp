/*
 * Builds the saved-order text in one pass over orderedHand; the reserved size is only a starting
 * capacity, so longer text still fits.
 */
#include "game/model/rummy/RummyModelStackHandSortingOverride.h"

namespace Rummy::Model {

std::string RummyModelStackHandSortingOverride::GetOrderedHandString() const {
    std::string text;
    text.reserve(orderedHand.size() * 3);
    for (const RummyCard& card : orderedHand) {
        text += card.ToString();
        text += std::to_string(card.deck);
    }
    return text;
}

}  // namespace Rummy::Model
