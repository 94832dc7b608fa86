/*
 * Fills in a draw's hand size from the round.
 */
#include "game/model/rummy/RummyModelActionMoveDraw.h"

#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Model {

// Call it once player is set and the card is in the hand; a seat out of range leaves the number
// unchanged.
void RummyModelActionMoveDraw::CalculateMetaData(const RummyModelRound& round) {
    if (player >= 0 && player < static_cast<int>(round.hands.size())) {
        numberOfCardsInHand = round.hands[static_cast<std::size_t>(player)].allCards.Count();
    }
}

}  // namespace Rummy::Model
