// A leagues game set aside in the leagues' store by a relaxed game or by the
// special tournament's start, kept through the app's save, and taken back to
// the table as it was; the goals and emotes told of it; the forfeit of a
// leagues game and the prompts after the hub's points animation.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/tests/recorders/RecordingGoalsManager.h"
#include "game/controller/RummyGameSerializedData.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/RecordingFirstTimePopups.h"
#include "game/controller/tests/leagues/FakeCardGameGoalsManager.h"
#include "game/controller/tests/leagues/FakeRummyLeaguesManager.h"

using namespace ControllerTest;

namespace {

// Counts each report of a resumed leagues game, so a test can check that the emotes were told
// exactly once; everything else stays with the quiet base.
class RecordingEmotes : public ControllerTest::QuietEmotes {
public:
    void OnLeaguesGameResumed() override { ++resumed; }
    int resumed = 0;
};

// The controller is attached to the leagues manager and is handed the emotes' address, and both
// are members here while the controller belongs to the base fixture. C++ destroys these members
// before the base's, so the controller has to be destroyed by hand first.
class Suspend : public ControllerFixture {
protected:
    // The controller detaches itself from the leagues manager as it goes, so it is reset while the
    // manager still exists. The base tear-down comes last.
    void TearDown() override {
        logic.reset();
        leagues.reset();
        ControllerFixture::TearDown();
    }
    // The leagues manager exists before the controller, which attaches to it.
    RummyGameLogic& MakeLeaguesLogic(std::int32_t seed) {
        // A test may call this more than once, as the forfeit cases do. The old controller goes
        // before the old manager for the same reason as in the tear-down, and the new manager
        // starts with no results and no stored game.
        logic.reset();
        leagues.reset();
        leagues = std::make_unique<LeaguesTest::FakeRummyLeaguesManager>();
        leagues->SetLadder(gm.settings.numberOfPlayersSetting);
        RummyGameLogic& game = MakeLogic(seed);
        leagues->AttachGameLogic(game);
        game.SetReactionServices(nullptr, &emotes);
        return game;
    }
    // The fixed seed makes the deal repeatable, and the eight frames let its cards arrive, so that
    // a test starts from a game really in progress.
    RummyGameLogic& LeaguesGameUnderWay() {
        RummyGameLogic& game = MakeLeaguesLogic(61);
        game.DealNewLeaguesGame();
        Frames(8);
        return game;
    }
    std::unique_ptr<LeaguesTest::FakeRummyLeaguesManager> leagues;
    RecordingEmotes emotes;
};

TEST_F(Suspend, ARelaxedGameSetsTheLeaguesGameAsideAndItComesBackWhole) {
    RummyGameLogic& game = LeaguesGameUnderWay();
    ASSERT_TRUE(game.IsLeaguesDeal());
    // These are copies, not references: the next deal replaces the round at the table, and the
    // resumed game must be compared with what lay there before.
    const auto stock = game.activeGameModel().currentRound()->drawStack.allCards;
    const auto hand = game.activeGameModel().currentRound()->hands[0].allCards;
    const auto moves = game.logicState()->moveDataStack.size();
    // Each comparison adds 0 or 1, so this counts the losses already reported. The same count
    // after the deal must be equal, whatever earlier events there were.
    int lostGames = 0;
    for (const auto& e : analytics->events) lostGames += e.name == "Game lost";

    // The goals object is handed to nothing, yet its counters are checked after the deal and again
    // after the resume, so it has to exist before the deal and live until the end of the test.
    LeaguesTest::FakeCardGameGoalsManager goals;
    game.DealNewGame();
    EXPECT_TRUE(game.HasSuspendedLeaguesGame());
    EXPECT_TRUE(leagues->HasSuspendedLeaguesGameSaved());
    EXPECT_FALSE(game.IsLeaguesDeal());
    EXPECT_EQ(goals.suspended, 1);
    int lostAfter = 0;
    for (const auto& e : analytics->events) lostAfter += e.name == "Game lost";
    EXPECT_EQ(lostAfter, lostGames);                  // set aside, not abandoned
    leagues->startingDeals.push_back(nullptr);        // a starting deal would be due
    EXPECT_FALSE(leagues->ShouldGiveStartingDeal());  // but a leagues game waits
    leagues->startingDeals.clear();

    // Kept through a save of the app by the leagues manager, beside the
    // controller's own saved game.
    KVT::Common::KVTDictionaryStorage store;
    game.SaveMyData(store);
    leagues->SaveMyData(store);
    // The keys are read straight from the store, which pins their spelling: a renamed key would
    // fail here, and a game saved under the old name would no longer be found.
    EXPECT_TRUE(store.GetBool("HasSuspendedGame", false));
    EXPECT_TRUE(store.HasKey("SuspendedLeaguesGameCurrentDealisLeaguesDeal"));
    // Both old objects go before their replacements are made, so the leagues game can reach the
    // new controller only through the store.
    logic.reset();
    leagues.reset();
    LeaguesTest::FakeRummyLeaguesManager restartedLeagues;
    StandInTable otherTable;
    RummyGameLogic restarted(gm, otherTable.table, nullptr);
    // The order is attach, load the controller, load the manager, then the first update; the
    // stored game is asked for only after all four steps.
    restartedLeagues.AttachGameLogic(restarted);
    RecordingEmotes restartedEmotes;
    restarted.SetReactionServices(nullptr, &restartedEmotes);
    restarted.LoadMyData(store);
    restartedLeagues.LoadMyData(store);
    restarted.DoFirstUpdate();
    ASSERT_TRUE(restarted.HasSuspendedLeaguesGame());
    // A look at the stored game leaves it stored.
    EXPECT_TRUE(restartedLeagues.GetSuspendedLeaguesGameData());
    ASSERT_TRUE(restarted.HasSuspendedLeaguesGame());

    ASSERT_TRUE(restarted.ResumeSuspendedLeaguesGame());
    EXPECT_FALSE(restarted.HasSuspendedLeaguesGame());
    EXPECT_EQ(goals.resumed, 1);
    EXPECT_EQ(restartedEmotes.resumed, 1);
    EXPECT_TRUE(restarted.IsLeaguesDeal());
    EXPECT_EQ(restarted.activeGameModel().currentRound()->drawStack.allCards, stock);
    // The hand is compared by its number of cards only, while the stock is compared card by card
    // and in order. The equal move count shows that resuming neither drops moves nor adds any.
    EXPECT_EQ(restarted.activeGameModel().currentRound()->hands[0].allCards.size(), hand.size());
    EXPECT_EQ(restarted.logicState()->moveDataStack.size(), moves);
}

TEST_F(Suspend, TheSpecialTournamentSuspendsALeaguesGameInsteadOfWipingIt) {
    RummyGameLogic& game = LeaguesGameUnderWay();
    const auto hand = game.activeGameModel().currentRound()->hands[0].allCards;
    game.StartWorldCupFlow();
    EXPECT_TRUE(game.HasSuspendedLeaguesGame());
    // The views are absent: the flow goes on to the leagues' start of the
    // tournament's game.
    EXPECT_EQ(leagues->gamesStarted, 1);
    EXPECT_TRUE(game.score()->isWorldCupGame);
    game.StartWorldCupFlow();  // once per run of the app
    EXPECT_EQ(leagues->gamesStarted, 1);
    // The tournament's game is at the table at this point. Resuming puts the stored leagues game
    // in its place, with the person's cards in the same order as before.
    ASSERT_TRUE(game.ResumeSuspendedLeaguesGame());
    EXPECT_EQ(game.activeGameModel().currentRound()->hands[0].allCards, hand);
    EXPECT_TRUE(game.IsLeaguesDeal());
    EXPECT_TRUE(game.IsGameInProgress());
}

TEST_F(Suspend, AnOwedSpecialTournamentStartsAtStartUp) {
    RummyGameLogic& game = LeaguesGameUnderWay();
    game.willStartWorldCupFlow = true;
    // The answer is false although the flow has started, so a caller cannot use it to tell whether
    // the tournament began; the flags below tell that.
    EXPECT_FALSE(game.ShowFTUEOnStartupIfNeeded());
    EXPECT_TRUE(game.hasWorldCupFlowStarted);
    EXPECT_TRUE(game.HasSuspendedLeaguesGame());
    EXPECT_EQ(leagues->gamesStarted, 1);  // the leagues start the tournament's game
    EXPECT_TRUE(game.score()->isWorldCupGame);
    EXPECT_TRUE(game.hasCompletedWorldCupFlow);
    EXPECT_FALSE(game.willStartWorldCupFlow);
}

TEST_F(Suspend, AControllerThatReplacesTheOneThatSuspendedTakesTheGameBack) {
    RummyGameLogic& game = LeaguesGameUnderWay();
    const auto stock = game.activeGameModel().currentRound()->drawStack.allCards;
    game.DealNewGame();
    logic.reset();  // the controller goes and detaches itself
    EXPECT_EQ(leagues->leaguesGameLogic(), nullptr);
    // MakeLogic is used here because MakeLeaguesLogic would replace the manager, and the stored
    // game with it. The seed differs from the suspended game's 61, so an equal stock must come
    // from the store and not from a repeated deal.
    RummyGameLogic& next = MakeLogic(64);
    leagues->AttachGameLogic(next);
    ASSERT_TRUE(next.ResumeSuspendedLeaguesGame());
    EXPECT_EQ(next.activeGameModel().currentRound()->drawStack.allCards, stock);
}

TEST_F(Suspend, NothingIsSetAsideWithoutLeaguesOrForAGameOfAnotherKind) {
    RummyGameLogic& relaxed = MakeLeaguesLogic(62);
    relaxed.DealNewGame();
    Frames(8);
    // The call must leave a relaxed game untouched: nothing is stored, the game stays in progress,
    // and there is nothing to resume afterwards.
    relaxed.SuspendLeaguesGame();
    EXPECT_FALSE(relaxed.HasSuspendedLeaguesGame());
    EXPECT_TRUE(relaxed.IsGameInProgress());
    EXPECT_FALSE(relaxed.ResumeSuspendedLeaguesGame());

    leagues->available = false;  // leagues switched off
    relaxed.DealNewLeaguesGame();
    Frames(8);
    // This deal was asked for as a leagues game, so the switched-off leagues alone stand in the
    // way. The game must then stay at the table, since clearing it with nothing stored would lose
    // it.
    relaxed.SuspendLeaguesGame();
    EXPECT_FALSE(leagues->HasSuspendedLeaguesGameSaved());
    EXPECT_TRUE(relaxed.IsGameInProgress());
}

TEST_F(Suspend, GoalsOfAnotherKindAreReportedAndTheGameIsStillSetAside) {
    RummyGameLogic& game = LeaguesGameUnderWay();
    // This goals manager is not of the kind the controller reports suspensions to. The mismatch is
    // logged, and the suspension still runs to its end.
    KVT::Testing::RecordingGoalsManager goals;
    KVT::Testing::LogCapture log;
    game.SuspendLeaguesGame();
    EXPECT_NE(log.All().find("GoalsManager should inherit from TBXGoalsManager"),
              std::string::npos);
    EXPECT_TRUE(game.HasSuspendedLeaguesGame());
    // Suspending by itself leaves no game in progress; in the other tests a new deal or the
    // tournament fills the table afterwards.
    EXPECT_FALSE(game.IsGameInProgress());
}

TEST_F(Suspend, BackToLeaguesTakesTheStoredGameOutAndARelaxedGameCountsAsLost) {
    RummyGameLogic& game = LeaguesGameUnderWay();
    const auto hand = game.activeGameModel().currentRound()->hands[0].allCards;
    game.DealNewGame();
    Frames(8);
    ASSERT_TRUE(game.IsGameInProgress());
    int lost = 0;
    for (const auto& e : analytics->events) lost += e.name == "Game lost";
    leagues->ResumeGame();
    int lostAfter = 0;
    for (const auto& e : analytics->events) lostAfter += e.name == "Game lost";
    // Leaving a relaxed game for the stored one counts as a loss, whereas setting a leagues game
    // aside does not. Only an increase is required, not an exact number of events.
    EXPECT_GT(lostAfter, lost);  // the relaxed game was left unfinished
    EXPECT_TRUE(game.IsLeaguesDeal());
    EXPECT_EQ(game.activeGameModel().currentRound()->hands[0].allCards, hand);
    EXPECT_FALSE(leagues->HasSuspendedLeaguesGameSaved());
}

TEST_F(Suspend, AForfeitBeforeThePersonActsRecordsNoLossButDrawsNewOpponents) {
    struct Case {
        const char* when;
        bool personActs;
        std::vector<std::string> results;
    };
    const Case cases[] = {{"right after the deal", false, {}},
                          {"after the person's draw", true, {"lost"}}};
    for (const Case& c : cases) {
        RummyGameLogic& game = LeaguesGameUnderWay();
        if (c.personActs) {
            // The bots play until the person's turn, then the person draws.
            auto waitsForPerson = [&] {
                const auto* round = game.activeGameModel().currentRound();
                // Before there is a round the answer is simply no. A wait in the deck search phase
                // does not count either, even when it is for seat 0.
                return round && round->GetWaitingForInputPlayerIndex() == 0 &&
                       !round->IsWaitingForInputOfType(
                           typeid(Rummy::Model::RummyModelPhaseDeckSearch));
            };
            // The limit of 3000 frames turns a game that never reaches the person into a failed
            // assertion instead of an endless loop.
            for (int i = 0; i < 3000 && !waitsForPerson(); ++i) Frames(1);
            ASSERT_TRUE(waitsForPerson()) << c.when;
            PlayPerson(game);
        }
        // The difference is what counts, because setting up the leagues may already have drawn
        // participants. The results need no such baseline: each pass has a new manager.
        const int draws = leagues->newParticipantDraws;
        leagues->CallForfeitLeaguesGame();
        EXPECT_EQ(leagues->results, c.results) << c.when;
        EXPECT_EQ(leagues->newParticipantDraws, draws + 1) << c.when;
        EXPECT_FALSE(game.IsGameInProgress()) << c.when;
    }
}

TEST_F(Suspend, TheHubsPointsAnimationLeadsToTheSettingsExplanationOnce) {
    RecordingFirstTimePopups popups;
    MakeLeaguesLogic(63).SetFirstTimePopups(&popups);
    EXPECT_TRUE(leagues->OnLeaguesHubPointsAnimationFinished());
    EXPECT_FALSE(leagues->OnLeaguesHubPointsAnimationFinished());  // nothing else to show
    EXPECT_EQ(popups.shown, std::vector<std::string>{"settingsFTUEViewPath"});
    // The popups are local to this test, while the controller lives until the tear-down, so the
    // pointer is taken back before they go.
    logic->SetFirstTimePopups(nullptr);
}

TEST_F(Suspend, TheGoRummyExplanationNeedsTheIntroductionsSixthRound) {
    RummyGameLogic& game = LeaguesGameUnderWay();
    // A refusal also leaves the shown flag unset, so a refused attempt does not use up the
    // explanation.
    EXPECT_FALSE(game.AttemptShowGoRummyExplanationPrompt({}));  // not an introduction deal
    EXPECT_FALSE(game.goRummyExplanationPromptShown);
}

TEST_F(Suspend, TheSettingsExplanationIsOfferedOnceAndOnlyWhenItsPopupShows) {
    RummyGameLogic& game = MakeLogic(1);
    RecordingFirstTimePopups popups;
    game.SetFirstTimePopups(&popups);
    // A popup that cannot show is not reported shown; the explanation stays owed.
    popups.canShow = false;
    EXPECT_FALSE(game.AttemptToShowSettingsFTUEPopup());
    EXPECT_FALSE(game.settingsExplanationPromptShown);
    popups.canShow = true;
    EXPECT_TRUE(game.AttemptToShowSettingsFTUEPopup());
    EXPECT_TRUE(game.settingsExplanationPromptShown);
    EXPECT_FALSE(game.AttemptToShowSettingsFTUEPopup());
    // Three attempts leave two entries: the one that could not show is recorded as well, and the
    // one after the success stops before it reaches the popups.
    EXPECT_EQ(popups.shown,
              (std::vector<std::string>{"settingsFTUEViewPath", "settingsFTUEViewPath"}));
    game.SetFirstTimePopups(nullptr);
    int rejected = 0;
    game.ShowOnlineModePopup([&] { ++rejected; });
    // The callback has already run when the call returns; no frame has to pass and no popup has to
    // be closed.
    EXPECT_EQ(rejected, 1);  // online play is off: the declining path runs
}

}  // namespace
