#pragma once
// Shows the round results and game results screens through the UI manager,
// from the templates under assets/results. It knows the screens, not the
// game: what their buttons lead to is given as actions.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "game/results/RummyResultsContent.h"
#include "game/results/RummyResultsSound.h"
#include "game/results/RummyRoundResultsTiming.h"
#include "ui/shell/widgets/interfaces/KVTICrossPromoResultScreenTray.h"

namespace Engine {
class Object;
class World;
}  // namespace Engine
namespace KVT::UI {
class KVTUIManagerBaseCore;
class KVTVictoryAnimation;
}  // namespace KVT::UI
namespace KVT::Common {
class KVTIWinningSequence;
}

namespace Rummy::Results {

class RummyRoundResultsController;
class RummyVictoryViews;
class RummyGameResultsController;
class TBXILeaguesPointsTallyBadge;

class RummyResultsScreenHost {
public:
    using Action = std::function<void()>;
    struct GameResultsActions {
        Action onAnimationComplete;    // the after-game prompts
        Action onEndGameFlowFinished;  // Next at the end of the game
        Action onNewGame;              // Next when shown after the game
        Action onOpenLeaguesHub;       // Next after a leagues game, shown after it
        Action onRematch;              // Rematch after a lost leagues game
        // The special opponent's rewards just earned, if any.
        std::function<void(bool inEndGameFlow)> onShowSpecialOpponentRewards;
    };

    RummyResultsScreenHost(KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world);
    ~RummyResultsScreenHost();

    // Made once and shown again for every round; the winner's count-up plays
    // when there is a winner (seat -1: none).
    void ShowRoundResults(const RummyResultsContent& content,
                          const RummyRoundResultsTimingParameters& timing, int winnerSeat,
                          std::int32_t roundScore, std::int32_t total, Action onNext);
    void DismissRoundResults(bool immediately);
    // The round results screen, made now when it was not yet (none without
    // its template); it stays hidden until shown.
    RummyRoundResultsController* PrepareRoundResults();
    // Made anew each time and destroyed when dismissed, with its display
    // context: the podium's end leads to the after-game prompts only in the
    // end-game flow and not at the app's start.
    void ShowGameResults(const RummyGameResultsContent& content, GameResultsActions actions,
                         bool inEndGameFlow, bool shownAtLaunch);
    // The same screen made and given its actions but neither shown nor told
    // its display context, for the UI manager to show (none without its
    // template). It replaces the screen these hold.
    RummyGameResultsController* CreateGameResults(const RummyGameResultsContent& content,
                                                  GameResultsActions actions);
    // underOtherViews: also while another view (an ad's loading overlay) stands
    // above the results.
    void DismissGameResults(bool underOtherViews = false);

    // The victory banner step over the banner view (made once); none when
    // its template is missing.
    std::shared_ptr<KVT::Common::KVTIWinningSequence> CreateVictorySequence(
        const std::string& header, const std::string& subHeader, bool gotNewRecord,
        bool isEventDeal);
    KVT::UI::KVTVictoryAnimation* victoryBanner() const;
    // The banner views and the steps over them, for the UI manager's victory steps.
    RummyVictoryViews& victoryViews() { return *victoryViews_; }

    // Plays the screens' sounds (the count-up, Next, the placement and the
    // leagues points): the game's audio manager unless replaced.
    RummyResultsSounds::Player playSound = RummyResultsSounds::AudioManagerPlayer();
    // The round results' Menu button (the play menu in the app).
    Action onMenu;
    // Stops the HUD's running animations when the round results' count-up
    // is cleaned up (none: no HUD).
    std::function<void(bool isUndoCancel)> cancelHUDAnimations;
    // Sets the toolbar up as the round results come (none: no toolbar).
    Action prepareToolbarForRoundResults;
    // The leagues' points tally badge for the game results (none: no flight).
    std::function<TBXILeaguesPointsTallyBadge*()> leaguesPointsTallyBadge;

    // The UI manager's results tray (none: the screens show none), attached
    // while either screen shows and detached when it goes, and what decides
    // whether the screen has room for it.
    std::function<KVT::UI::KVTICrossPromoResultScreenTray*()> crossPromoTray;
    std::function<KVT::UI::KVTResultsTrayScreen()> trayScreen;
    // The XP bar's height while it shows over the game results (none: no bar).
    std::function<float()> visibleXpBarHeight;

    // The templates of the two screens: the UI's screen directory names them
    // (its round and game results entries); these stand for a UI without one.
    std::string roundResultsPath = "results/RummyRoundResults";
    std::string gameResultsPath = "results/RummyGameResults";

    RummyRoundResultsController* roundResultsScreen() const { return roundScreen_; }
    RummyGameResultsController* gameResultsScreen() const;

private:
    KVT::UI::KVTICrossPromoResultScreenTray* Tray() const {
        return crossPromoTray ? crossPromoTray() : nullptr;
    }
    void DetachTray() const;
    KVT::UI::KVTUIManagerBaseCore& ui_;
    Engine::World& world_;
    RummyRoundResultsController* roundScreen_ = nullptr;
    // The screen's object is gone once the screen is dismissed, by
    // whichever way.
    RummyGameResultsController* gameScreen_ = nullptr;
    Engine::Handle<Engine::Object> gameScreenObject_;
    std::unique_ptr<RummyVictoryViews> victoryViews_;
};

}  // namespace Rummy::Results
