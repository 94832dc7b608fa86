/*
 * Clears a seat's three discard counters together, leaving its hand and score untouched.
 */
#include "game/model/rummy/RummyModelPlayer.h"

namespace Rummy::Model {

void RummyModelPlayer::ResetInefficientDiscardCounter() {
    numberTimesDiscardedCardCouldBeJokerSwapped = 0;
    numberTimesDiscardedCardCouldBreakMeld = 0;
    numberTimesDiscardedCardCouldBeLaidOff = 0;
}

}  // namespace Rummy::Model
