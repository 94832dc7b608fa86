// Saving in the middle of a round and resuming as a new process would: a
// fresh storage, game manager, table and controller read the same files and
// rebuild the round by replaying its standing moves. Also damaged records.
#include <gtest/gtest.h>

#include "game/base/tests/RecordingCardLoader.h"
#include "game/base/tests/recorders/RecordingGameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundations/flow/KVTIWinningSequence.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/controller/deals/RummyDeal.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/QuietUIManager.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"

using namespace ControllerTest;
namespace fs = std::filesystem;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyModelGame;

namespace {

class SavingManager : public KVT::Testing::RecordingGameManager {
public:
    SavingManager(std::string folder, KVT::Common::KVTGameLogic& game)
        : RecordingGameManager(std::move(folder)), logic(game) {}
    KVT::Common::KVTGameLogic* gameLogicBase() const override { return &logic; }
    KVT::Common::KVTGameLogic& logic;
};

// One run of the app: its storage, timers, table, controller and game manager.
struct Session {
    // The UI manager, when given, is the controller's from before the start.
    explicit Session(const std::string& folder, int players, int decks,
                     Rummy::Controller::RummyIUIManager* ui = nullptr,
                     Rummy::Controller::RummyIHUDManager* hud = nullptr,
                     KVT::Common::KVTCardLoader* cardLoader = nullptr,
                     RummyGameLogic::SeedSource botSeeds = {}) {
        storage.Initialize(folder);
        gm.settings.numberOfPlayersSetting = players;
        gm.settings.numberOfDecksSetting = decks;
        logic = std::make_unique<RummyGameLogic>(gm, standIn.table, hud);
        logic->SetUIManager(ui);
        logic->SetSeedSource([] { return 4711; });
        // Bot seeds in place before the saved game is read, when given.
        if (botSeeds) logic->SetBotSeedSource(std::move(botSeeds));
        auto& t = logic->gameplayTimingParameters;
        // Bots wait a little, so that a save can find the round at a wait.
        t.botDrawDelay = t.botPlayDelay = 0.3f;
        t.botDrawRandom = t.botPlayRandom = 0.0f;
        results = std::make_unique<FakeResults>(standIn.table->animations);
        logic->SetResultsPresenter(results.get());
        manager = std::make_unique<SavingManager>(folder, *logic);
        manager->cardLoader = cardLoader;
        manager->LoadAllData();
        logic->DoFirstUpdate();
    }
    void Frame() {
        timers.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
        logic->DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
    }
    // The person's hint bot plays the person's seat; true when it acted.
    bool PlayPerson() {
        auto* round = logic->activeGameModel().currentRound();
        if (round == nullptr || round->IsRoundOver() ||
            round->GetWaitingForInputPlayerIndex() != 0 ||
            round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDeckSearch)))
            return false;
        lastPersonInput = logic->GetHumanPlayer()->bot->DecideMove(logic->activeGameModel(), true);
        return logic->HandleReceivedInput(lastPersonInput, 0);
    }
    bool Save() {
        return manager->SavePreferences(true, false,
                                        KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave);
    }

    KVT::Common::KVTStorageManager storage;
    KVT::Timer::KVTTimerManager timers;
    StandInTable standIn;
    FakeGameManager gm;
    std::unique_ptr<RummyGameLogic> logic;
    std::unique_ptr<FakeResults> results;
    std::unique_ptr<SavingManager> manager;
    std::shared_ptr<Rummy::Model::RummyModelInput> lastPersonInput;
};

RummyCardList Sorted(RummyCardList cards) {
    std::sort(cards.begin(), cards.end(),
              [](const auto& a, const auto& b) { return a.GetHashCode() < b.GetHashCode(); });
    return cards;
}

// What a resumed game must hold of the game that was saved: the stock,
// discard pile, hands, melds, scores and undo list, and, when the saved game
// waited for an input (not in the middle of an animation), the turn and phase.
struct GameSnapshot {
    RummyCardList draw, discard;
    std::vector<RummyCardList> hands;  // each sorted: the order in a hand is the person's
    std::vector<RummyCardList> melds;  // by table stack, empty where there is none
    bool waiting = false;
    int turn = -1, phase = -1;
    std::vector<std::int32_t> totals;
    std::vector<std::vector<int>> moves;  // from, to, cards, type of each undo record

