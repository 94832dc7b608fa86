// The play screen's UI manager answered by the game: the toolbar stays inert
// while the cards are dealt, menus stop the deal's clock, the deal-number
// toast and the loading indicator show, goals and leagues take their
// "absent" rules, the welcome-back New Deal deals a game, and the back key
// goes to the UI manager.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/PlayScreenWorld.h"
#include "engine/core/Object.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTGameLogicState.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyPlayfield.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/controls/toasts/KVTToastController.h"
#include "ui/controls/toasts/KVTToastManager.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/views/KVTPresentationParams.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace {

// A view that covers the whole screen while it shows.
class CoveringView : public Engine::Component,
                     public virtual KVT::UI::KVTIPresentableUIView,
                     public KVT::UI::KVTIFullScreenCover {
public:
    KVT::UI::KVTPresentationParams params;
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override { return true; }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override { return &params; }
    Engine::Object* GetPresentationTarget() override { return nullptr; }
    bool IsCovering() override { return true; }
};

using State = KVT::Common::KVTGameLogic::State;

struct ShellServices : ::testing::Test {
    AppTest::PlayScreenWorld play{"rummy-shell-services"};
    Rummy::Controller::RummyGameLogic& logic = play.table.logic();
    Rummy::UI::RummyUIManager& ui = play.shell.ui();

    ShellServices() {
        play.manager.settings.numberOfPlayersSetting = 2;
        logic.DoFirstUpdate();
        play.shell.Update({0.0f, 0.0f});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            play.table.timers().DoUpdate({0.05f, 0.05f});
            play.shell.Update({0.05f, 0.05f});
        }
    }
};

TEST_F(ShellServices, TheToolbarIsInertWhileTheCardsAreDealtAndActsOnceTheyAre) {
    logic.DealNewGame();
    ASSERT_EQ(logic.gameState(), State::Dealing);
    ASSERT_NE(logic.GetCurrentDealBase(), nullptr);
    EXPECT_EQ(ui.services().currentDeal(), logic.GetCurrentDealBase());
    EXPECT_FALSE(ui.IsToolbarButtonsActive());
    ui.OnGoalsButtonPressed();
    EXPECT_FALSE(ui.IsViewDisplayed()) << "a toolbar press during the deal did something";

    logic.FinishDealAnimationImmediately();
    ASSERT_EQ(logic.gameState(), State::Normal);
    EXPECT_TRUE(ui.IsToolbarButtonsActive());

    // A won game waiting for its animation, or the how-to-play view about to
    // show, hold the toolbar too.
    logic.waitingForHowToPlayToShow = true;
    EXPECT_FALSE(ui.IsToolbarButtonsActive());
    logic.waitingForHowToPlayToShow = false;
    EXPECT_TRUE(ui.IsToolbarButtonsActive());
}

TEST_F(ShellServices, AMessageBoxStopsTheDealsClock) {
    logic.DealNewGame();
    logic.FinishDealAnimationImmediately();
    auto* state = logic.logicStateBase();
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->gameplayTimer, nullptr);
    using States = KVT::Timer::KVTTimerBase::States;
    // The first move starts the clock; the timer manager runs it from its next frame.
    logic.StartGameplayTimerIfNeeded();
    Frames(1);
    ASSERT_EQ(state->gameplayTimer->currentState(), States::Running);
    // Any message box over the table.
    ui.ShowNetworkNotAvailableMessageBox({});
    ASSERT_TRUE(ui.IsViewDisplayed());
    EXPECT_EQ(state->gameplayTimer->currentState(), States::Paused);
    // The next move's start runs it again.
    logic.StartGameplayTimerIfNeeded();
    EXPECT_EQ(state->gameplayTimer->currentState(), States::Running);
}

