// The turn flow's table side: what an accepted or refused input does to the
// person's raised card and the card buttons, the undo button during a
// discard's flight, the completed plays of a hand that goes out, and when the
// cards may be touched.
#include <gtest/gtest.h>

#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/QuietUIManager.h"
#include "game/model/rummy/RummyModelActionMoveDraw.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/model/rummy/RummyModelPhasePlay.h"

using namespace ControllerTest;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyModelInput;

namespace {

class ButtonsHUD : public QuietHUD {
public:
    void HideCardActionButton() override { ++cardButtonHides; }
    void SetUndoButtonVisible(bool visible) override { undoVisible = visible; }
    int cardButtonHides = 0;
    bool undoVisible = false;
};

class MenuEmotes : public ControllerTest::QuietEmotes {
public:
    bool IsEmoteMenuShowing() const override { return menuShowing; }
    void RecordCompletedPlay(int seat) override { completedPlays.push_back(seat); }
    bool menuShowing = false;
    std::vector<int> completedPlays;
};

// The calls of a turn's start on the toolbar and the hints, in order, each
// with the seat whose turn it was.
struct TurnStartCalls {
    std::vector<std::string> calls;
    std::vector<int> toolbarSeats;
    const RummyGameLogic* game = nullptr;
};

class TrayUI : public QuietUIManager {
public:
    bool IsToolbarCrossPromoTrayOpen() const override { return trayOpen; }
    void ShowToolbarForCurrentGameAndAppUserHasControl() override {
        if (record == nullptr) return;
        record->calls.push_back("toolbar");
        const auto* round = record->game->activeGameModel().currentRound();
        record->toolbarSeats.push_back(round ? round->GetCurrentTurnPlayerIndex() : -1);
    }
    bool trayOpen = false;
    TurnStartCalls* record = nullptr;
};

struct TurnStartHints : Rummy::Controller::RummyHintReactions {
    explicit TurnStartHints(TurnStartCalls& r) : record(r) {}
    void OnRoundDealt() override {}
    void ClearAllHints() override {}
    void ClearHints(bool autoHints, bool tutorialHints) override {
        record.calls.push_back(std::string("clear") + (autoHints ? " auto" : "") +
                               (tutorialHints ? " tutorial" : ""));
    }
    bool IsSettingsSituationHintShowing() const override { return false; }
    bool TryShowFTUEHintForAppUserTurn(int seat, int phase) override {
        record.calls.push_back("tutorial " + std::to_string(seat) + " " + std::to_string(phase));
        return false;
    }
    bool TryShowPotentialMeldHighlighting() override {
        record.calls.push_back("meld glow");
        return false;
    }
    void OnDrawApplied(int, const Rummy::Model::RummyCard&, bool) override {}
    void OnOpponentTablePlayShown(int, bool) override {}
    void OnGoOutPossible(const Rummy::Model::RummyModelGoOutPrediction&) override {}
    bool TryShowWrongPhaseHint(bool) override { return false; }
    TurnStartCalls& record;
};

class TurnFlow : public ControllerFixture {
protected:
    // A two-seat game at the person's first draw.
    RummyGameLogic& DealToThePersonsDraw() {
        logic = std::make_unique<RummyGameLogic>(gm, table, &hud);
        RummyGameLogic& game = *logic;
        game.SetSeedSource([] { return 21; });
        game.SetBotPoolShuffle([](auto&) {});
        game.DoFirstUpdate();
        game.SetReactionServices(nullptr, &emotes);
        game.SetUIManager(&ui);
        game.DealNewGame();
        Frames(8);
        auto* round = game.activeGameModel().currentRound();
        EXPECT_EQ(round->GetWaitingForInputPlayerIndex(), 0);
        EXPECT_TRUE(round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDraw)));
        return game;
    }
    void TearDown() override {
        logic.reset();
        ControllerFixture::TearDown();
    }
    FakeHand& PersonsHand() { return *table->hands[0]; }
    ButtonsHUD hud;
    MenuEmotes emotes;
    TrayUI ui;
};

