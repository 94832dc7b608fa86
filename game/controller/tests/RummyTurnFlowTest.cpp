// The turn flow's table side: what an accepted or refused input does to the
// person's raised card and the card buttons, the undo button during a
// discard's flight, the completed plays of a hand that goes out, and when the
// cards may be touched.
#include <gtest/gtest.h>

#include "game/base/KVTCard.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/QuietUIManager.h"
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

class TrayUI : public QuietUIManager {
public:
    bool IsToolbarCrossPromoTrayOpen() const override { return trayOpen; }
    bool trayOpen = false;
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

}  // namespace