    static GameSnapshot Of(const RummyGameLogic& logic) {
        GameSnapshot s;
        const RummyModelGame& model = logic.activeGameModel();
        const auto* round = model.currentRound();
        if (round == nullptr) return s;
        s.draw = round->drawStack.allCards;
        s.discard = round->discardStack.allCards;
        for (const auto& hand : round->hands) s.hands.push_back(Sorted(hand.allCards));
        for (int stack = 6; stack < 26; ++stack) {
            const auto* meld = round->meldTable.GetMeld(stack);
            s.melds.push_back(meld ? meld->allCards : RummyCardList{});
        }
        s.waiting = round->IsWaitingForInput();
        s.turn = round->GetCurrentTurnPlayerIndex();
        s.phase = round->GetCurrentPhaseIndex();
        for (int seat = 0; seat < model.rules()->numberOfPlayers; ++seat)
            s.totals.push_back(model.GetPlayerScore(seat).totalScore);
        for (const auto& m : logic.logicState()->moveDataStack)
            s.moves.push_back({m.fromStackIdx, m.toStackIdx, m.numCards, m.type});
        return s;
    }
};

void ExpectResumedAs(const GameSnapshot& saved, const RummyGameLogic& resumed) {
    const GameSnapshot r = GameSnapshot::Of(resumed);
    ASSERT_FALSE(r.hands.empty()) << "no round was resumed";
    EXPECT_EQ(saved.draw, r.draw);
    EXPECT_EQ(saved.discard, r.discard);
    EXPECT_EQ(saved.hands, r.hands);
    EXPECT_EQ(saved.melds, r.melds);
    if (saved.waiting) {
        EXPECT_TRUE(r.waiting);
        EXPECT_EQ(saved.turn, r.turn);
        EXPECT_EQ(saved.phase, r.phase);
    }
    EXPECT_EQ(saved.totals, r.totals);
    EXPECT_EQ(saved.moves, r.moves);
}

class SaveResume : public StorageTest::StorageEnvironment {
protected:
    // Deals a game of `players` seats and `decks` decks, lets the person play
    // it for `frames` frames and saves it; `saved`, when given, is the game as
    // saved. The run that saved is gone when this returns.
    void SavePlayedGame(int players, int decks, int frames, GameSnapshot* saved = nullptr) {
        Session first(folder, players, decks);
        first.logic->DealNewGame();
        for (int frame = 0; frame < frames; ++frame) {
            first.PlayPerson();
            first.Frame();
        }
        ASSERT_TRUE(first.Save());
        if (saved) *saved = GameSnapshot::Of(*first.logic);
    }
};