TEST_F(ShellServices, TheDealNumberToastAndTheLoadingIndicatorShow) {
    logic.DealNewGame();
    logic.FinishDealAnimationImmediately();
    ASSERT_NE(ui.toastManager, nullptr);
    ASSERT_NE(ui.loadingIndicator, nullptr);

    // Without a number the toast names the current deal's.
    ui.ShowDealNumberToast(-1);
    Frames(10);
    auto* toast = ui.toastManager->currentToastInstance();
    ASSERT_NE(toast, nullptr);
    auto* element = toast->currentlyDisplayedElement;
    ASSERT_NE(element, nullptr);
    ASSERT_NE(element->toastLabel.Get(), nullptr);
    const std::string seed = std::to_string(logic.GetCurrentDealBase()->randomSeed);
    EXPECT_NE(element->toastLabel->GetText().find(seed), std::string::npos)
        << element->toastLabel->GetText();

    const unsigned id = ui.StartLoading(nullptr, 0.0f, false, false);
    EXPECT_NE(id, 0u);
    Frames(2);
    EXPECT_TRUE(ui.IsViewDisplayed(ui.loadingIndicator));
    ui.StopLoading(id);
    Frames(10);
    EXPECT_FALSE(ui.IsViewDisplayed(ui.loadingIndicator));
}

TEST_F(ShellServices, AbsentFeaturesAndTheGamesOwnAnswers) {
    const auto& s = ui.services();
    EXPECT_FALSE(s.isGoalsEnabled());
    EXPECT_FALSE(s.goalsVisibleToUser());
    EXPECT_FALSE(ui.isLeaguesEnabled());
    EXPECT_FALSE(s.isReplayRunning());
    EXPECT_EQ(ui.playerHUDs, &play.table.hud());

    // The welcome-back New Deal deals a game.
    EXPECT_FALSE(logic.IsGameInProgress());
    s.dealWelcomeBackGame();
    EXPECT_NE(logic.GetCurrentDealBase(), nullptr);
    EXPECT_TRUE(s.isDealing());
    logic.FinishDealAnimationImmediately();
    EXPECT_FALSE(s.isDealing());
    // No glow while a game is being played.
    EXPECT_FALSE(s.shouldGlowPlayButton());

    // The table hides while a full-screen view covers it, and comes back.
    Engine::Object& table = play.table.table().GetObject();
    s.setPlayfieldActive(false);
    EXPECT_FALSE(table.IsActiveSelf());
    s.setPlayfieldActive(true);
    EXPECT_TRUE(table.IsActiveSelf());
}

// The game logic reads the objective intro's speed reduction through its UI
// interface: the value it finds there is the UI manager's own, 1 at start.
TEST_F(ShellServices, TheGameLogicSeesTheUIManagersIntroSpeedReduction) {
    auto* seen = KVT::Common::KVTIUIManagerBase::instance();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->GetReduceHeaderIntroAnimSpeedByPercentage(), 1.0f);
    ui.reduceHeaderIntroAnimSpeedByPercentage = 0.25f;
    EXPECT_EQ(seen->GetReduceHeaderIntroAnimSpeedByPercentage(), 0.25f);
}

TEST_F(ShellServices, TheTablesHooksAnswerAndAbsentFeaturesStayUnset) {
    const auto& s = ui.services();
    logic.DealNewGame();
    logic.FinishDealAnimationImmediately();
    EXPECT_FALSE(s.isCurrentGameWon());
    EXPECT_EQ(s.currentDealShared().get(), logic.GetCurrentDealBase());
    EXPECT_FALSE(s.isCurrentDealOutOfSyncWithSettings());
    EXPECT_FALSE(ui.isProfilePageShowing());
    // The header's floating button goes where the table says.
    const auto placement = s.playfieldUIButtonPlacement();
    ASSERT_TRUE(placement.has_value());
    const auto& playfield = play.table.table();
    EXPECT_EQ(placement->screenPoint.x, playfield.GetUIButtonPlayfieldPosition().x);
    EXPECT_EQ(placement->screenPoint.y, playfield.GetUIButtonPlayfieldPosition().y);
    EXPECT_EQ(placement->pivotPreset, static_cast<int>(playfield.GetUIButtonPlayfieldPivot()));

    // Features this game does not have: their hooks stay empty, so the UI
    // manager takes its "absent" rules.
    const auto& r = ui.rummyServices();
    const std::pair<const char*, bool> unset[] = {
        {"isMiniGameActive", static_cast<bool>(s.isMiniGameActive)},
        {"miniGameScreenSizeChanged", static_cast<bool>(s.miniGameScreenSizeChanged)},
        {"setTitleGender", static_cast<bool>(s.setTitleGender)},
        {"makeWorldCupFlagPicker", static_cast<bool>(r.makeWorldCupFlagPicker)},
        {"isCustomerServiceResponseWaiting", static_cast<bool>(r.isCustomerServiceResponseWaiting)},
        {"isTournamentGameActive", static_cast<bool>(ui.isTournamentGameActive)},
    };
    for (const auto& [name, set] : unset) EXPECT_FALSE(set) << name;
    // The leagues are this game's: the toolbar's leagues form opens their hub.
    EXPECT_TRUE(ui.openLeaguesHub);
}

