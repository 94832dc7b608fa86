#pragma once
// The deal animation of a round, from the dealer's seat; its completion runs
// once, when every card has arrived.
#include <functional>

namespace Rummy::Controller {

class RummyIAnimationStacksDeal {
public:
    virtual ~RummyIAnimationStacksDeal() = default;
    virtual void Animate(int dealerIndex, std::function<void()> onComplete) = 0;
};

}  // namespace Rummy::Controller
