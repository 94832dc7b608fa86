#pragma once
// The end of a round as the controller reaches the results screens: the
// round-end scoring presentation, then the round results or, at the end of
// the game, the game results.
#include <functional>
#include <memory>
#include <string>

namespace KVT::Common {
class KVTIWinningSequence;
}

namespace Rummy::Controller {

class RummyResultsPresenter {
public:
    virtual ~RummyResultsPresenter() = default;
    virtual void PlayScoringPresentation(std::function<void()> onComplete) = 0;
    virtual void ShowRoundResults() = 0;
    virtual void ShowGameResults() = 0;
    // The victory banner step of a round end; none leaves the game logic's own.
    virtual std::shared_ptr<KVT::Common::KVTIWinningSequence> CreateVictorySequence(
        const std::string& header, const std::string& subHeader, bool gotNewRecord) {
        (void)header, (void)subHeader, (void)gotNewRecord;
        return nullptr;
    }
    // A results view that the game flow must not dismiss is showing.
    virtual bool IsNonDismissingViewDisplayed() const { return false; }
    // The running scoring presentation ends at once (its completion runs).
    virtual void EndScoringPresentationNow() {}
};

}  // namespace Rummy::Controller
