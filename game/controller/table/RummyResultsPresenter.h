#pragma once
// The end of a round as the controller reaches the results screens: the
// round-end scoring presentation, then the round results or, at the end of
// the game, the game results.
#include <functional>

namespace Rummy::Controller {

class RummyResultsPresenter {
public:
    virtual ~RummyResultsPresenter() = default;
    virtual void PlayScoringPresentation(std::function<void()> onComplete) = 0;
    virtual void ShowRoundResults() = 0;
    virtual void ShowGameResults() = 0;
    // A results view that the game flow must not dismiss is showing.
    virtual bool IsNonDismissingViewDisplayed() const { return false; }
};

}  // namespace Rummy::Controller