// Each resume is a new run of the app: the run that saved is gone (its
// timers, storage and game manager with it) before the next one starts, and
// the last resumed game must play on to the round's end.
TEST_F(SaveResume, ASaveAfterEachKindOfMoveResumesTheSameRoundInANewProcess) {
    for (const int players : {2, 4}) {
        SCOPED_TRACE(players);
        const int decks = players == 4 ? 2 : 1;
        // Draw, table play, discard: the person's first move of each kind.
        std::vector<bool> seen(3, false);
        auto kindOf = [](const Rummy::Model::RummyModelInput& in) {
            if (in.toStackIdx == 0) return 0;
            return in.toStackIdx >= 6 ? 1 : 2;
        };
        int resumes = 0;
        auto session = std::make_unique<Session>(folder, players, decks);
        session->logic->DealNewGame();
        auto saveAndResume = [&] {
            ASSERT_TRUE(session->Save());
            const GameSnapshot saved = GameSnapshot::Of(*session->logic);
            session.reset();
            ReopenEnginePrefs();
            session = std::make_unique<Session>(folder, players, decks);
            ExpectResumedAs(saved, *session->logic);
            EXPECT_TRUE(session->logic->IsGameInProgress());
        };
        auto roundEnded = [&] {
            return session->results->roundResults + session->results->gameResults > 0;
        };
        for (int frame = 0; frame < 40000 && !roundEnded(); ++frame) {
            if (session->PlayPerson()) {
                const int kind = kindOf(*session->lastPersonInput);
                if (!seen[kind]) {
                    seen[kind] = true;
                    // Saved while the move's animation is still on its way,
                    // then again once the round waits for the next input.
                    saveAndResume();
                    if (HasFailure()) return;
                    for (int f = 0;
                         f < 10 &&
                         !session->logic->activeGameModel().currentRound()->IsWaitingForInput();
                         ++f)
                        session->Frame();
                    saveAndResume();
                    if (HasFailure()) return;
                    ++resumes;
                }
            }
            session->Frame();
        }
        EXPECT_GE(resumes, 2);  // a draw and a discard at least; a meld when the bot found one
        EXPECT_TRUE(roundEnded()) << "the resumed game stalled before the round's end";
        session.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

// The deal is stored once, in the saved-game record; a store that also holds
// the framework's own copy (written by earlier versions) resumes the same.
TEST_F(SaveResume, TheDealIsStoredOnceAndAStoreWithTheOlderSecondCopyStillResumes) {
    GameSnapshot saved;
    ASSERT_NO_FATAL_FAILURE(SavePlayedGame(2, 1, 100, &saved));
    {
        KVT::Common::KVTStorageManager storage;
        storage.Initialize(folder);
        auto& reader = storage.GetAndReloadStorageReader(folder);
        auto& store = dynamic_cast<KVT::Common::KVTDictionaryStorage&>(reader);
        int currentDeal = 0;
        for (const auto& entry : store.GetDictionary()) {
            EXPECT_NE(entry.key.rfind("CurrDeal", 0), 0u) << entry.key;
            currentDeal += entry.key.rfind("CurrentDeal", 0) == 0;
        }
        EXPECT_GT(currentDeal, 0);
        // The older second copy, under the framework's deal keys.
        Rummy::Controller::RummyDeal deal;
        store.LoadMyDataWithPrefix(deal, "CurrentDeal");
        store.SaveMyDataWithPrefix(deal, "CurrDeal");
        ASSERT_TRUE(store.HasKey("CurrDealCardOrderList"));
        ASSERT_TRUE(storage.WriteStorageValues(folder));
    }
    ReopenEnginePrefs();
    Session second(folder, 2, 1);
    ExpectResumedAs(saved, *second.logic);
    EXPECT_TRUE(second.logic->IsGameInProgress());
}

// Settings that changed since the save (or a stored number of players out of
// range, which falls back to two) never reshape the game in progress: it
// resumes with the seats, decks and score it was saved with.
TEST_F(SaveResume, TheSavedGameKeepsItsOwnPlayersWhateverTheSettingsSay) {
    GameSnapshot saved;
    ASSERT_NO_FATAL_FAILURE(SavePlayedGame(3, 2, 100, &saved));
    ASSERT_EQ(saved.hands.size(), 3u);
    ReopenEnginePrefs();
    Session second(folder, 2, 1);
    ExpectResumedAs(saved, *second.logic);
    EXPECT_TRUE(second.logic->IsGameInProgress());
    EXPECT_EQ(second.logic->GetPlayers().size(), 3u);
    EXPECT_EQ(second.logic->activeGameModel().rules()->numberOfPlayers, 3);
    EXPECT_EQ(second.gm.settings.numberOfPlayersSetting, 2);  // the settings stay as loaded
}

// The seeds of the seats' rule bots, seat by seat.
std::vector<std::int32_t> BotSeeds(const RummyGameLogic& logic) {
    std::vector<std::int32_t> seeds;
    for (const auto& player : logic.GetPlayers()) {
        const auto* rules = dynamic_cast<const Rummy::Bots::RummyBotRules*>(player->bot.get());
        seeds.push_back(rules ? rules->GetSeed() : 0);
    }
    return seeds;
}

// A seeded run hands the controller its source of bot seeds after the saved
// game has resumed (a test may before the load): either way the resumed
// seats keep the seeds they were saved with for the round in progress, and
// the next round the controller deals seeds them from the source, not from
// the clock, so that the rest of the game plays alike from run to run.
TEST_F(SaveResume, AResumedGamesNextRoundSeedsItsBotsFromTheSourceGivenBeforeOrAfterTheLoad) {
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before ? "given before the load" : "given after the resume");
        std::vector<std::int32_t> saved;
        {
            Session first(folder, 3, 1);
            first.gm.settings.winScorePointsSetting = 500;
            first.logic->DealNewGame();
            for (int frame = 0; frame < 100; ++frame) {
                first.PlayPerson();
                first.Frame();
            }
            ASSERT_TRUE(first.Save());
            saved = BotSeeds(*first.logic);
        }
        ReopenEnginePrefs();
        const RummyGameLogic::SeedSource source = [next = std::make_shared<std::int32_t>(5000)] {
            return (*next)++;
        };
        Session second(folder, 3, 1, nullptr, nullptr, nullptr,
                       before ? source : RummyGameLogic::SeedSource{});
        ASSERT_TRUE(second.logic->IsGameInProgress());
        if (!before) second.logic->SetBotSeedSource(source);
        EXPECT_EQ(BotSeeds(*second.logic), saved);
        const int rounds = second.results->roundResults;
        for (int frame = 0; frame < 40000 && second.results->roundResults == rounds; ++frame) {
            second.PlayPerson();
            second.Frame();
        }
        ASSERT_GT(second.results->roundResults, rounds) << "the resumed round did not end";
        second.logic->DealNextRound();
        ASSERT_EQ(second.logic->logicState()->currentRoundIndex, 2);
        const auto next = BotSeeds(*second.logic);
        ASSERT_EQ(next.size(), 3u);
        for (std::size_t seat = 0; seat < next.size(); ++seat) {
            EXPECT_GE(next[seat], 5000) << seat;
            EXPECT_LT(next[seat], 5100) << seat;
        }
    }
}

