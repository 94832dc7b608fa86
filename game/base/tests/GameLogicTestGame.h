/*
 * Gives the tests a complete game logic whose table, hints and manager draw nothing and instead
 * count calls or keep what they were passed. The piles are four card counts: a move changes two of
 * them, and the move that fills stack 3 raises a flag that DoUpdate later turns into OnGameWon.
 * The base flow then calls back into the factories and hooks overridden here, which log steps by
 * name and bump counters for the tests to read. A saved game resumes after both its progress and
 * its deal have been loaded.
 */
#pragma once
// A small concrete game over the game logic base for its tests: 52 cards dealt
// from a seed onto stack 0 of four stacks; a move carries cards from one stack
// to another and the game is won when stack 3 holds them all. The win waits
// for a "last card" animation of one frame before the won flow runs.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/KVTDeck.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/data/tests/DataTestSupport.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTResultsView.h"
#include "game/base/services/KVTStatisticsBase.h"
#include "game/base/tests/recorders/RecordingGameManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/base/winning/KVTWinningAnimationBase.h"
#include "game/base/winning/KVTWinningAnimations.h"

namespace GameLogicTest {

using namespace KVT::Common;
using namespace KVT::Testing;

// The state shares ownership of the deal, while currDealBase lends a plain pointer that is null
// until a deal is set and must not be kept after the deal is replaced.
class TestLogicState : public KVTGameLogicState {
public:
    KVTDealBase* currDealBase() const override { return deal.get(); }
    void SetCurrDealBase(std::shared_ptr<KVTDealBase> d) override { deal = std::move(d); }
    std::shared_ptr<KVTDealBase> deal;
};

class TestGameState : public KVTGameState {
public:
    // The moves go out as one string under the key that LoadUndoStack reads, so both methods have
    // to change together.
    void SaveUndoStack(KVTIStorageWriter& w) override {
        w.SetString(MOVES_KEY, MovesList::Serialize(movesStack));
    }
    // A missing key is parsed as an empty string and the result is still true, so the return value
    // does not tell whether moves were stored.
    bool LoadUndoStack(KVTIStorageReader& r) override {
        movesStack = MovesList::Deserialize(r.GetString(MOVES_KEY, std::string()).value_or(""));
        return true;
    }
};

// The victory banner of the test game, with the header it was given.
class TestVictory : public KVTTimedSequence {
public:
    // The quick flag changes only the kind. StepName gives both kinds the same "victory:" prefix,
    // so a test tells a quick banner from a full one by its header.
    TestVictory(std::string h, bool quick, float seconds = 0.0f)
        : KVTTimedSequence(
              quick ? KVTWinningSequenceKind::QuickVictory : KVTWinningSequenceKind::Victory,
              seconds),
          header(std::move(h)) {}
    std::string header;
};

// The name a test log gives each kind of end-of-game step.
inline std::string StepName(KVTIWinningSequence* step) {
    switch (SequenceKindOf(step)) {
        case KVTWinningSequenceKind::Victory:
        case KVTWinningSequenceKind::QuickVictory:
            // The kind alone does not prove the type: a test may queue a plain KVTTimedSequence of
            // kind Victory, which has no header and is logged as "victory".
            if (auto* v = dynamic_cast<TestVictory*>(step)) return "victory:" + v->header;
            return "victory";
        case KVTWinningSequenceKind::WinningAnimation:
            return "cards";
        case KVTWinningSequenceKind::WinningAnimationEmpty:
            return "wait";
        case KVTWinningSequenceKind::ObjectiveAchieved:
            return "objective";
        case KVTWinningSequenceKind::VictoryExperience:
            return "xp";
        case KVTWinningSequenceKind::LevelUp:
            return "levelup";
        case KVTWinningSequenceKind::DailyStreak:
            return "streak";
        case KVTWinningSequenceKind::PuzzlePieceAward:
            return "puzzle";
        case KVTWinningSequenceKind::JigsawEarned:
            return "jigsaw";
        case KVTWinningSequenceKind::Crown:
            return "crown";
        case KVTWinningSequenceKind::Trophy:
            return "trophy";
        case KVTWinningSequenceKind::GoalCompleted:
            return "goal";
        case KVTWinningSequenceKind::SequenceableAction:
            return "action";
        // A kind without a name of its own still leaves an entry, so an unexpected step shows up
        // in a compared log.
        default:
            return "other";
    }
}

// The table of the test game: counts the layout work the logic asks for.
class TestPlayfield : public KVT::Playfield::KVTPlayfield {
public:
    KVT::Playfield::KVTPlayfieldPositioner* positioner() const override { return nullptr; }
    // The parameter owns the positioner, so one passed in is destroyed with the call and
    // positioner() stays null.
    void SetPositioner(std::unique_ptr<KVT::Playfield::KVTPlayfieldPositioner>) override {}
    void DoFirstUpdate() override {}
    void PositionAllCards() override { ++positioned; }
    void AddDealCardsToStacks(const KVTDealBase&) override {}
    void PrepareCardsForDeal() override { ++preparedForDeal; }
    // The answer is whatever the test has put in layoutChanges, not the result of any layout work.
    bool UpdatePlayfield() override { return layoutChanges; }
    std::vector<KVT::Common::KVTCardStack*> GetWinningAnimationFoundationCardStacks()
        const override {
        return winningAnimationPiles;
    }
    std::vector<KVT::Common::KVTCardStack*> winningAnimationPiles;
    Engine::Rect GetWinningRect() const override { return winningRect; }
    Engine::Rect winningRect;
    // The plain pointer is kept for comparing identities. Null means that no spot was ever shown,
    // or that null was passed last.
    void ChangeCardSpotBackground(const KVTCardStackBackgroundDefinition* spot) override {
        spotShown = spot;
    }
    const KVTCardStackBackgroundDefinition* spotShown = nullptr;
    void RebuildDeckVisuals(const KVTCardFaceDefinition*, const KVTCardBackDefinition*,
                            const KVTCardShadowDefinition* shadow) override {
        ++rebuilds;
        lastShadow = shadow;
    }
    int rebuilds = 0;
    const KVTCardShadowDefinition* lastShadow = nullptr;
    int positioned = 0;
    int preparedForDeal = 0;
    bool layoutChanges = true;
};

// The hint manager of the test game: no useful moves, counts auto-hint requests.
class TestHints : public KVT::Hints::KVTHintManager {
public:
    using KVTHintManager::KVTHintManager;
    void DoFirstUpdate() override {}
    void PerformSingleHint(const MoveList&, std::int32_t) override {}
    void ClearHints() override {}
    float GetAutoHintDelay() const override { return 10.0f; }
    void PerformAutoHint(const MoveList&) override {}
    Engine::Vector2 GetHintGlowScale() const override { return {1.0f, 1.0f}; }
    Engine::Rect GetCardRect(const KVTCard&) const override { return {}; }
    MoveList GetUsefulMovesList() override { return {}; }
    // Counts the request without calling the base version, so this override starts no hint of its
    // own.
    void ScheduleAutoHints() override { ++autoHintsScheduled; }
    int autoHintsScheduled = 0;
};

class TestGame : public KVTGameLogic {
public:
    // Returns a copy of the test's function. Left unset it is empty, so a caller has to check it
    // before calling it.
    std::function<std::int32_t()> GetTimeBetweenAdsOverride() const override {
        return timeBetweenAds;
    }
    std::function<std::int32_t()> timeBetweenAds;
    static constexpr const char* STACKS_KEY = "TestGame.Stacks";

