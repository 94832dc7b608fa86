// The results views the Rummy UI manager shows, as the app composes them over
// its own results screens: a game played to its end through the table, the
// UI manager dismisses the round results between two rounds, and once the
// finished game's results have been closed the header's deal-type button
// shows them again with that game's players, outside the end-game flow.
#include <gtest/gtest.h>

#include <memory>

#include "app/play/RummyPlayResults.h"
#include "app/play/RummyPlayUIHooks.h"
#include "app/tests/PlayScreenWorld.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/results/RummyGameResultsController.h"
#include "game/results/RummyResultsScreenHost.h"
#include "game/results/RummyResultsScreens.h"
#include "game/results/RummyRoundResultsController.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/interfaces/KVTIToolbarController.h"

namespace {

using Showing = Rummy::Results::RummyResultsScreens::Showing;

struct ResultsViews : ::testing::Test {
    AppTest::PlayScreenWorld play{"rummy-results-views"};
    Rummy::UI::RummyUIManager& ui = play.shell.ui();
    Rummy::Controller::RummyGameLogic& logic = play.table.logic();

    ResultsViews() {
        play.manager.settings.numberOfPlayersSetting = 2;
        // A few rounds to a game.
        play.manager.settings.winScorePointsSetting = 60;
        auto& t = logic.gameplayTimingParameters;
        t.botDrawDelay = t.botPlayDelay = t.botDrawRandom = t.botPlayRandom = 0.0f;
        logic.DoFirstUpdate();
        play.shell.Update({0.0f, 0.0f});
    }
    void Frames(int n) {
        auto* tweens = KVT::UI::KVTTweenManager::instance();
        for (int i = 0; i < n; ++i) {
            if (tweens) tweens->DoUpdate({0.05f, 0.05f});
            play.table.timers().DoUpdate({0.05f, 0.05f});
            logic.DoUpdate({0.05f, 0.05f});
            play.table.Update(0.05f, 0.05f);
            play.shell.Update({0.05f, 0.05f});
        }
    }
    // The person's seat plays the hint bot's choice whenever the round waits for it.
    void PlayPerson() {
        auto* round = logic.activeGameModel().currentRound();
        if (round == nullptr || round->IsRoundOver() ||
            round->GetWaitingForInputPlayerIndex() != 0 ||
            round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDeckSearch)))
            return;
        logic.HandleReceivedInput(
            logic.GetHumanPlayer()->bot->DecideMove(logic.activeGameModel(), true), 0);
    }
    // A new game dealt and played until its first results show.
    void PlayToTheFirstResults() {
        auto& screens = play.table.results();
        logic.DealNewGame();
        logic.FinishDealAnimationImmediately();
        for (int frame = 0; frame < 40000 && screens.showing() == Showing::None; ++frame) {
            PlayPerson();
            if (HasFatalFailure()) return;
            Frames(1);
        }
    }
};

TEST_F(ResultsViews, TheUIManagerShowsAndDismissesTheAppsOwnResultsScreens) {
    Rummy::App::RummyPlayResults results(play.world, ui, play.table);
    const auto hooks = std::make_unique<Rummy::App::RummyPlayUIHooks>(
        play.world, play.manager, play.table, play.shell, nullptr);
    auto& screens = play.table.results();
    const auto* host = screens.screenHost();
    ASSERT_NE(host, nullptr);
    logic.DealNewGame();
    logic.FinishDealAnimationImmediately();
    int roundsDismissed = 0;
    for (int frame = 0; frame < 40000 && screens.showing() != Showing::GameResults; ++frame) {
        // Between two rounds the UI manager's dismissal takes the round
        // results away, and the next round is dealt.
        if (const auto* round = host->roundResultsScreen();
            round && ui.IsViewDisplayed(round) && !ui.IsViewAnimating()) {
            ui.DismissResultsMenu(false);
            Frames(20);
            EXPECT_FALSE(ui.IsViewDisplayed(host->roundResultsScreen()))
                << "the UI manager's dismissal left the round results up";
            ++roundsDismissed;
            screens.OnNextButton();
        }
        PlayPerson();
        if (HasFatalFailure()) return;
        Frames(1);
    }
    ASSERT_EQ(screens.showing(), Showing::GameResults) << "the game did not end";
    Frames(40);
    auto* shown = host->gameResultsScreen();
    ASSERT_NE(shown, nullptr);
    // Close leaves the finished game on the table.
    ASSERT_TRUE(shown->onClose);
    shown->onClose();
    Frames(40);
    ASSERT_EQ(host->gameResultsScreen(), nullptr);
    ASSERT_TRUE(logic.IsGameCompleted());

    ui.OnMidGameScoreButtonPressed();
    Frames(40);
    auto* again = host->gameResultsScreen();
    ASSERT_NE(again, nullptr) << "the header's button brought no results back";
    EXPECT_TRUE(ui.IsViewDisplayed(again));
    EXPECT_TRUE(ui.IsGameResultsShowing());
    EXPECT_FALSE(again->displayedInEndGameFlow);
    EXPECT_EQ(again->content.players.size(), 2u);
    EXPECT_GE(roundsDismissed, 1) << "the game ended in its first round";
}