// A start with a game left in progress: the first update has the card
// loader load the layout's atlas with the look in use and makes the deck's
// cards again with it, the saved game then resumes as it was, and every
// seat's avatar is shown again.
TEST_F(SaveResume, TheFirstUpdateMakesTheCardsWithTheLoadedLookBeforeTheGameResumes) {
    GameSnapshot saved;
    ASSERT_NO_FATAL_FAILURE(SavePlayedGame(2, 1, 100, &saved));
    ReopenEnginePrefs();
    KVT::Common::RecordingCardLoader loader;
    Session second(folder, 2, 1, nullptr, nullptr, &loader);
    EXPECT_EQ(loader.configures, 1);
    EXPECT_EQ(loader.configuredBack, second.logic->currentCardBack.get());
    EXPECT_EQ(loader.configuredFace, second.logic->currentCardFace.get());
    const KVT::Common::KVTDeck* deck = second.standIn.table->deck();
    ASSERT_NE(deck, nullptr);
    ASSERT_EQ(deck->myCards().size(), 130u);
    for (const KVT::Common::KVTCard* card : deck->myCards())
        ASSERT_NE(card->cardComponents.renderer(), nullptr) << "made by the loader";
    ExpectResumedAs(saved, *second.logic);
    EXPECT_TRUE(second.logic->IsGameInProgress());
    EXPECT_EQ(second.gm.avatarUpdates, 1) << "every seat's avatar shown again";
    second.manager->cardLoader = nullptr;
}

// The HUD's in-play parts as the controller last set them.
class InPlayHUD : public QuietHUD {
public:
    void SetVisibilityOfInGameplayHUDs(bool show, bool) override { shown = show; }
    bool shown = true;
};

TEST_F(SaveResume, AResumeDuringTheScoringCountsTheRoundOnce) {
    auto first = std::make_unique<Session>(folder, 2, 1);
    first->logic->DealNewGame();
    for (int frame = 0; frame < 40000 && !first->logic->isRunningRummyScoringFlow; ++frame) {
        first->PlayPerson();
        first->Frame();
    }
    ASSERT_TRUE(first->logic->isRunningRummyScoringFlow);
    std::vector<std::int32_t> totals;
    for (const auto& p : first->logic->GetPlayers()) totals.push_back(p->GetTotalScore());
    ASSERT_TRUE(first->Save());
    first.reset();
    ReopenEnginePrefs();
    InPlayHUD hud;
    Session second(folder, 2, 1, nullptr, &hud);
    // The round's end comes back without its table: no cards, no in-play HUD.
    EXPECT_FALSE(hud.shown);
    for (int f = 0; f < 10; ++f) second.Frame();
    std::vector<std::int32_t> resumed;
    for (const auto& p : second.logic->GetPlayers()) {
        resumed.push_back(p->GetTotalScore());
        EXPECT_EQ(p->GetRoundScoreHistory()->size(), 1u);
    }
    EXPECT_EQ(resumed, totals);
    EXPECT_EQ(second.results->roundResults + second.results->gameResults, 1);
    EXPECT_EQ(second.results->scoringPresentations, 0);  // the flow runs without its presentation
    EXPECT_TRUE(second.logic->runningSilentGameWon || second.logic->wonFlowsStarted == 1);
}