    // The table component is created inside world and held by reference, so world must be declared
    // before playfield, just as glowMaterial must come before hints.
    TestGame()
        : playfield(world.CreateObject("Table").Add<TestPlayfield>()), hints(*this, glowMaterial) {
        Engine::Object& gameplay = world.CreateObject("Gameplay", playfield.GetObject());
        playfield.SetFolders(&gameplay, &gameplay);
        playfield.SetDeck(&world.CreateObject("Deck", gameplay).Add<KVTDeck>());
        cardFaceDefinitions.push_back(std::make_shared<KVTCardFaceDefinition>());
        // Start runs inside the constructor, when the members and one card face exist. Its virtual
        // calls reach the overrides of TestGame but not those of a class derived from it, so such
        // a class must not count on its own overrides here.
        Start();
    }

    // These accessors are const but hand out pointers through which the parts can be changed. That
    // works for playfield because it is a reference; the other parts have to be mutable members.
    KVT::Playfield::KVTPlayfield* playfieldBase() const override { return &playfield; }
    KVT::Hints::KVTHintManager* hintManagerBase() const override { return &hints; }
    KVTStatisticsBase* statisticsBase() const override { return &stats; }
    KVTGameLogicState* playerLogicStateBase() const override { return &player; }
    KVTGameLogicState* replayLogicStateBase() const override { return &replay; }
    KVTGameState* savedGameStateBase() const override { return &saved; }
    void UpdateGameTimeLabel(bool) override {}