TEST_F(ShellServices, AFullScreenViewHidesTheSeatsHUDUntilItIsDismissed) {
    Engine::Object& hud = play.table.hud().GetObject();
    ASSERT_TRUE(hud.IsActiveSelf());
    auto& cover = play.world.CreateObject("Cover", ui.uiRoot->GetObject()).Add<CoveringView>();
    ui.ShowView(&cover, nullptr, {}, false, false, true);
    Frames(2);
    EXPECT_FALSE(hud.IsActiveSelf());
    EXPECT_FALSE(dynamic_cast<Engine::Component*>(ui.toolBar)->GetObject().IsActiveSelf());
    ui.DismissView(&cover, nullptr, {}, false, true, false);
    Frames(2);
    EXPECT_TRUE(hud.IsActiveSelf());
}

// The mid-game score names the round being played: the first round is
// round 1 (the rounds dealt so far), and no round is dealt before the deal.
TEST_F(ShellServices, TheMidGameScoreNamesTheRoundBeingPlayed) {
    const auto& r = ui.rummyServices();
    EXPECT_EQ(r.currentRoundNumber(), 0);
    logic.DealNewGame();
    logic.FinishDealAnimationImmediately();
    EXPECT_EQ(r.currentRoundNumber(), 1) << "the popup's title reads this number";
}

// A popup that leaves the table in sight does not hide it (the seats stay
// with it); a covering view does.
TEST_F(ShellServices, OnlyACoveringViewHidesTheTable) {
    ui.ShowNetworkNotAvailableMessageBox({});
    Frames(10);
    ASSERT_TRUE(play.shell.CoversTable());
    EXPECT_FALSE(play.shell.HidesTable());
    auto& cover = play.world.CreateObject("Cover", ui.uiRoot->GetObject()).Add<CoveringView>();
    ui.ShowView(&cover, nullptr, {}, false, false, true);
    Frames(2);
    EXPECT_TRUE(play.shell.HidesTable());
}

TEST_F(ShellServices, TheBackKeyStopsAReplayWhateverIsShownElseTheViewOnTopTakesIt) {
    // Nothing over the table and no replay: the key is not taken (the game
    // manager then offers to quit).
    EXPECT_FALSE(play.shell.HandleBack());

    // The views' tweens too, as the game manager's frame runs them.
    auto settle = [&] {
        auto* tweens = KVT::UI::KVTTweenManager::instance();
        ASSERT_NE(tweens, nullptr);
        for (int i = 0; i < 40; ++i) {
            tweens->DoUpdate({0.05f, 0.05f});
            Frames(1);
        }
    };
    bool replaying = true;
    int stops = 0;
    ui.services().isReplayRunning = [&] { return replaying; };
    ui.services().stopReplay = [&] { ++stops; };
    EXPECT_TRUE(play.shell.HandleBack());
    ui.ShowNetworkNotAvailableMessageBox({});
    settle();
    ASSERT_TRUE(ui.IsViewDisplayed());
    EXPECT_TRUE(play.shell.HandleBack());
    EXPECT_EQ(stops, 2);
    settle();
    EXPECT_TRUE(ui.IsViewDisplayed()) << "the box took the key that stopped the replay";

    // Without a replay the box on top takes the key, and closes.
    replaying = false;
    EXPECT_TRUE(play.shell.HandleBack());
    settle();
    EXPECT_FALSE(ui.IsViewDisplayed());
    EXPECT_EQ(stops, 2);
}

}  // namespace