// Every accepted input, the opponents' too, lowers the person's raised card
// and takes the card buttons away; a refused card of the person's is lowered
// and the quick-action buttons are offered again.
TEST_F(TurnFlow, AcceptedAndRefusedInputsLowerThePersonsRaisedCardAndItsButtons) {
    RummyGameLogic& game = DealToThePersonsDraw();
    auto* round = game.activeGameModel().currentRound();

    const int lowered = PersonsHand().lowered, hides = hud.cardButtonHides;
    const int refreshes = table->quickActionRefreshes;
    // A card the person may not play shakes.
    auto& refused = standIn->world.CreateObject("Refused").Add<KVT::Common::KVTCard>();
    game.ShakeCard(refused, false);
    EXPECT_EQ(PersonsHand().lowered, lowered + 1) << "the refused card is lowered";
    EXPECT_EQ(table->quickActionRefreshes, refreshes + 1);
    EXPECT_EQ(round->GetWaitingForInputPlayerIndex(), 0);

    PlayPerson(game);  // the draw
    EXPECT_EQ(PersonsHand().lowered, lowered + 2);
    EXPECT_EQ(hud.cardButtonHides, hides + 1);
    // The person's discard, then the opponent's accepted inputs.
    for (int f = 0; f < 50 && round->GetCurrentTurnPlayerIndex() == 0; ++f) {
        PlayPerson(game);
        Frames(1);
    }
    const int afterPerson = PersonsHand().lowered;
    for (int f = 0; f < 400 && round->GetCurrentTurnPlayerIndex() != 0; ++f) Frames(1);
    EXPECT_GT(PersonsHand().lowered, afterPerson) << "an opponent's move lowers it too";
}

// The discarded card's flight shows no undo button: the next action shows
// it again when an undo is possible.
TEST_F(TurnFlow, TheUndoButtonGoesWhileTheDiscardFlies) {
    RummyGameLogic& game = DealToThePersonsDraw();
    auto* round = game.activeGameModel().currentRound();
    PlayPerson(game);  // the draw
    for (int f = 0;
         f < 50 && !round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhasePlay)); ++f)
        Frames(1);
    ASSERT_EQ(round->GetWaitingForInputPlayerIndex(), 0);
    const Rummy::Model::RummyCard card = round->hands[0].allCards.front();
    hud.undoVisible = true;
    ASSERT_TRUE(game.HandleReceivedInput(
        std::make_shared<RummyModelInput>(RummyCardList{card}, 0,
                                          Rummy::Model::RummyModelConsts::STACK_TYPE_DISCARD, 0, 0),
        0));
    EXPECT_FALSE(hud.undoVisible) << "the card is still in flight";
}

// A hand that goes out, by Go Rummy or not, counts as its seat's completed
// play (its last meld or lay-off, which empties the hand, does not).
TEST_F(TurnFlow, GoingOutRecordsTheSeatsCompletedPlay) {
    RummyGameLogic& game = DealToThePersonsDraw();
    int calls = 0;
    game.HandleGoOut(1, [&calls] { ++calls; });
    game.HandleGoRummy(0, [&calls] { ++calls; });
    EXPECT_EQ(emotes.completedPlays, (std::vector<int>{1, 0}));
    EXPECT_EQ(calls, 2);
}

// The cards are not to be touched under the open emote menu or the
// toolbar's open cross-promotion tray.
TEST_F(TurnFlow, TheEmoteMenuAndTheCrossPromotionTrayKeepTheCardsUntouchable) {
    RummyGameLogic& game = DealToThePersonsDraw();
    ASSERT_TRUE(game.CanCardsBeTouchedRightNow());
    emotes.menuShowing = true;
    EXPECT_FALSE(game.CanCardsBeTouchedRightNow());
    emotes.menuShowing = false;
    ui.trayOpen = true;
    EXPECT_FALSE(game.CanCardsBeTouchedRightNow());
    ui.trayOpen = false;
    EXPECT_TRUE(game.CanCardsBeTouchedRightNow());
}