    // The same seed is meant to give the same shuffle, and the fixed default date keeps a test
    // from depending on the day it runs.
    std::shared_ptr<KVTDealBase> MakeDeal(
        std::int32_t seed, KVTDealBase::Type type = KVTDealBase::Type::Random,
        KVT::System::DateTime date = KVT::System::DateTime(2024, 3, 5)) {
        auto deal = std::make_shared<KVT::Testing::PlainDeal>(type, &deck, date);
        deal->CreateRandomShuffle(seed);
        return deal;
    }
    void DealNextGame() override {
        ++nextGamesDealt;
        DealGame(MakeDeal(7), false);
    }
    void DealNewRandomGame() override { DealGame(MakeDeal(GetRandomSeedFromAdParams()), false); }
    void PrepareUIForNewDeal(const KVTDealBase&, bool) override {}
    void PreparePlayfieldForNewDeal(const KVTDealBase& deal, bool isReplay) override {
        KVTGameLogic::PreparePlayfieldForNewDeal(deal, isReplay);
        // The counts are set after the base has prepared the table, and a replay starts from the
        // same full stack 0 as a new deal.
        stacks = {52, 0, 0, 0};
    }

    bool CanMoveBeMade(const KVTMoveData& m) const override {
        // The range checks stand before the count check because that one indexes stacks. Just
        // after a deal, 52 cards from 0 to 3 pass, while one card from the empty stack 1 fails as
        // 0 >= 1 is false.
        return m.fromStackIdx >= 0 && m.fromStackIdx < 4 && m.toStackIdx >= 0 && m.toStackIdx < 4 &&
               m.numCards > 0 && stacks[m.fromStackIdx] >= m.numCards;
    }
    // The counts change without another check, so the move must already satisfy CanMoveBeMade.
    // Moving 52 cards from 0 to 3 turns {52, 0, 0, 0} into {0, 0, 0, 52}, and the waiting flag
    // goes up before the callback, which can therefore already see it.
    void PerformMoveMade(const KVTMoveData& m, const OnMoveAttempted& cb) override {
        KVTGameLogic::PerformMoveMade(m, cb);
        stacks[m.fromStackIdx] -= m.numCards;
        stacks[m.toStackIdx] += m.numCards;
        if (HasGameBeenWon()) waitingOnWinAnimation = true;
        if (cb) cb();
    }
    void PerformUndo() override {
        KVTGameLogic::PerformUndo();
        auto* s = logicStateBase();
        if (s->moveDataStack.empty()) return;
        // The move is copied because pop_back destroys the original. Its stacks are then swapped:
        // a move of 5 cards from 0 to 1 is undone by one of 5 cards from 1 to 0. With no move
        // left, the method returns before undosUsed is raised.
        KVTMoveData last = s->moveDataStack.back();
        s->moveDataStack.pop_back();
        ++s->undosUsed;
        HandleMoveMade(KVTMoveData(last.toStackIdx, last.fromStackIdx, last.numCards,
                                   gameplayTime(), last.type, true),
                       {}, true);
    }
    // The last card's animation ends on the next frame; then the won flow runs.
    void DoUpdate(KVTTimeVals tv) override {
        // The count goes up only while the flag is set. In a new game the first update after the
        // winning move makes it 1, and the second makes it 2 and enters the won flow.
        if (waitingOnWinAnimation && ++framesWaited > 1) {
            waitingOnWinAnimation = false;
            OnGameWon();
        }
        // The base update comes last, so in the frame that ends the wait it already runs with the
        // won flow entered.
        KVTGameLogic::DoUpdate(tv);
    }
    void OnGameWon() override {
        // Cleared here as well, for a won flow that is entered without going through DoUpdate.
        waitingOnWinAnimation = false;
        ++gamesWonFlows;
        KVTGameLogic::OnGameWon();
    }
    bool IsOutOfMoves() const override { return false; }
    bool HasGameBeenWon() const override { return stacks[3] == 52; }
    // One counted move scores 990, and the score falls below zero after more than 100 moves.
    std::int32_t CalculateGameScore() const override { return 1000 - 10 * player.movesMade; }
    bool IsWaitingOnAnimationForGameWon() const override { return waitingOnWinAnimation; }
    std::unique_ptr<KVTGameWonResult> GetGameWonResults(const KVTDealBase*) override {
        auto* s = logicStateBase();
        // The last three flags are constants, so the result does not depend on how earlier games
        // went. The play time is cut to a whole number by the cast.
        return std::make_unique<KVTGameWonResult>(
            s->isCurrGameReplay, CalculateGameScore(), static_cast<std::int32_t>(gameplayTime()),
            s->movesMade, s->undosUsed, s->hintsUsed, true, false, false);
    }
    std::shared_ptr<KVTIWinningSequence> CreateVictorySequence(const std::string& header,
                                                               const std::string&, bool,
                                                               const std::string&, float) override {
        // A test may run without a recording UI manager; the null check then selects the full
        // victory.
        auto* ui = RecordingUIManager::instance();
        return std::make_shared<TestVictory>(header, ui && ui->ShouldUseQuickVictoryAnimation(),
                                             victorySeconds);
    }
    // A timed stand-in step for the animation the collection chose (kept
    // in animationsGiven with its name).
    std::shared_ptr<KVTIWinningAnimation> CreateWinningAnimation(
        std::shared_ptr<KVTWinningAnimationBase> animation, const std::string& name) override {
        ++animationsCreated;
        animationsGiven.emplace_back(std::move(animation), name);
        return std::make_shared<KVTIWinningAnimation>(winningAnimationSeconds);
    }
    // The collection over the built-in list; without it no animation is chosen.
    KVTWinningAnimations& UseCollection() {
        // Replaces an earlier collection, so a reference from a previous call no longer holds.
        // Call it before dealing if the test needs an animation cached at the end of the deal.
        winningAnimations = std::make_unique<KVTWinningAnimations>();
        winningAnimations->Initialize();
        return *winningAnimations;
    }
    std::string GetGameWonMessage(bool, const KVTGameWonResult*) const override { return "won"; }
    std::string GetLeaderboardRankMessage(const KVTGameWonResult*,
                                          const KVTDealBase*) const override {
        return "rank";
    }
    void ReportNewDealOrSolution(const KVTGameLogicState&, const KVTGameWonResult*) override {
        ++newDealReports;
    }
    void UpdateLocalLeaderboardsOnGameWon(const KVTDealBase*, const KVTGameWonResult*) override {
        ++localLeaderboardUpdates;
    }
    void SendDealCollectionReport(bool won, const KVTDealBase*) override {
        dealReports.push_back(won);
    }
    void OnWinningSequenceStarted(KVTIWinningSequence* step) override {
        // Steps are logged when they start, not when they are queued, so a step dropped from the
        // queue leaves no entry.
        steps.push_back(StepName(step));
    }
    void ShowCongrats(const KVTGameWonResult* result) override {
        // Logged ahead of the base call, so "results" precedes whatever that call sets off.
        steps.push_back("results");
        KVTGameLogic::ShowCongrats(result);
    }
    void OnReplayCompleteNewDeal() override { DealNextGame(); }
    void ConfigureResultsScreen(const KVTGameWonResult*, KVTResultsView&) override {
        ++resultsConfigured;
    }
    int resultsConfigured = 0;

