#pragma once
// The deal animation of a round, from the dealer's seat; its completion runs
// once, when every card has arrived.
#include <functional>

namespace Rummy::Controller {

class RummyAnimationStacksDeal {
public:
    virtual ~RummyAnimationStacksDeal() = default;
    virtual void Animate(int dealerIndex, std::function<void()> onComplete) = 0;
};

// The deal intro: the deck fading in and, when asked, the versus presentation.
class RummyLeaguesVersusAnimationController {
public:
    virtual ~RummyLeaguesVersusAnimationController() = default;
    virtual void Animate(bool showVersus, bool specialOpponentFirstRound,
                         std::function<void()> onComplete) = 0;
};

}  // namespace Rummy::Controller
