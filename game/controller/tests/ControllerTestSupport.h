#pragma once
// The controller fixture: a controller on the stand-in table, with a fixed
// seed and pool order, the storage environment's recorders and a frame driver.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "foundations/tests/StorageTestSupport.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/services/RummyTableReactionServices.h"
#include "game/controller/tests/ControllerTableStandIn.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"

namespace ControllerTest {

// A banter logic with no line for any event and no delay; a test's banter
// derives from it and answers the events it watches.
class QuietBanter : public Rummy::Controller::RummyBanterLogic {
public:
    bool PlayBanterOnDraw(const Rummy::Controller::RummyBanterDrawContext&) override {
        return false;
    }
    bool PlayBanterAtStartOfRound(
        const Rummy::Controller::RummyBanterStartOfRoundContext&) override {
        return false;
    }
    bool PlayBanterOnMeldPlayed(const Rummy::Controller::RummyBanterMeldContext&) override {
        return false;
    }
    bool PlayBanterOnLayoff(const Rummy::Controller::RummyBanterLayoffContext&) override {
        return false;
    }
    bool PlayBanterOnJokerSwap(const Rummy::Controller::RummyBanterJokerSwapContext&) override {
        return false;
    }
    bool PlayBanterOnRummy(int) override { return false; }
    bool PlayBanterOnGoOut(const Rummy::Controller::RummyBanterGoOutContext&) override {
        return false;
    }
    std::string GetMeldTypeString(bool) const override { return {}; }
    bool PlayBanterOnUndo() override { return false; }
    bool PlayBanterBeforeMove() override { return false; }
    bool PlayBanterAtGreetings() override { return false; }
    bool PlayBanterBeforeDraw(int) override { return false; }
    bool PlayBanterAtPointCounting() override { return false; }
    bool ShouldDelayNextAction(bool, bool, int, bool, float&) override { return false; }
    void DelayNextGameplay(std::function<void()> onComplete, float) override {
        if (onComplete) onComplete();
    }
    void CleanupDelayTurnTimer() override {}
};

// An emote layer that shows nothing and hears every turn-flow call without a
// word; a test's emote layer derives from it and answers what it watches.
class QuietEmotes : public Rummy::Controller::RummyEmoteManager {
public:
    void TryPlayEmote(int, int) override {}
    void RecordCompletedPlay(int) override {}
    void OnTurnChanged() override {}
    void OnDealStarting(bool) override {}
    void OnDealFinished() override {}
    void OnRoundScored() override {}
    void OnRoundEndRecorded(bool) override {}
    void OnRoundComplete() override {}
    void OnAppUserMoveRecorded() override {}
    bool IsEmoteMenuShowing() const override { return false; }
    void OnScoringPresentationEnded() override {}
    void OnSavedGameResuming() override {}
    void OnTableEmptied() override {}
    void OnNewGameStarted() override {}
    void OnLeaguesGameResumed() override {}
    bool CanRunReplyFtueThisGame() override { return false; }
    bool AreEmotesEnabled() const override { return false; }
    bool AreBotLinesAvailable() const override { return botLinesAvailable; }
    bool HasOpenedEmoteMenu() const override { return false; }
    void ResetEmotesForNewRound() override {
        hasPlayedUndoButtonEmoteThisRound = false;
        hasPlayedFewCardsLeftEmoteThisRound = false;
    }
    bool botLinesAvailable = false;
};

// While it lives, the clock stands still: the bots seed their choices and the
// controller its bot delays from the clock, so a fixed clock makes every run
// of a seed the same game.
struct FixedClockForTests {
    FixedClockForTests() {
        KVT::Common::KVTDateTime::SetUtcSourceForTests(
            [] { return KVT::System::DateTime(2026, 3, 2, 9, 30, 0); });
    }
    ~FixedClockForTests() { KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr); }
    FixedClockForTests(const FixedClockForTests&) = delete;
    FixedClockForTests& operator=(const FixedClockForTests&) = delete;
};

// A controller on the stand-in table, with a fixed seed and pool order.
class ControllerFixture : public StorageTest::StorageEnvironment {
protected:
    void SetUp() override {
        StorageEnvironment::SetUp();
        standIn = std::make_unique<StandInTable>();
        table = standIn->table;
    }
    void TearDown() override {
        logic.reset();
        standIn.reset();
        StorageEnvironment::TearDown();
    }
    RummyGameLogic& MakeLogic(std::int32_t seed, RummyIHUDManager* hud = nullptr) {
        logic = std::make_unique<RummyGameLogic>(gm, table, hud);
        logic->SetSeedSource([seed] { return seed; });
        logic->SetBotPoolShuffle([](auto&) {});
        logic->DoFirstUpdate();
        return *logic;
    }
    // A whole game of the given size with successive seeds from `seed` and no
    // bot delays; the caller sets its results presenter, then deals.
    RummyGameLogic& MakeWholeGameLogic(int players, int decks, std::int32_t seed,
                                       RummyIHUDManager* hud = nullptr) {
        gm.settings.numberOfPlayersSetting = players;
        gm.settings.numberOfDecksSetting = decks;
        gm.settings.winScorePointsSetting =
            Rummy::Model::RummyModelConsts::GetDefaultWinScoreForPlayers(players);
        RummyGameLogic& game = MakeLogic(seed, hud);
        std::int32_t next = seed;
        game.SetSeedSource([next]() mutable { return next++; });
        game.gameplayTimingParameters = {};
        auto& t = game.gameplayTimingParameters;
        t.botDrawDelay = t.botPlayDelay = t.botDrawRandom = t.botPlayRandom = 0.0f;
        return game;
    }
    // The person's seat: whenever the round waits for it (the deck search is
    // the controller's own), the hint bot's choice is sent as its input.
    static void PlayPerson(RummyGameLogic& game) {
        auto* round = game.activeGameModel().currentRound();
        if (round == nullptr || round->IsRoundOver() ||
            round->GetWaitingForInputPlayerIndex() != 0 ||
            round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDeckSearch)))
            return;
        ASSERT_TRUE(game.HandleReceivedInput(
            game.GetHumanPlayer()->bot->DecideMove(game.activeGameModel(), true), 0));
    }
    // Plays until the round's scoring presentation runs; false when it never
    // came.
    bool PlayUntilTheScoring(RummyGameLogic& game) {
        for (int frame = 0; frame < 20000 && !game.isRunningRummyScoringFlow; ++frame) {
            PlayPerson(game);
            if (::testing::Test::HasFatalFailure()) return false;
            Frames(1);
        }
        return game.isRunningRummyScoringFlow;
    }
    // Plays until the game results show; each round's results deal the next
    // round.
    void PlayToTheGamesResults(RummyGameLogic& game, const FakeResults& results) {
        int roundsSeen = 0;
        for (int frame = 0; frame < 200000 && results.gameResults == 0; ++frame) {
            if (results.roundResults > roundsSeen) {
                roundsSeen = results.roundResults;
                game.DealNextRound();
            }
            PlayPerson(game);
            if (::testing::Test::HasFatalFailure()) return;
            Frames(1);
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            timers.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
            logic->DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
        }
    }

    std::unique_ptr<StandInTable> standIn;
    KVT::Timer::KVTTimerManager timers;
    FakeTable* table = nullptr;
    FakeGameManager gm;
    std::unique_ptr<RummyGameLogic> logic;
};

}  // namespace ControllerTest