    void SaveGameState(KVTIStorageWriter& w) override {
        // Without a game in progress nothing is written, and whatever the store held before stays
        // there.
        if (!player.gameInProgress) return;
        w.SaveMyDataWithPrefix(player, "TestGame.State.");
        std::string text;
        // A new deal gives "52 0 0 0 ". The space after the last number matters, because the
        // loader steps past one space after each count.
        for (int n : stacks) text += std::to_string(n) + " ";
        w.SetString(STACKS_KEY, text);
        // SaveGameMoves works on the saved state, so the player's lists have to be copied there
        // first.
        saved.movesStack = player.moveDataStack;
        saved.totalMovesStack = player.totalMovesDataStack;
        saved.SaveGameMoves(w);
    }
    void LoadGameInProgress(KVTIStorageReader& r) override {
        // This key is written only for a game in progress, so its absence leaves the player and
        // the counts untouched.
        if (!r.HasKey(STACKS_KEY)) return;
        r.LoadMyDataWithPrefix(player, "TestGame.State.");
        auto text = r.GetString(STACKS_KEY, std::string()).value_or("");
        std::size_t pos = 0;
        for (int& n : stacks) {
            // stoi stops at the space. For "52 0 0 0 " the reads begin at positions 0, 3, 5 and 7.
            n = std::stoi(text.substr(pos));
            pos = text.find(' ', pos) + 1;
        }
        saved.LoadGameMoves(r);
        player.moveDataStack = saved.movesStack;
        player.totalMovesDataStack = saved.totalMovesStack;
    }
    void LoadDeal(KVTIStorageReader& r) override {
        std::string typeKey =
            std::string(CURR_DEAL_PREFIX_KEY) + std::string(KVTDealBase::TYPE_KEY);
        if (!r.HasKey(typeKey)) return;
        auto deal = std::make_shared<KVT::Testing::PlainDeal>(KVTDealBase::Type::Random, &deck);
        r.LoadMyDataWithPrefix(*deal, CURR_DEAL_PREFIX_KEY);
        SetResumedDeal(deal);
    }
    void LoadStatistics(KVTIStorageReader& r) override { stats.LoadMyData(r); }
    bool ResumeSavedGame() override {
        // Both parts must have been loaded before this call; if either is missing, the game state
        // is left as it was.
        if (!player.gameInProgress || !player.deal) return false;
        SetGameState(State::Normal);
        return true;
    }