// A game whose last round was being scored when the app closed: the next
// start shows its results as at the app's start (no after-game prompts over
// them), once.
TEST_F(SaveResume, AGameEndResumedDuringItsScoringShowsItsResultsAsAtTheStart) {
    auto first = std::make_unique<Session>(folder, 2, 1);
    // A point ends the game: its first round won is its last.
    first->gm.settings.winScorePointsSetting = 1;
    first->logic->DealNewGame();
    for (int frame = 0; frame < 40000 && !first->logic->isRunningRummyScoringFlow; ++frame) {
        first->PlayPerson();
        first->Frame();
    }
    ASSERT_TRUE(first->logic->isRunningRummyScoringFlow);
    ASSERT_TRUE(first->logic->IsGameCompleted());
    ASSERT_TRUE(first->Save());
    first.reset();
    ReopenEnginePrefs();
    Session second(folder, 2, 1);
    for (int f = 0; f < 10; ++f) second.Frame();
    EXPECT_EQ(second.results->gameResultsContexts,
              (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_FALSE(second.logic->resultsScreenTriggeredAtLaunchAfterScoringAnimations);
}

// A round resumed at the person's draw comes back as the end of its deal
// left it: the toolbar's deal buttons and the header's deal type on, the
// piles' highlight offered, the idle reminder running.
TEST_F(SaveResume, ARoundResumedAtThePersonsTurnGetsItsTableAndTheIdleReminderBack) {
    class TableUI : public QuietUIManager {
    public:
        void ShowDealBasedToolbarButtons() override { ++dealButtons; }
        void SetHeaderDealTypeButtonInteraction(bool allow) override { dealType = allow; }
        void PlayDrawDiscardStackVFXIfNeeded() override { ++pilesHighlight; }
        int dealButtons = 0, pilesHighlight = 0;
        bool dealType = false;
    };
    {
        Session first(folder, 2, 1);
        first.logic->DealNewGame();
        auto personDraws = [&first] {
            auto* round = first.logic->activeGameModel().currentRound();
            return round && first.logic->gameState() == RummyGameLogic::State::Normal &&
                   round->GetWaitingForInputPlayerIndex() == 0 &&
                   round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDraw));
        };
        for (int frame = 0; frame < 400 && !personDraws(); ++frame) first.Frame();
        ASSERT_TRUE(personDraws());
        ASSERT_TRUE(first.Save());
    }
    ReopenEnginePrefs();
    TableUI ui;
    Session second(folder, 2, 1, &ui);
    EXPECT_GE(ui.dealButtons, 1);
    EXPECT_TRUE(ui.dealType);
    EXPECT_GE(ui.pilesHighlight, 1);
    second.Frame();
    ASSERT_NE(second.logic->appUserIdleTimer, nullptr);
    EXPECT_EQ(second.logic->appUserIdleTimer->currentState(),
              KVT::Timer::KVTTimerBase::States::Running);
    second.logic->SetUIManager(nullptr);
}

// The end steps of a resumed finished game are drained without playing: a
// step that cannot be skipped is dropped with the rest, and the results show
// once either way.
TEST_F(SaveResume, AResumedGameEndDrainsItsEndStepsAndShowsItsResultsOnce) {
    class HeldStep : public KVT::Common::KVTIWinningSequence {
    public:
        explicit HeldStep(bool skippable) : skippable_(skippable) {}
        bool canBeSkipped() const override { return skippable_; }
        bool canBeAutoSkipped() const override { return false; }
        void StartSequence(std::function<void()>) override {}
        void CancelSequence(bool, bool) override {}
        void SkipSequence() override {}
        float GetDuration() const override { return 1.0f; }
        void DoFirstUpdate() override {}
        void DoUpdate(KVT::Common::KVTTimeVals) override {}

    private:
        bool skippable_;
    };
    for (const bool skippable : {true, false}) {
        SCOPED_TRACE(skippable ? "a step that can be skipped" : "a step that cannot");
        {
            Session first(folder, 2, 1);
            first.gm.settings.winScorePointsSetting = 1;
            first.logic->DealNewGame();
            for (int frame = 0; frame < 40000 && !first.logic->isRunningRummyScoringFlow; ++frame) {
                first.PlayPerson();
                first.Frame();
            }
            ASSERT_TRUE(first.logic->IsGameCompleted());
            ASSERT_TRUE(first.Save());
        }
        ReopenEnginePrefs();
        Session second(folder, 2, 1);
        second.logic->reportCardHighlightsStep = [skippable] {
            return std::make_shared<HeldStep>(skippable);
        };
        for (int f = 0; f < 10; ++f) second.Frame();
        EXPECT_EQ(second.results->gameResultsContexts,
                  (std::vector<std::pair<bool, bool>>{{true, true}}));
        EXPECT_FALSE(second.logic->winningSequencesQueue().IsSequencePlaying());
        EXPECT_FALSE(second.logic->runningSilentGameWon);
    }
}

