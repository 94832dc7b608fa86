/*
 * Runs solution replays, deal matching, ghost-match hooks and event redeals through the game
 * logic, and checks the state and messages they leave. ReplayWorld owns the logic and its timers,
 * DealSolved gives it a deal that carries its own solution, and time moves only when a test calls
 * Frames. A replay counts its moves in game.replay and the player's in game.player, so the two can
 * be compared. The UI and manager recorders are not passed to the logic: constructing one is
 * enough, so the point where a recorder is declared decides which steps see it.
 */
#include <gtest/gtest.h>

#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "game/base/tests/recorders/RecordingGhostMatchReplayer.h"
#include "game/base/tests/recorders/RecordingMultiplayerManager.h"
#include "game/base/tests/recorders/RecordingTravelEventsManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"

using namespace GameLogicTest;

namespace {

// A numbered deal of the test game with a stored solution.
class SolvedDeal : public KVT::Testing::PlainDeal {
public:
    SolvedDeal(const KVT::Card::KVTIDeck* d, std::vector<KVTMoveData> moves)
        : PlainDeal(Type::Numbered, d), solution(std::move(moves)) {}
    // Returns a copy, so a replay can use up its list while the deal keeps the moves.
    std::vector<KVTMoveData> GetSolutionMoves() const override { return solution; }
    std::int32_t GetNumSolutionMoves() const override {
        return static_cast<std::int32_t>(solution.size());
    }
    std::vector<KVTMoveData> solution;
};

// Member order matters: the log capture is built first and destroyed last, so it covers the whole
// life of the others, and the timers and UI exist before the game does.
struct ReplayWorld {
    ReplayWorld() {
        // The manager is declared after the game, so the two can only be linked here, ahead of the
        // first update.
        gm.logic = &game;
        game.DoFirstUpdate();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Timers go first, so what a due timer changes is already there for the game update of
            // the same frame.
            timers.DoUpdate(KVTTimeVals(0.1f, 0.1f));
            game.DoUpdate(KVTTimeVals(0.1f, 0.1f));
        }
    }
    // Deals a numbered deal with the given solution and lets the deal finish.
    void DealSolved(std::vector<KVTMoveData> solution) {
        auto deal = std::make_shared<SolvedDeal>(&game.deck, std::move(solution));
        deal->CreateRandomShuffle(5);
        game.DealGame(deal, false);
        // 30 frames of 0.1 make about 3 seconds of game time, enough for the deal animation to
        // end.
        Frames(30);
    }
    KVT::Testing::LogCapture log;
    KVT::Timer::KVTTimerManager timers;
    RecordingUIManager ui;
    TestGame game;
    TestGameManager gm{"replay-test"};
};

KVTMoveData Move(int from, int to, int n) {
    return KVTMoveData(from, to, n, 0.0f, 0, false);
}