// As the round results come, the toolbar's hint and more-games buttons stop
// taking taps and the bar leaves the screen.
TEST_F(ResultsViews, TheRoundResultsTakeTheToolbarsHintAndMoreGamesAway) {
    Rummy::App::RummyPlayResults results(play.world, ui, play.table);
    auto& screens = play.table.results();
    const auto* host = screens.screenHost();
    ASSERT_NE(host, nullptr);
    KVT::UI::KVTIToolbarController* toolbar = ui.toolBar;
    ASSERT_NE(toolbar, nullptr);
    using KVT::UI::KVTToolbarButtons;
    PlayToTheFirstResults();
    if (HasFatalFailure()) return;
    ASSERT_EQ(screens.showing(), Showing::RoundResults);
    Frames(20);
    toolbar->SetInteractionWithToolbarButton(KVTToolbarButtons::Hint, true);
    toolbar->SetInteractionWithToolbarButton(KVTToolbarButtons::MoreGames, true);
    // Shown again.
    ui.DismissViewImmediately(host->roundResultsScreen());
    ASSERT_TRUE(host->roundResultsScreen()->prepareToolbar);
    ASSERT_FALSE(ui.IsViewDisplayed(host->roundResultsScreen()));
    ui.ShowView(host->roundResultsScreen());
    ASSERT_TRUE(ui.IsViewDisplayed(host->roundResultsScreen()));
    EXPECT_FALSE(toolbar->GetToolbarButtonIsInteractable(KVTToolbarButtons::Hint));
    EXPECT_FALSE(toolbar->GetToolbarButtonIsInteractable(KVTToolbarButtons::MoreGames));
    EXPECT_FALSE(toolbar->IsToolbarShowing());
}

// The round results' Next deals the next round, whose deal takes the
// results away through the UI manager: the toolbar comes back with its
// more-games button taking taps again.
TEST_F(ResultsViews, TheNextRoundBringsTheToolbarBackWithMoreGames) {
    Rummy::App::RummyPlayResults results(play.world, ui, play.table);
    auto& screens = play.table.results();
    KVT::UI::KVTIToolbarController* toolbar = ui.toolBar;
    ASSERT_NE(toolbar, nullptr);
    using KVT::UI::KVTToolbarButtons;
    PlayToTheFirstResults();
    if (HasFatalFailure()) return;
    ASSERT_EQ(screens.showing(), Showing::RoundResults) << "the game ended in its first round";
    Frames(40);
    ASSERT_FALSE(toolbar->GetToolbarButtonIsInteractable(KVTToolbarButtons::MoreGames));
    screens.OnNextButton();
    Frames(80);
    ASSERT_EQ(screens.showing(), Showing::None) << "the next round was not dealt";
    EXPECT_TRUE(toolbar->GetToolbarButtonIsInteractable(KVTToolbarButtons::MoreGames));
    EXPECT_TRUE(toolbar->IsToolbarShowing());
}

}  // namespace