// A start with no round in progress shows what the last start left: the round
// results of a game saved between two rounds, or the results of a finished
// game as at the app's start, outside the end of its flow.
TEST_F(SaveResume, AStartBetweenRoundsOrAfterTheGameShowsItsResults) {
    struct Case {
        const char* name;
        std::int32_t winScore;
        int roundResults;
        std::vector<std::pair<bool, bool>> gameResults;
    };
    for (const Case& c :
         {Case{"between rounds", 500, 1, {}}, Case{"after the game", 1, 0, {{false, true}}}}) {
        SCOPED_TRACE(c.name);
        auto first = std::make_unique<Session>(folder, 2, 1);
        first->gm.settings.winScorePointsSetting = c.winScore;
        // The start may have shown the results the case before left.
        auto shown = [&first] {
            return first->results->roundResults + first->results->gameResults;
        };
        const int before = shown();
        first->logic->DealNewGame();
        for (int frame = 0; frame < 40000 && shown() == before; ++frame) {
            first->PlayPerson();
            first->Frame();
        }
        ASSERT_EQ(shown(), before + 1);
        ASSERT_TRUE(first->Save());
        first.reset();
        ReopenEnginePrefs();
        Session second(folder, 2, 1);
        EXPECT_EQ(second.results->roundResults, c.roundResults);
        EXPECT_EQ(second.results->gameResultsContexts, c.gameResults);
        EXPECT_FALSE(second.logic->IsGameInProgress());
        // A new game dealt under results shown at the start takes them down.
        second.logic->DealNewGame();
        EXPECT_EQ(second.results->gameResultsDismissed, 1);
    }
}

TEST_F(SaveResume, DamagedMoveListsGiveALoadingErrorAndAFreshStart) {
    ASSERT_NO_FATAL_FAILURE(SavePlayedGame(2, 1, 200));
    for (const char* damage : {"{\"moveData\":[{\"broken", "[1,2,3]", "{\"moveData\":7}"}) {
        SCOPED_TRACE(damage);
        {
            // The store is edited as the damage would leave it.
            KVT::Common::KVTStorageManager storage;
            storage.Initialize(folder);
            auto& reader = storage.GetAndReloadStorageReader(folder);
            ASSERT_TRUE(reader.HasKey("SavedGameStateGameStateUndos"));
            auto& writer = dynamic_cast<KVT::Common::KVTIStorageWriter&>(reader);
            writer.SetString("SavedGameStateGameStateUndos", std::string(damage));
            ASSERT_TRUE(storage.WriteStorageValues(folder));
        }
        ReopenEnginePrefs();
        KVT::Testing::LogCapture log;
        Session second(folder, 2, 1);
        EXPECT_NE(log.All().find("loading error"), std::string::npos);
        EXPECT_FALSE(second.logic->IsGameInProgress());
        EXPECT_EQ(second.logic->activeGameModel().currentRound(), nullptr);
        second.logic->DealNewGame();  // a fresh game deals
        for (int f = 0; f < 8; ++f) second.Frame();
        EXPECT_TRUE(second.logic->IsGameInProgress());
    }
}

