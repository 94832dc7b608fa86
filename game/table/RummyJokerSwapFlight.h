#pragma once
// The flight of a joker swapped out of a meld into the person's hand: it
// rises from its place in the meld to the middle of the table, growing,
// hangs there a moment and lands in its slot of the hand, drawn above its
// neighbours all the while. The landing runs the completion once.
#include <functional>

#include "engine/math/Vector3.h"
#include "game/controller/table/RummyIPlayfield.h"

namespace KVT::Common {
class KVTCard;
}

namespace Rummy::Table {

class RummyJokerSwapFlight {
public:
    // Above the default order of the table's cards during the flight.
    static constexpr int FLIGHT_ORDER_IN_LAYER = 8;

    // The card already rests in its new slot (position and normal scale);
    // the flight starts from the given place and scale.
    static void Play(KVT::Common::KVTCard& joker, Engine::Vector3 endPosition,
                     Engine::Vector3 startPosition, float startScale,
                     const Controller::RummyJokerSwapFlightTiming& timing,
                     std::function<void()> onLanded);
};

}  // namespace Rummy::Table
