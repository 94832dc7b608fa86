#pragma once
// The deal intro: the deck fading in and, when asked, the versus presentation.
#include <functional>

namespace Rummy::Controller {

class RummyILeaguesVersusAnimationController {
public:
    virtual ~RummyILeaguesVersusAnimationController() = default;
    virtual void Animate(bool showVersus, bool specialOpponentFirstRound,
                         std::function<void()> onComplete) = 0;
};

}  // namespace Rummy::Controller