// Each wait of the person first clears the idle hints and gives the person
// the toolbar, then starts the turn: every hint goes at the draw, the turn's
// tutorial hint, the glow on cards that would meld. A bot's wait touches
// neither the toolbar nor the hints.
TEST_F(TurnFlow, ThePersonsWaitGivesTheToolbarBeforeTheTurnsHints) {
    RummyGameLogic& game = DealToThePersonsDraw();
    TurnStartCalls record;
    record.game = &game;
    TurnStartHints hints(record);
    ui.record = &record;
    game.SetHintReactions(&hints);
    game.GetHumanPlayer()->isTakingTurn = false;
    game.HandlePlayerWaitingForInput(0);
    const int draw = Rummy::Model::RummyModelRound::kDrawPhaseIndex;
    EXPECT_EQ(record.calls,
              (std::vector<std::string>{"clear auto", "toolbar", "clear auto tutorial",
                                        "tutorial 0 " + std::to_string(draw), "meld glow"}));
    // A wait during a turn already running gives the toolbar again, and no
    // second turn start.
    record.calls.clear();
    game.HandlePlayerWaitingForInput(0);
    EXPECT_EQ(record.calls, (std::vector<std::string>{"clear auto", "toolbar"}));
    // The rest of the round: the toolbar only ever at the person's turns.
    record.toolbarSeats.clear();
    auto* round = game.activeGameModel().currentRound();
    bool botPlayed = false;
    for (int f = 0; f < 600 && !round->IsRoundOver(); ++f) {
        botPlayed = botPlayed || round->GetCurrentTurnPlayerIndex() == 1;
        PlayPerson(game);
        Frames(1);
    }
    ASSERT_TRUE(botPlayed);
    ASSERT_FALSE(record.toolbarSeats.empty());
    for (int seat : record.toolbarSeats) EXPECT_EQ(seat, 0);
    game.SetHintReactions(nullptr);
    ui.record = nullptr;
}

// The person's hand order is kept for the input the round takes or refuses;
// an input for another seat, or none, leaves the kept order be.
TEST_F(TurnFlow, OnlyAnInputForTheWaitingSeatKeepsThePersonsHandOrder) {
    RummyGameLogic& game = DealToThePersonsDraw();
    auto* round = game.activeGameModel().currentRound();
    auto& hand = round->hands[0];
    if (hand.TryGetOrderedHand() == nullptr) hand.SetSortingOverrideEnabled(true, true);
    ASSERT_NE(hand.TryGetOrderedHand(), nullptr);
    const RummyCardList before = *hand.TryGetOrderedHand();
    const Rummy::Model::RummyCard top = *round->drawStack.GetTopCard();
    game.orderedHandLastTurn.reset();
    EXPECT_FALSE(game.HandleReceivedInput(
        std::make_shared<RummyModelInput>(RummyCardList{top},
                                          Rummy::Model::RummyModelConsts::STACK_TYPE_DRAW, 1, 0, 0),
        1));
    EXPECT_FALSE(game.HandleReceivedInput(nullptr, 0));
    EXPECT_FALSE(game.orderedHandLastTurn.has_value()) << "ignored inputs";
    PlayPerson(game);  // the draw
    ASSERT_TRUE(game.orderedHandLastTurn.has_value());
    EXPECT_EQ(*game.orderedHandLastTurn, before);
}