// The solution plays through the logic on the replay state, one move per wait,
// and its end (natural or stopped) shows the message that fits.
TEST(GameLogicReplay, SolutionPlaysThroughTheLogicAndEndsWithItsMessage) {
    // 30 cards go from stack 0 to 1 and on to 3, then the remaining 22 follow, so stack 3 ends
    // with 30 + 22 = 52.
    const std::vector<KVTMoveData> winning = {Move(0, 1, 30), Move(1, 3, 30), Move(0, 3, 22)};
    struct Case {
        const char* name;
        std::vector<KVTMoveData> solution;
        bool stopAfterFirstMove;
        const char* title;
        const char* button1;
    };
    // A stopped replay ends with the same box as a won one. The single move of 30 leaves 22 cards
    // behind, so that solution runs out without a win and gets the error box.
    const Case cases[] = {
        {"won", winning, false, "SMHTW_REPLAY_TITLE", "MENU"},
        {"stopped", winning, true, "SMHTW_REPLAY_TITLE", "MENU"},
        {"not won", {Move(0, 1, 30)}, false, "SMHTW_SOLUTION_ERROR_TITLE", "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayWorld w;
        w.DealSolved(c.solution);
        ASSERT_EQ(w.game.gameState(), KVTGameLogic::State::Normal);
        // Without this move the zero move count checked after the replay starts would prove
        // nothing.
        w.game.HandleMoveMade(Move(0, 2, 5));  // the player's own move, undone by the replay

        w.game.ReplaySolutionForCurentDeal();
        ASSERT_TRUE(w.game.IsGameBeingReplayed());
        // Compares addresses: the logic now works on the replay state object itself.
        EXPECT_EQ(w.game.logicStateBase(), &w.game.replay);
        EXPECT_EQ(w.game.player.movesMade, 0);  // back at the beginning of the deal
        EXPECT_FALSE(w.game.CanCardsBeTouchedRightNow());

        // Steps one frame at a time so the stop lands before a second move is made. The limit of
        // 200 frames, about 20 seconds, turns a replay that never ends into a failed check instead
        // of a hang.
        for (int i = 0; i < 200 && w.game.IsGameBeingReplayed(); ++i) {
            w.Frames(1);
            if (c.stopAfterFirstMove && w.game.replay.movesMade == 1) w.game.StopReplay();
        }
        EXPECT_FALSE(w.game.IsGameBeingReplayed());
        EXPECT_EQ(w.game.replayer->state(), KVTDealReplayer::ReplayState::Stopped);
        // Expected counts are 3 for the won case, 1 for the stopped one and 1 for the solution
        // that does not win.
        EXPECT_EQ(w.game.replay.movesMade,
                  c.stopAfterFirstMove ? 1 : static_cast<int>(c.solution.size()));
        EXPECT_EQ(w.game.player.movesMade, 0);
        ASSERT_EQ(w.ui.messageBoxes.size(), 1u);
        EXPECT_EQ(w.ui.messageBoxes[0].title, c.title);
        EXPECT_EQ(w.ui.messageBoxes[0].button1.text, c.button1);
        // The error box has a single button. The std::string makes this a comparison of text, not
        // of pointers.
        EXPECT_EQ(w.ui.messageBoxes[0].button2Hidden, std::string(c.button1) == "OK");
        EXPECT_EQ(w.log.All(), "");
    }
}

// "YES" after a solution replay deals the same deal again for the player,
// as a replay from the solution; a later ordinary deal clears that mark.
TEST(GameLogicReplay, YesAfterTheSolutionRedealsTheDealForThePlayer) {
    ReplayWorld w;
    w.DealSolved({Move(0, 3, 52)});
    KVTDealBase* deal = w.game.currDealBase();
    w.game.ReplaySolutionForCurentDeal();
    for (int i = 0; i < 200 && w.game.IsGameBeingReplayed(); ++i) w.Frames(1);
    ASSERT_EQ(w.ui.messageBoxes.size(), 1u);
    ASSERT_TRUE(w.ui.messageBoxes[0].button2.action);

    w.ui.messageBoxes[0].button2.action();
    // The same deal object is dealt again, not a rebuilt copy.
    EXPECT_EQ(w.game.currDealBase(), deal);
    EXPECT_TRUE(w.game.IsCurrGameReplay());
    EXPECT_TRUE(w.game.currReplayFromSMHTW);
    EXPECT_EQ(deal->dealEntryPoint, "ShowMeHowToWin");
    EXPECT_FALSE(w.game.IsGameBeingReplayed());

    w.game.DealNextGame();
    EXPECT_FALSE(w.game.currReplayFromSMHTW);
}

// A solution asked for during the deal animation, or for a deal without
// tables, leaves the replayer idle.
TEST(GameLogicReplay, SolutionIsRefusedWhileDealingOrWithoutTables) {
    ReplayWorld w;
    // Built by hand because DealSolved would run the frames that finish the deal animation, and
    // this request must arrive during it.
    auto deal =
        std::make_shared<SolvedDeal>(&w.game.deck, std::vector<KVTMoveData>{Move(0, 3, 52)});
    deal->CreateRandomShuffle(5);
    w.game.DealGame(deal, false);
    w.game.ReplaySolutionForDeal(deal);
    EXPECT_FALSE(w.game.IsGameBeingReplayed());
    ASSERT_EQ(w.log.errors.size(), 1u);
    EXPECT_NE(w.log.errors[0].find("Show Me How to Win while a game is being dealt"),
              std::string::npos);

    // Lets the animation end, so the refusals below depend on the deal passed in and not on
    // dealing.
    w.Frames(30);
    w.game.ReplaySolutionForDeal(w.game.MakeDeal(3));  // a random deal has no solution to view
    EXPECT_FALSE(w.game.IsGameBeingReplayed());
    w.game.ReplaySolutionForDeal(nullptr);
    // One error came from the request during dealing, so the last two calls add only one between
    // them.
    EXPECT_EQ(w.log.errors.size(), 2u);
}

}  // namespace