    // Declared before the states, so the deck outlives the deals they hold when the game is
    // destroyed.
    KVT::Testing::PlainDeck deck;
    Engine::World world;
    Engine::Material glowMaterial{"Default", "Glow"};
    TestPlayfield& playfield;
    mutable TestHints hints;
    mutable KVTStatisticsBase stats;
    mutable TestLogicState player;
    mutable TestLogicState replay;
    mutable TestGameState saved;
    // Indexed by stack number. The counts are zero before the first deal and add up to 52 after
    // it, since a move takes from one stack what it adds to another.
    std::array<int, 4> stacks{0, 0, 0, 0};
    bool waitingOnWinAnimation = false;
    int framesWaited = 0;
    int gamesWonFlows = 0;
    int nextGamesDealt = 0;
    int animationsCreated = 0;
    // Shared ownership keeps the animations alive after the collection drops them, so a test can
    // still compare them.
    std::vector<std::pair<std::shared_ptr<KVTWinningAnimationBase>, std::string>> animationsGiven;
    int localLeaderboardUpdates = 0;
    std::vector<bool> dealReports;
    int newDealReports = 0;
    // Zero lets a step run out by itself; a long time keeps it running until a test skips it.
    float winningAnimationSeconds = 0.0f;
    float victorySeconds = 0.0f;
    std::vector<std::string> steps;
};

class TestGameManager : public RecordingGameManager {
public:
    using RecordingGameManager::RecordingGameManager;
    // The manager does not own the logic, and returns null until a test sets it.
    KVTGameLogic* gameLogicBase() const override { return logic; }
    KVTGameLogic* logic = nullptr;
};

}  // namespace GameLogicTest