// Stored numbers the game is rebuilt from, out of their ranges: a game that
// cannot stand with them gives way to a fresh one, and the saves that hold it
// are kept aside first (as a damaged save is), with a log line naming the
// value; a value that can be brought into range is, and the game resumes.
TEST_F(SaveResume, StoredNumbersOutOfRangeAreRefusedOrClampedWithALogLine) {
    struct Case {
        const char* key;
        double value;
        bool isFloat, resumes;
        const char* logged;
    };
    const double big = 2147483647;
    const Case cases[] = {
        {"LogicStateCurrentRoundIndex", -1, false, false, "\"CurrentRoundIndex\" of -1"},
        {"LogicStateCurrentRoundIndex", big, false, false, "\"CurrentRoundIndex\" of 2147483647"},
        {"LogicStateCurrentRoundDealerIndex", 99, false, false, "\"CurrentRoundDealerIndex\""},
        {"GameScorePointThreshold", 0, false, false, "\"PointThreshold\" of 0"},
        {"GameScorePointThreshold", -1, false, false, "\"PointThreshold\" of -1"},
        {"Players_0TotalScore", big, false, false, "\"TotalScore\" of 2147483647"},
        {"CurrentDealType", 999, false, false, "deal type 999"},
        {"CurrentDealLayoutId", -1, false, true, "\"LayoutId\" of -1"},
        {"LogicStateGameplayTimer", std::nan(""), true, true, "\"GameplayTimer\" of nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
        // Each case starts from a fresh folder's saves.
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind("KVTPlayerPrefs", 0) == 0)
                fs::remove(entry.path());
        ReopenEnginePrefs();
        ASSERT_NO_FATAL_FAILURE(SavePlayedGame(2, 1, 60));
        {
            KVT::Common::KVTStorageManager storage;
            storage.Initialize(folder);
            auto& reader = storage.GetAndReloadStorageReader(folder);
            ASSERT_TRUE(reader.HasKey(c.key));
            auto& writer = dynamic_cast<KVT::Common::KVTIStorageWriter&>(reader);
            if (c.isFloat)
                writer.SetFloat(c.key, static_cast<float>(c.value));
            else
                writer.SetInt(c.key, static_cast<std::int32_t>(c.value));
            ASSERT_TRUE(storage.WriteStorageValues(folder));
        }
        ReopenEnginePrefs();
        KVT::Testing::LogCapture log;
        Session second(folder, 2, 1);
        EXPECT_NE(log.All().find(c.logged), std::string::npos) << log.All();
        EXPECT_EQ(second.logic->IsGameInProgress(), c.resumes);
        bool keptAside = false;
        for (const auto& entry : fs::directory_iterator(folder))
            keptAside = keptAside || entry.path().string().find(".damaged") != std::string::npos;
        EXPECT_EQ(keptAside, !c.resumes);
    }
}

TEST_F(SaveResume, AMoveListThatDoesNotReplayGivesAFreshGameWithoutCountingALoss) {
    ASSERT_NO_FATAL_FAILURE(SavePlayedGame(2, 1, 100));
    {
        KVT::Common::KVTStorageManager storage;
        storage.Initialize(folder);
        auto& writer = dynamic_cast<KVT::Common::KVTIStorageWriter&>(
            storage.GetAndReloadStorageReader(folder));
        // The first seat's deck search, then a discard where a draw is due.
        const std::vector<KVT::Common::KVTMoveData> moves{
            KVT::Common::KVTMoveData(-1, -1, -1, 0.0f, 1900, false),
            KVT::Common::KVTMoveData(0, 5, 1, 0.0f, 1100, false)};
        writer.SetString("SavedGameStateGameStateUndos",
                         KVT::Common::KVTGameState::MovesList::Serialize(moves));
        ASSERT_TRUE(storage.WriteStorageValues(folder));
    }
    ReopenEnginePrefs();
    KVT::Testing::LogCapture log;
    Session second(folder, 2, 1);
    EXPECT_NE(log.All().find("Invalid input. All input must be accepted for a valid resume."),
              std::string::npos);
    EXPECT_FALSE(second.logic->IsGameInProgress());
    EXPECT_TRUE(second.logic->logicState()->isCurrentGameInForfeitedState);
    for (const auto& e : analytics->events) EXPECT_NE(e.name, "Game lost");
    second.logic->DealNewGame();
    for (int f = 0; f < 8; ++f) second.Frame();
    EXPECT_TRUE(second.logic->IsGameInProgress());
}

}  // namespace