namespace {

TEST(GameLogicReplay, DealMatchesDescriptionByTypeAndInfo) {
    using T = KVTDealBase::Type;
    ReplayWorld w;
    const auto today = KVT::Common::KVTDateTime::Today();
    auto numbered = w.game.MakeDeal(1, T::Numbered);
    numbered->gameId = 42;
    auto daily = w.game.MakeDeal(1, T::Daily, today);
    auto oldDaily = w.game.MakeDeal(1, T::Daily, KVT::System::DateTime(2024, 3, 5));
    struct Case {
        const KVTDealBase* deal;
        T type;
        const char* info;
        bool matches;
    };
    // Info that cannot be read as a number or date does not rule a deal out: "abc", "" and
    // "someday" all match. A Random description accepts the numbered deal despite its "7", while
    // Winning rejects it even with the right number. Dates are month first and compare by day, so
    // 10:00 on 5 March still matches.
    for (const Case& c :
         {Case{numbered.get(), T::Numbered, "42", true},
          Case{numbered.get(), T::Numbered, "41", false},
          Case{numbered.get(), T::Numbered, "abc", true},
          Case{numbered.get(), T::Numbered, "", true}, Case{numbered.get(), T::Random, "7", true},
          Case{numbered.get(), T::Winning, "42", false}, Case{daily.get(), T::Daily, "Today", true},
          Case{oldDaily.get(), T::Daily, "Today", false},
          Case{oldDaily.get(), T::Daily, "3/5/2024", true},
          Case{oldDaily.get(), T::Daily, "2024-03-05 10:00:00", true},
          Case{oldDaily.get(), T::Daily, "3/6/2024", false},
          Case{oldDaily.get(), T::Daily, "someday", true}}) {
        SCOPED_TRACE(c.info);
        EXPECT_EQ(w.game.DealMatchesDescription(*c.deal, KVTDealDescription(c.type, c.info)),
                  c.matches);
    }
}

// The ghost-match hooks: a request needs the manager and shows the network box
// when no match comes back; a forfeit runs the lost flow only during a match.
TEST(GameLogicReplay, MultiplayerHooksStayDormantWithoutAMatch) {
    ReplayWorld w;
    w.game.RequestMultiplayerMatch();
    ASSERT_EQ(w.log.errors.size(), 1u);
    EXPECT_NE(w.log.errors[0].find("Requesting a multiplayer match with a NULL manager"),
              std::string::npos);

    RecordingMultiplayerManager manager;
    w.game.RequestMultiplayerMatch();
    EXPECT_EQ(manager.requests, 1);
    EXPECT_EQ(w.ui.calls.back(), "ShowNetworkNotAvailableMessageBox");

    // The empty solution is fine here, since the test only needs a finished deal on the table.
    w.DealSolved({});
    w.game.OnMultiplayerMatchForfeited(false);
    EXPECT_NE(w.game.lastGameScoreInfo, "lost");

    struct Ghost : RecordingGhostMatchReplayer {
        void OnMultiplayerMatchForfeited(bool silent) override { forfeits.push_back(silent); }
        bool CanCardsBeTouchedRightNow() const override { return false; }
        // The record lives in the test and not in the replayer, so it stays readable whatever the
        // logic does with the replayer it owns.
        std::vector<bool>& forfeits;
        explicit Ghost(std::vector<bool>& f) : forfeits(f) {}
    };
    std::vector<bool> forfeits;
    w.game.multiplayerReplayer = std::make_unique<Ghost>(forfeits);
    EXPECT_TRUE(w.game.IsSpecialGameDealt());
    EXPECT_FALSE(w.game.CanCardsBeTouchedRightNow());
    // The argument reaches the replayer unchanged, and this time the lost flow runs because a
    // match is on.
    w.game.OnMultiplayerMatchForfeited(true);
    EXPECT_EQ(forfeits, std::vector<bool>{true});
    EXPECT_EQ(w.game.lastGameScoreInfo, "lost");
    EXPECT_FALSE(w.game.IsPlayingMultiplayerMatch());
    EXPECT_TRUE(w.game.GetGhostMatchFromCurrentGame().has_value());
}

}  // namespace

namespace {

// Dealing the deal again goes to the event that plays its own deal.
TEST(GameLogicReplay, ReplayOfAnEventDealIsTheEventsOwn) {
    ReplayWorld w;
    w.DealSolved({});
    RecordingTravelEventsManager travel;
    travel.playingEventDeal = true;
    KVTDealBase* deal = w.game.currDealBase();
    w.game.DealReplay();
    EXPECT_EQ(travel.replaysOrEases, 1);
    // When the event takes over, the logic does not mark the current game as a replay.
    EXPECT_FALSE(w.game.IsCurrGameReplay());

    travel.playingEventDeal = false;
    w.game.DealReplay();
    // Still 1: with the event no longer claiming the deal, the logic redeals it itself and marks
    // it as a replay, though not as one that follows a solution.
    EXPECT_EQ(travel.replaysOrEases, 1);
    EXPECT_EQ(w.game.currDealBase(), deal);
    EXPECT_TRUE(w.game.IsCurrGameReplay());
    EXPECT_FALSE(w.game.currReplayFromSMHTW);
}

}  // namespace
