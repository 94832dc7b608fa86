#pragma once
// The results side of a round end as the controller reaches it: the scoring
// presentation, then the round results (with the winner's count-up) or, at
// the end of the game, the game results. Next on the round results deals the
// next round through the controller.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/controller/table/RummyResultsPresenter.h"
#include "game/results/RummyResultsContent.h"
#include "game/results/RummyResultsScreenHost.h"
#include "game/results/RummyRoundResultsTiming.h"
#include "game/results/RummyScoringLayoutController.h"
#include "game/results/TBXILeaguesPointsTallyBadge.h"

namespace Rummy::Controller {
class RummyGameLogic;
}
namespace KVT::UI {
class KVTUIManager;
}
namespace TBX::Leagues {
class TBXILeaguesRematchManager;
}
namespace Rummy::UI {
class RummyIGameResultsView;
}

namespace Rummy::Results {

class RummyResultsScreens : public Controller::RummyResultsPresenter {
public:
    enum class Showing { None, RoundResults, GameResults };

    RummyResultsScreens(Controller::RummyGameLogic& game,
                        RummyRoundResultsTimingParameters timing = {},
                        RummyScoringLayoutTimingParameters scoringTiming = {});
    ~RummyResultsScreens() override;

    // Where the scoring presentation plays; without one it keeps its timing
    // and shows nothing. The stage outlives the screens.
    void SetScoringStage(RummyScoringStage* stage) { stage_ = stage ? stage : &noStage_; }
    // Shows the round results and game results screens through the UI
    // manager, from the templates under assets/results of that world. Without
    // them the screens' content is still worked out, and Next is called from
    // code.
    void AttachScreens(KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world);
    RummyResultsScreenHost* screenHost() const { return host_.get(); }
    // The UI manager and world the screens were attached to (none before).
    KVT::UI::KVTUIManagerBaseCore* attachedUI() const { return attachedUI_; }
    Engine::World* attachedWorld() const { return attachedWorld_; }
    // The leagues screens' points tally badge, which a game awarding
    // leagues points flies off (none: the flow goes on at once).
    std::function<TBXILeaguesPointsTallyBadge*()> leaguesPointsTallyBadge;
    // Gives the UI manager the banner views of these screens for its
    // victory steps (after AttachScreens).
    void ProvideVictoryViews(KVT::UI::KVTUIManager& ui);
    const RummyGameResultsContent& gameContent() const { return gameContent_; }
    // A rematch manager of the app's own, asked while the leagues offer none
    // (the leagues' own rematch needs the leagues); its rematch deals a new
    // game. Null: the leagues' alone.
    void SetStandInRematchManager(TBX::Leagues::TBXILeaguesRematchManager* rematch) {
        standInRematch_ = rematch;
    }

    // The avatar picture of a seat for the score boxes (the person's
    // composed avatar, a bot's own); none keeps the boxes' own pictures.
    std::function<std::shared_ptr<Engine::Texture>(int seat)> avatarPicture;
    // While the round results show, their boxes take the seats' pictures
    // again (a seat's avatar changed under them).
    void UpdateRoundResultsAvatars();

    // How long the scoring presentation holds after a bot's line at the
    // point counting (the banter configuration's; 0 or less: no hold).
    float endOfScoringBanterHoldDuration = 1.5f;

    // The scoring presentation running now, or none.
    RummyScoringLayoutController* scoringPresentation() const { return scoring_.get(); }

    // The game results of the game just finished, made for the UI manager
    // to show outside the end-game flow (the header's deal-type button);
    // none before the game is over or without the screens.
    Rummy::UI::RummyIGameResultsView* CreateGameResultsView();

    void PlayScoringPresentation(std::function<void()> onComplete) override;
    void ShowRoundResults() override;
    void ShowGameResults(bool inEndGameFlow, bool shownAtLaunch) override;
    void DismissGameResults() override;
    bool IsRoundResultsShowing() const override { return showing_ == Showing::RoundResults; }
    bool IsGameResultsShowing() const override { return showing_ == Showing::GameResults; }
    // A view of the UI the screens were attached to that is not on its way
    // out; none before they are attached.
    bool IsNonDismissingViewDisplayed() const override;
    void EndScoringPresentationNow() override {
        if (scoring_) scoring_->Cancel(true);
    }
    std::shared_ptr<KVT::Common::KVTIWinningSequence> CreateVictorySequence(
        const std::string& header, const std::string& subHeader, bool gotNewRecord) override;

    // Next on the round results: deals the next round, once per showing.
    void OnNextButton();

    Showing showing() const { return showing_; }
    const RummyResultsContent& content() const { return content_; }
    // The winner's count-up of the round results shown last; empty without
    // a winner.
    const std::vector<RummyCountUpStep>& countUp() const { return countUp_; }
    int scoringPresentations() const { return scoringPresentations_; }

private:
    // What the game results' buttons lead to (the host's tally badge is set too).
    RummyResultsScreenHost::GameResultsActions GameResultsActions();
    std::vector<RummySeatScore> Seats() const;
    void AddAvatars(std::vector<RummyScoreBoxContent>& boxes) const;
    // The leagues' rematch manager while their rematch is available, else
    // the stand-in; none without either.
    TBX::Leagues::TBXILeaguesRematchManager* RematchManager() const;

    Controller::RummyGameLogic& game_;
    RummyRoundResultsTimingParameters timing_;
    RummyScoringLayoutTimingParameters scoringTiming_;
    RummyScoringStage noStage_;
    RummyScoringStage* stage_ = &noStage_;
    std::unique_ptr<RummyScoringLayoutController> scoring_;
    // A presentation that has ended is kept until the next one starts: it
    // ends from inside its own tween callbacks.
    std::unique_ptr<RummyScoringLayoutController> finishedScoring_;
    Showing showing_ = Showing::None;
    RummyResultsContent content_;
    RummyGameResultsContent gameContent_;
    std::unique_ptr<RummyResultsScreenHost> host_;
    KVT::UI::KVTUIManagerBaseCore* attachedUI_ = nullptr;
    Engine::World* attachedWorld_ = nullptr;
    std::vector<RummyCountUpStep> countUp_;
    TBX::Leagues::TBXILeaguesRematchManager* standInRematch_ = nullptr;
    bool alreadyPressedNextButton_ = false;
    int scoringPresentations_ = 0;
};

}  // namespace Rummy::Results
