#pragma once
// The deal of a round: the dealt cards start on the stock and fly to their
// slots one after another, seat by seat from the dealer's left; the
// completion runs once when the last card lands (at once with no cards).
#include <functional>

#include "game/controller/table/RummyAnimationStacksDeal.h"

namespace Rummy::Table {

class RummyPlayfield;

class RummyAnimationStacksDeal : public Controller::RummyAnimationStacksDeal {
public:
    explicit RummyAnimationStacksDeal(RummyPlayfield& table) : table_(table) {}
    void Animate(int dealerIndex, std::function<void()> onComplete) override;

    float cardFlightTime = 0.25f;
    float delayBetweenCards = 0.05f;

private:
    RummyPlayfield& table_;
};

}  // namespace Rummy::Table
