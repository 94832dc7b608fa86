// Saving in the middle of a round and resuming as a new process would: a
// fresh storage, game manager, table and controller read the same files and
// rebuild the round by replaying its standing moves. Also damaged records.
#include <gtest/gtest.h>

#include "game/base/tests/recorders/RecordingGameManager.h"

#include <algorithm>

#include "foundations/storage/KVTStorageManager.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"

using namespace ControllerTest;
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
    explicit Session(const std::string& folder, int players, int decks) {
        storage.Initialize(folder);
        gm.settings.numberOfPlayersSetting = players;
        gm.settings.numberOfDecksSetting = decks;
        logic = std::make_unique<RummyGameLogic>(gm, standIn.table, nullptr);
        logic->SetSeedSource([] { return 4711; });
        auto& t = logic->gameplayTimingParameters;
        // Bots wait a little, so that a save can find the round at a wait.
        t.botDrawDelay = t.botPlayDelay = 0.3f;
        t.botDrawRandom = t.botPlayRandom = 0.0f;
        results = std::make_unique<FakeResults>(standIn.table->animations);
        logic->SetResultsPresenter(results.get());
        manager = std::make_unique<SavingManager>(folder, *logic);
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

// The same stock, discard pile, hands, melds, scores and undo list, and, when
// the first game waits for an input (not in the middle of an animation), the
// same turn and phase.
void ExpectSameGame(const RummyGameLogic& a, const RummyGameLogic& b) {
    const RummyModelGame& ma = a.activeGameModel();
    const RummyModelGame& mb = b.activeGameModel();
    ASSERT_TRUE(ma.currentRound() && mb.currentRound());
    const auto& ra = *ma.currentRound();
    const auto& rb = *mb.currentRound();
    EXPECT_EQ(ra.drawStack.allCards, rb.drawStack.allCards);
    EXPECT_EQ(ra.discardStack.allCards, rb.discardStack.allCards);
    ASSERT_EQ(ra.hands.size(), rb.hands.size());
    for (std::size_t i = 0; i < ra.hands.size(); ++i)
        EXPECT_EQ(Sorted(ra.hands[i].allCards), Sorted(rb.hands[i].allCards)) << "hand " << i;
    for (int stack = 6; stack < 26; ++stack) {
        const auto* meldA = ra.meldTable.GetMeld(stack);
        const auto* meldB = rb.meldTable.GetMeld(stack);
        ASSERT_EQ(meldA == nullptr, meldB == nullptr);
        if (meldA) {
            EXPECT_EQ(meldA->allCards, meldB->allCards) << "meld " << stack;
        }
    }
    if (ra.IsWaitingForInput()) {
        EXPECT_TRUE(rb.IsWaitingForInput());
        EXPECT_EQ(ra.GetCurrentTurnPlayerIndex(), rb.GetCurrentTurnPlayerIndex());
        EXPECT_EQ(ra.GetCurrentPhaseIndex(), rb.GetCurrentPhaseIndex());
    }
    for (int seat = 0; seat < ma.rules()->numberOfPlayers; ++seat)
        EXPECT_EQ(ma.GetPlayerScore(seat).totalScore, mb.GetPlayerScore(seat).totalScore);
    const auto& ua = a.logicState()->moveDataStack;
    const auto& ub = b.logicState()->moveDataStack;
    ASSERT_EQ(ua.size(), ub.size());
    for (std::size_t i = 0; i < ua.size(); ++i) {
        EXPECT_EQ(ua[i].fromStackIdx, ub[i].fromStackIdx);
        EXPECT_EQ(ua[i].toStackIdx, ub[i].toStackIdx);
        EXPECT_EQ(ua[i].numCards, ub[i].numCards);
        EXPECT_EQ(ua[i].type, ub[i].type);
    }
}

class SaveResume : public StorageTest::StorageEnvironment {};

TEST_F(SaveResume, ASaveAfterEachKindOfMoveResumesTheSameRoundInANewProcess) {
    for (const int players : {2, 4}) {
        SCOPED_TRACE(players);
        // Draw, table play, discard: the person's first move of each kind.
        std::vector<bool> seen(3, false);
        auto kindOf = [](const Rummy::Model::RummyModelInput& in) {
            if (in.toStackIdx == 0) return 0;
            return in.toStackIdx >= 6 ? 1 : 2;
        };
        int resumes = 0;
        auto first = std::make_unique<Session>(folder, players, players == 4 ? 2 : 1);
        first->logic->DealNewGame();
        for (int frame = 0; frame < 40000 && resumes < 3 &&
                            first->results->roundResults + first->results->gameResults == 0;
             ++frame) {
            if (first->PlayPerson()) {
                const int kind = kindOf(*first->lastPersonInput);
                if (!seen[kind]) {
                    seen[kind] = true;
                    // Saved while the move's animation is still on its way,
                    // then again once the round waits for the next input.
                    for (int settle = 0; settle < 2; ++settle) {
                        if (settle == 1) {
                            for (int f = 0; f < 10 && !first->logic->activeGameModel()
                                                           .currentRound()
                                                           ->IsWaitingForInput();
                                 ++f)
                                first->Frame();
                        }
                        ASSERT_TRUE(first->Save());
                        ReopenEnginePrefs();
                        Session second(folder, players, players == 4 ? 2 : 1);
                        ExpectSameGame(*first->logic, *second.logic);
                        if (HasFailure()) return;
                        EXPECT_TRUE(second.logic->IsGameInProgress());
                        // Play goes on two frames after the resume.
                        for (int f = 0; f < 6; ++f) second.Frame();
                        EXPECT_TRUE(
                            second.logic->activeGameModel().currentRound()->IsWaitingForInput() ||
                            second.logic->isRunningRummyScoringFlow);
                    }
                    ++resumes;
                }
            }
            first->Frame();
        }
        EXPECT_GE(resumes, 2);  // a draw and a discard at least; a meld when the bot found one
        first.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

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
    Session second(folder, 2, 1);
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

TEST_F(SaveResume, DamagedMoveListsGiveALoadingErrorAndAFreshStart) {
    {
        Session first(folder, 2, 1);
        first.logic->DealNewGame();
        for (int frame = 0; frame < 200; ++frame) {
            first.PlayPerson();
            first.Frame();
        }
        ASSERT_TRUE(first.Save());
    }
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

TEST_F(SaveResume, AMoveListThatDoesNotReplayGivesAFreshGameWithoutCountingALoss) {
    {
        Session first(folder, 2, 1);
        first.logic->DealNewGame();
        for (int frame = 0; frame < 100; ++frame) {
            first.PlayPerson();
            first.Frame();
        }
        ASSERT_TRUE(first.Save());
    }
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
