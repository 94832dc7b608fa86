#pragma once
// One seat of a Rummy game. The seat does not own its hand (the round does;
// each deal points it at the new hand of its seat) nor its score record (the
// game input does; getScore finds it at the time of asking).
#include <cstdint>
#include <functional>

#include "game/model/turn/TBXIModelParticipant.h"

namespace Rummy::Model {

class RummyModelStackHand;
class RummyModelPlayerScore;

class RummyModelPlayer : public TBX::Model::TBXIModelParticipant {
public:
    RummyModelPlayerScore& score() const { return getScore(); }
    // Sets the three inefficient-discard counters back to 0.
    void ResetInefficientDiscardCounter();

    // The seat's hand in the current round; none before the first deal.
    RummyModelStackHand* hand = nullptr;
    // Seat 0 only: this round's discards that could have replaced a table
    // joker, made or extended a meld in the hand, or been laid off.
    std::int32_t numberTimesDiscardedCardCouldBeJokerSwapped = 0;
    std::int32_t numberTimesDiscardedCardCouldBreakMeld = 0;
    std::int32_t numberTimesDiscardedCardCouldBeLaidOff = 0;
    std::function<RummyModelPlayerScore&()> getScore;
};

}  // namespace Rummy::Model
