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
    // The game results: as the end of the game's flow (its podium then leads
    // to the after-game prompts) or outside it, and whether they are shown
    // at the app's start for a game that ended before it was last closed
    // (no after-game prompts then).
    virtual void ShowGameResults(bool inEndGameFlow, bool shownAtLaunch) = 0;
    // The victory banner step of a round end; none leaves the game logic's own.
    virtual std::shared_ptr<KVT::Common::KVTIWinningSequence> CreateVictorySequence(
        const std::string& header, const std::string& subHeader, bool gotNewRecord) = 0;
    // The game results go, when they show (a new game is dealt under them).
    virtual void DismissGameResults() = 0;
    // The round results, or the game results, are on show.
    virtual bool IsRoundResultsShowing() const = 0;
    virtual bool IsGameResultsShowing() const = 0;
    // A view that is not on its way out covers the table: the table's plays
    // wait for it to go.
    virtual bool IsNonDismissingViewDisplayed() const = 0;
    // The running scoring presentation ends at once (its completion runs).
    virtual void EndScoringPresentationNow() = 0;
};

}  // namespace Rummy::Controller
