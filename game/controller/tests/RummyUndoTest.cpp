// Undo of the person's table plays of the turn: the round is rebuilt from the
// deal and the remaining records, the reversal records join the history, and
// a saved game resumed afterwards does not replay the undone play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/controller/deals/RummyDealScriptableObject.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/QuietUIManager.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/model/rummy/RummyModelPhasePlay.h"

using namespace ControllerTest;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyModelInput;

namespace {

class Undo : public ControllerFixture {
protected:
    // A game whose person holds a run of spades and plays first.
    RummyGameLogic& DealScripted(std::string hand = "AS 2S 3S 9H 9D 4C 6C 8C TC QC",
                                 Rummy::Controller::RummyIHUDManager* hud = nullptr) {
        logic = std::make_unique<RummyGameLogic>(gm, table, hud);
        logic->SetSeedSource([] { return 5; });
        logic->SetBotPoolShuffle([](auto&) {});
        logic->DoFirstUpdate();
        RummyGameLogic& game = *logic;
        auto& t = game.gameplayTimingParameters;
        t.botDrawDelay = t.botPlayDelay = 0.3f;
        t.botDrawRandom = t.botPlayRandom = 0.0f;
        RummyDealScriptableObject script;
        script.playerHand = hand;
        const auto rules = script.GenerateOverriddenRules(*game.score()->GenerateModelConfig());
        auto deal = RummyDeal::CreateLeaguesFTUEDeal(
            rules, script.GetEncodedStringForDealWithRules(rules, [](auto&) {}),
            RummyUserSettings::BotsDifficulty::Normal, game.tableDeck());
        game.OnNewRummyGameStarted(RummyGameLogic::GameMode::Relaxed, &rules);
        game.DealGame(deal, false);
        for (int f = 0; f < 20 && !Waits(game, typeid(Rummy::Model::RummyModelPhaseDraw)); ++f)
            Frames(1);
        return game;
    }
    static bool Waits(RummyGameLogic& game, std::type_index phase) {
        auto* round = game.activeGameModel().currentRound();
        return round && round->GetWaitingForInputPlayerIndex() == 0 &&
               round->IsWaitingForInputOfType(phase);
    }
    // The person draws the stock's top card.
    void DrawTheStocksTop(RummyGameLogic& game) {
        auto* round = game.activeGameModel().currentRound();
        ASSERT_TRUE(
            game.HandleReceivedInput(std::make_shared<RummyModelInput>(
                                         RummyCardList{*round->drawStack.GetTopCard()}, 4, 0, 0, 0),
                                     0));
        Frames(2);
    }
    static bool Holds(RummyGameLogic& game, const RummyCardList& cards) {
        const auto& hand = game.activeGameModel().currentRound()->hands[0].allCards;
        return std::all_of(cards.begin(), cards.end(), [&hand](const auto& c) {
            return std::find(hand.begin(), hand.end(), c) != hand.end();
        });
    }
};

// The HUD's side of an undo, in the order the seats' animations need it.
class UndoHUD : public QuietHUD {
public:
    void CancelAllCurrentAnimations(bool isUndoCancel) override {
        calls.push_back(isUndoCancel ? "cancel for undo" : "cancel");
    }
    void HideCardActionButton() override { calls.push_back("hide action button"); }
    void UpdateGoOutButtonStatus(bool refreshInputs) override {
        if (refreshInputs) calls.push_back("fresh go-out offer");
    }
    std::vector<std::string> calls;
};

class SparkleUI : public QuietUIManager {
public:
    void StopLastCardInHandVFXIfPossible() override { ++lastCardSparkleStops; }
    void StartPlayButtonGlow() override { playButtonGlowing = true; }
    void StopPlayButtonGlow() override { playButtonGlowing = false; }
    int lastCardSparkleStops = 0;
    bool playButtonGlowing = false;
};

// The HUD outlives the controller, which the fixture's tear-down destroys.
class UndoWithHUD : public Undo {
protected:
    UndoHUD hud;
};

// An undo stops the HUD's running animations and takes down the person's
// raised card with its action button before the round is rebuilt.
TEST_F(UndoWithHUD, StopsTheHUDsAnimationsAndLowersTheRaisedCardWithItsButton) {
    RummyGameLogic& game = DealScripted("AS 2S 3S 9H 9D 4C 6C 8C TC QC", &hud);
    ASSERT_TRUE(Waits(game, typeid(Rummy::Model::RummyModelPhaseDraw)));
    ASSERT_NO_FATAL_FAILURE(DrawTheStocksTop(game));
    // Without a table play there is nothing to undo, and nothing is stopped.
    hud.calls.clear();
    const int loweredBefore = table->hands[0]->lowered;
    game.PerformUndo();
    EXPECT_TRUE(hud.calls.empty());
    EXPECT_EQ(table->hands[0]->lowered, loweredBefore);
    const RummyCardList run = RummyCardList::UnitTestFromString("As 2s 3s");
    ASSERT_TRUE(game.HandleReceivedInput(std::make_shared<RummyModelInput>(run, 0, 6, 0, 0), 0));
    Frames(2);
    ASSERT_TRUE(game.IsUndoAvailable());
    hud.calls.clear();
    const int loweredAtTheUndo = table->hands[0]->lowered;
    game.PerformUndo();
    EXPECT_EQ(table->hands[0]->lowered, loweredAtTheUndo + 1);
    ASSERT_FALSE(hud.calls.empty());
    EXPECT_EQ(hud.calls.front(), "cancel for undo");
    EXPECT_NE(std::find(hud.calls.begin(), hud.calls.end(), "hide action button"), hud.calls.end());
    Frames(2);
    EXPECT_TRUE(Holds(game, run));
}

// The cards back in the hand: the last-card sparkle and the play button's
// glow stop, and once they have landed the card buttons and the go-out offer
// are worked out afresh.
TEST_F(UndoWithHUD, TheLandedCardsGetFreshButtonsAndGoOutOfferWithoutTheLastCardSparkle) {
    SparkleUI ui;
    RummyGameLogic& game = DealScripted("AS 2S 3S 9H 9D 4C 6C 8C TC QC", &hud);
    game.SetUIManager(&ui);
    ASSERT_TRUE(Waits(game, typeid(Rummy::Model::RummyModelPhaseDraw)));
    ASSERT_NO_FATAL_FAILURE(DrawTheStocksTop(game));
    const RummyCardList run = RummyCardList::UnitTestFromString("As 2s 3s");
    ASSERT_TRUE(game.HandleReceivedInput(std::make_shared<RummyModelInput>(run, 0, 6, 0, 0), 0));
    Frames(2);
    ASSERT_TRUE(game.IsUndoAvailable());
    hud.calls.clear();
    const int stops = ui.lastCardSparkleStops;
    ui.StartPlayButtonGlow();
    game.PerformUndo();
    EXPECT_GT(ui.lastCardSparkleStops, stops);
    EXPECT_FALSE(ui.playButtonGlowing);
    EXPECT_EQ(std::count(hud.calls.begin(), hud.calls.end(), "fresh go-out offer"), 0)
        << "not before the cards have landed";
    const int refreshes = table->quickActionRefreshes;
    Frames(2);
    EXPECT_FALSE(game.isUndoRunning);
    EXPECT_EQ(std::count(hud.calls.begin(), hud.calls.end(), "fresh go-out offer"), 1);
    EXPECT_GT(table->quickActionRefreshes, refreshes);
    // Once the undo is over, every hand spreads again with animation.
    for (const auto& hand : table->hands) {
        ASSERT_FALSE(hand->meldBarUpdates.empty());
        EXPECT_TRUE(hand->meldBarUpdates.back());
    }
    game.SetUIManager(nullptr);
}

TEST_F(Undo, TakesBackTheTurnsMeldAndIsNotReplayedAfterASave) {
    RummyGameLogic& game = DealScripted();
    ASSERT_TRUE(Waits(game, typeid(Rummy::Model::RummyModelPhaseDraw)));
    ASSERT_NO_FATAL_FAILURE(DrawTheStocksTop(game));
    ASSERT_TRUE(Waits(game, typeid(Rummy::Model::RummyModelPhasePlay)));
    EXPECT_FALSE(game.IsUndoAvailable());  // nothing played on the table yet
    const std::size_t standing = game.logicState()->moveDataStack.size();
    const RummyCardList run = RummyCardList::UnitTestFromString("As 2s 3s");
    ASSERT_TRUE(game.HandleReceivedInput(std::make_shared<RummyModelInput>(run, 0, 6, 0, 0), 0));
    Frames(2);
    ASSERT_FALSE(Holds(game, run));
    ASSERT_TRUE(game.IsUndoAvailable());
    EXPECT_TRUE(game.analyticsFlags.hasEverPlayedAMeld);
    auto firstMelds = [this] {
        return std::count_if(analytics->events.begin(), analytics->events.end(),
                             [](const auto& e) { return e.name == "FirstMeldPlayed"; });
    };
    EXPECT_EQ(firstMelds(), 1);

    game.PerformUndo();
    Frames(2);
    EXPECT_FALSE(game.isUndoRunning);
    EXPECT_TRUE(Holds(game, run));
    EXPECT_TRUE(game.activeGameModel().currentRound()->meldTable.IsStackEmpty(6));
    EXPECT_TRUE(Waits(game, typeid(Rummy::Model::RummyModelPhasePlay)));
    EXPECT_EQ(game.logicState()->moveDataStack.size(), standing);
    const auto& history = game.logicState()->totalMovesDataStack;
    ASSERT_GE(history.size(), 3u);
    for (std::size_t i = history.size() - 3; i < history.size(); ++i) {
        EXPECT_TRUE(history[i].isUndo);
        EXPECT_EQ(history[i].fromStackIdx, 6);
        EXPECT_EQ(history[i].toStackIdx, 0);
    }
    EXPECT_EQ(game.logicState()->undosUsed, 1);
    EXPECT_FALSE(game.IsUndoAvailable());
    // Played again, the meld is no longer the first.
    ASSERT_TRUE(game.HandleReceivedInput(std::make_shared<RummyModelInput>(run, 0, 6, 0, 0), 0));
    Frames(2);
    EXPECT_EQ(firstMelds(), 1);
    game.PerformUndo();
    Frames(2);
    EXPECT_TRUE(Holds(game, run));
    EXPECT_EQ(game.logicState()->undosUsed, 2);

    // A new controller resumes the saved game without the undone meld.
    KVT::Common::KVTDictionaryStorage store;
    game.SaveMyData(store);
    StandInTable otherTable;
    RummyGameLogic resumed(gm, otherTable.table, nullptr);
    resumed.LoadMyData(store);
    resumed.DoFirstUpdate();
    ASSERT_NE(resumed.activeGameModel().currentRound(), nullptr);
    EXPECT_TRUE(resumed.activeGameModel().currentRound()->meldTable.IsStackEmpty(6));
    EXPECT_TRUE(Holds(resumed, run));
    EXPECT_EQ(resumed.logicState()->moveDataStack.size(), standing);
    EXPECT_EQ(resumed.logicState()->totalMovesDataStack.size(), history.size());

    // After the discard there is nothing to undo.
    const auto card = game.activeGameModel().currentRound()->hands[0].allCards.back();
    ASSERT_TRUE(game.HandleReceivedInput(
        std::make_shared<RummyModelInput>(RummyCardList{card}, 0, 5, 0, 0), 0));
    EXPECT_FALSE(game.IsUndoAvailable());
}

}  // namespace

namespace {

TEST_F(Undo, TheGoOutButtonSendsThePlanUntilThePersonIsOut) {
    RummyGameLogic& game = DealScripted("AS 2S 3S 4S 4H 5H 6H 7C 8C 9C");
    ASSERT_NO_FATAL_FAILURE(DrawTheStocksTop(game));
    ASSERT_TRUE(Waits(game, typeid(Rummy::Model::RummyModelPhasePlay)));
    ASSERT_TRUE(game.goOutInputs.CanGoOut());
    EXPECT_TRUE(game.goOutInputs.willGoRummy);
    game.OnGoOutButtonPressed();
    EXPECT_TRUE(game.goingOut);
    EXPECT_FALSE(game.IsUndoAvailable());  // never during the go-out sequence
    for (int f = 0; f < 20 && !game.activeGameModel().currentRound()->IsRoundOver(); ++f) Frames(1);
    auto* round = game.activeGameModel().currentRound();
    ASSERT_TRUE(round->IsRoundOver());
    EXPECT_EQ(round->roundResult()->winnerIndex, 0);
    EXPECT_EQ(game.GetRummyCountThisGame(0), 1);
    EXPECT_FALSE(game.goingOut);
}

}  // namespace