// A deck-search draw: the chosen card goes to the top of the table's stock,
// face down and unturned, and flies from there; a card the stock does not
// hold is reported and flies from where it is.
TEST_F(TurnFlow, ADeckSearchDrawFliesFromTheTopOfTheStock) {
    using KVT::Common::KVTCard;
    using KVT::Common::KVTCardStack;
    RummyGameLogic& game = DealToThePersonsDraw();
    auto* round = game.activeGameModel().currentRound();
    Engine::World& world = standIn->world;
    std::vector<Engine::Handle<KVTCardStack>> stacks;
    for (int i = 0; i <= Rummy::Model::RummyModelConsts::STACK_TYPE_DRAW; ++i)
        stacks.emplace_back(&world.CreateObject("Pile").Add<KVTCardStack>());
    KVTCardStack& stock = *stacks.back().Get();
    stock.type = KVTCardStack::StackType::STOCK;
    table->SetAllStacks(stacks);
    // Three stock cards; the chosen one at the bottom, shown face up and turned.
    std::vector<std::pair<Rummy::Model::RummyCard, KVTCard*>> shown;
    for (int i = 0; i < 3; ++i) {
        KVTCard& card = world.CreateObject("Card").Add<KVTCard>();
        stock.AddAlways(&card, false);
        shown.emplace_back(round->drawStack.allCards[static_cast<std::size_t>(i)], &card);
    }
    table->cardObjects = [&shown](const Rummy::Model::RummyCard& c) -> KVTCard* {
        for (const auto& [model, card] : shown)
            if (model == c) return card;
        return nullptr;
    };
    KVTCard& chosen = *shown[0].second;
    chosen.FlipToSide(KVTCard::Side::Front, false);
    chosen.SetNormalRotationZ(90.0f);
    chosen.ResetRotation();
    auto draw = std::make_shared<Rummy::Model::RummyModelActionMoveDraw>();
    draw->player = 1;
    draw->fromStack = &round->drawStack;
    draw->card = shown[0].first;
    draw->isFromDeckSearchRequest = true;
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    game.HandleDraw(draw, [] {});
    ASSERT_EQ(table->singleCardMoves.size(), 1u);
    EXPECT_EQ(table->singleCardMoves[0].card, &chosen);
    EXPECT_EQ(table->singleCardMoves[0].fromIndex, 2) << "from the stock's top";
    EXPECT_EQ(chosen.GetSideShown(), KVTCard::Side::Back);
    EXPECT_EQ(chosen.GetNormalRotationZ(), 0.0f);
    EXPECT_EQ(stacks[1].Get()->GetCardIndex(chosen), 0) << "in the opponent's hand";
    EXPECT_EQ(stock.Count(), 2);
    EXPECT_TRUE(log.errors.empty());
    // The card is no longer in the stock: reported, and no single flight.
    game.HandleDraw(draw, [] {});
    EXPECT_EQ(log.errors, (std::vector<std::string>{"deck insert failed, skipping..."}));
    EXPECT_EQ(table->singleCardMoves.size(), 1u);
    table->cardObjects = nullptr;
}

// A view stack's model cards come in the stack's order; a card object the
// table knows no model card of is left out.
TEST_F(TurnFlow, AStacksModelCardsComeInTheStacksOrder) {
    using KVT::Common::KVTCard;
    RummyGameLogic& game = DealToThePersonsDraw();
    auto* round = game.activeGameModel().currentRound();
    Engine::World& world = standIn->world;
    KVT::Common::KVTCardStack& stack = world.CreateObject("Pile").Add<KVT::Common::KVTCardStack>();
    std::vector<std::pair<KVTCard*, Rummy::Model::RummyCard>> known;
    KVTCard* unknown = nullptr;
    for (int i = 0; i < 4; ++i) {
        KVTCard& card = world.CreateObject("Card").Add<KVTCard>();
        stack.AddAlways(&card, false);
        // The model cards in reverse, so that stack order is not model order.
        if (i == 2)
            unknown = &card;
        else
            known.emplace_back(&card, round->drawStack.allCards[static_cast<std::size_t>(5 - i)]);
    }
    table->modelCards = [&known](const KVTCard& c) -> std::optional<Rummy::Model::RummyCard> {
        for (const auto& [card, model] : known)
            if (card == &c) return model;
        return std::nullopt;
    };
    ASSERT_NE(unknown, nullptr);
    const Rummy::Model::RummyCardList cards = game.GenerateRummyCardListFromStack(stack);
    ASSERT_EQ(cards.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(cards[i], known[i].second) << i;
    table->modelCards = nullptr;
}

}  // namespace
