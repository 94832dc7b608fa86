// A leagues game set aside by a relaxed game or by the special tournament's
// start, and taken back to the table as it was.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/controller/tests/ControllerTestSupport.h"

using namespace ControllerTest;

namespace {

class Suspend : public ControllerFixture {
protected:
    RummyGameLogic& LeaguesGameUnderWay() {
        RummyGameLogic& game = MakeLogic(61);
        game.DealNewLeaguesGame();
        Frames(8);
        return game;
    }
};

TEST_F(Suspend, ARelaxedGameSetsTheLeaguesGameAsideAndItComesBackWhole) {
    RummyGameLogic& game = LeaguesGameUnderWay();
    ASSERT_TRUE(game.IsLeaguesDeal());
    const auto stock = game.activeGameModel().currentRound()->drawStack.allCards;
    const auto hand = game.activeGameModel().currentRound()->hands[0].allCards;
    const auto moves = game.logicState()->moveDataStack.size();
    int lostGames = 0;
    for (const auto& e : analytics->events) lostGames += e.name == "Game lost";

    game.DealNewGame();
    EXPECT_TRUE(game.HasSuspendedLeaguesGame());
    EXPECT_FALSE(game.IsLeaguesDeal());
    int lostAfter = 0;
    for (const auto& e : analytics->events) lostAfter += e.name == "Game lost";
    EXPECT_EQ(lostAfter, lostGames);  // set aside, not abandoned

    // Kept through a save of the app.
    KVT::Common::KVTDictionaryStorage store;
    game.SaveMyData(store);
    EXPECT_TRUE(store.HasKey("SuspendedLeaguesGameCurrentDealisLeaguesDeal"));
    StandInTable otherTable;
    RummyGameLogic restarted(gm, otherTable.table, nullptr);
    restarted.LoadMyData(store);
    restarted.DoFirstUpdate();
    ASSERT_TRUE(restarted.HasSuspendedLeaguesGame());

    ASSERT_TRUE(restarted.ResumeSuspendedLeaguesGame());
    EXPECT_FALSE(restarted.HasSuspendedLeaguesGame());
    EXPECT_TRUE(restarted.IsLeaguesDeal());
    EXPECT_EQ(restarted.activeGameModel().currentRound()->drawStack.allCards, stock);
    EXPECT_EQ(restarted.activeGameModel().currentRound()->hands[0].allCards.size(), hand.size());
    EXPECT_EQ(restarted.logicState()->moveDataStack.size(), moves);
}

TEST_F(Suspend, TheSpecialTournamentSuspendsALeaguesGameInsteadOfWipingIt) {
    RummyGameLogic& game = LeaguesGameUnderWay();
    game.StartWorldCupFlow();
    EXPECT_TRUE(game.HasSuspendedLeaguesGame());
    EXPECT_TRUE(game.willStartWorldCupFlow);
    EXPECT_FALSE(game.IsGameInProgress());
    game.StartWorldCupFlow();  // once per run of the app
    ASSERT_TRUE(game.ResumeSuspendedLeaguesGame());
    EXPECT_TRUE(game.IsLeaguesDeal());
    EXPECT_TRUE(game.IsGameInProgress());
}

TEST_F(Suspend, AnOwedSpecialTournamentStartsAtStartUp) {
    RummyGameLogic& game = LeaguesGameUnderWay();
    game.willStartWorldCupFlow = true;
    EXPECT_FALSE(game.ShowFTUEOnStartupIfNeeded());
    EXPECT_TRUE(game.hasWorldCupFlowStarted);
    EXPECT_TRUE(game.HasSuspendedLeaguesGame());
    game.DealNewLeaguesGame();  // the tournament's game
    EXPECT_TRUE(game.score()->isWorldCupGame);
    EXPECT_TRUE(game.hasCompletedWorldCupFlow);
    EXPECT_FALSE(game.willStartWorldCupFlow);
}

TEST_F(Suspend, TheGoRummyExplanationNeedsTheIntroductionsSixthRound) {
    RummyGameLogic& game = LeaguesGameUnderWay();
    EXPECT_FALSE(game.AttemptShowGoRummyExplanationPrompt({}));  // not an introduction deal
    EXPECT_FALSE(game.goRummyExplanationPromptShown);
}

TEST_F(Suspend, TheSettingsExplanationIsOfferedOnce) {
    RummyGameLogic& game = MakeLogic(1);
    EXPECT_TRUE(game.AttemptToShowSettingsFTUEPopup());
    EXPECT_FALSE(game.AttemptToShowSettingsFTUEPopup());
    int rejected = 0;
    game.ShowOnlineModePopup([&] { ++rejected; });
    EXPECT_EQ(rejected, 1);  // online play is off: the declining path runs
}

}  // namespace
