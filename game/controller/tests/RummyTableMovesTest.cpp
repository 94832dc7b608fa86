// The controller's single-card table services: a card moved between stacks
// without animation, one card's flight whose completion waits for the
// flight and runs only while the round is in play, and the walk over the
// table's stacks.
#include <gtest/gtest.h>

#include <vector>

#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/controller/tests/ControllerTestSupport.h"

using namespace ControllerTest;
using KVT::Common::KVTCard;
using KVT::Common::KVTCardStack;

namespace {

class TableMoves : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        Engine::World& world = standIn->world;
        from = &world.CreateObject("From").Add<KVTCardStack>();
        to = &world.CreateObject("To").Add<KVTCardStack>();
        card = &world.CreateObject("Card").Add<KVTCard>();
        other = &world.CreateObject("Other").Add<KVTCard>();
        from->AddAlways(card, false);
    }
    KVTCardStack* from = nullptr;
    KVTCardStack* to = nullptr;
    KVTCard* card = nullptr;
    KVTCard* other = nullptr;
};

TEST_F(TableMoves, ACardLeavesOnlyAStackThatHoldsItAndAlwaysReachesTheTarget) {
    RummyGameLogic& game = MakeLogic(2);
    game.AddCardMoveToStack(card, from, to);
    EXPECT_TRUE(from->IsEmpty());
    ASSERT_EQ(to->Count(), 1);
    EXPECT_EQ(to->Item(0), card);
    // A card the from-stack does not hold still arrives; the from-stack keeps its cards.
    from->AddAlways(other, false);
    KVTCard* stray = &standIn->world.CreateObject("Stray").Add<KVTCard>();
    game.AddCardMoveToStack(stray, from, to);
    EXPECT_EQ(from->Count(), 1);
    EXPECT_EQ(to->Count(), 2);
    game.AddCardMoveToStack(nullptr, from, to);  // nothing to move
    EXPECT_EQ(to->Count(), 2);
}

TEST_F(TableMoves, AFlightsCompletionRunsOnceAfterItLandsWhileTheRoundIsInPlay) {
    RummyGameLogic& game = MakeLogic(2);
    game.DealNewGame();
    Frames(4);
    ASSERT_TRUE(game.logicState()->roundInProgress);
    int completions = 0;
    const int movesBefore = table->cardMoves;
    game.HandleCardMove(
        card, from, to, [&] { ++completions; }, 0.2f, -1);
    EXPECT_EQ(to->Item(0), card);
    EXPECT_EQ(table->cardMoves, movesBefore + 1);
    EXPECT_EQ(completions, 0) << "not before the card has landed";
    Frames(1);
    EXPECT_EQ(completions, 1);
    Frames(3);
    EXPECT_EQ(completions, 1);

    // A completion that throws is reported, and the game goes on.
    game.HandleCardMove(
        card, to, from, [] { throw std::runtime_error("fault"); }, 0.2f, -1);
    EXPECT_NO_THROW(Frames(1));
    EXPECT_EQ(from->Item(0), card);
}

TEST_F(TableMoves, AFlightThatOutlivesItsRoundDoesNotContinueTheTurn) {
    RummyGameLogic& game = MakeLogic(2);
    game.DealNewGame();
    Frames(4);
    int completions = 0;
    game.HandleCardMove(
        card, from, to, [&] { ++completions; }, 0.2f, -1);
    game.CleanupGameToEmptyState();
    Frames(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(TableMoves, EveryStackOfTheTableIsVisitedOnce) {
    RummyGameLogic& game = MakeLogic(2);
    int visits = 0;
    game.ForEachRummyStack([&](KVTCardStack&) { ++visits; });
    EXPECT_EQ(visits, 0) << "a table without stacks";
    table->SetAllStacks({Engine::Handle<KVTCardStack>(from), Engine::Handle<KVTCardStack>(to)});
    std::vector<KVTCardStack*> seen;
    game.ForEachRummyStack([&](KVTCardStack& s) { seen.push_back(&s); });
    EXPECT_EQ(seen, (std::vector<KVTCardStack*>{from, to}));
    game.ForEachRummyStack({});  // no action: nothing happens
}

// The HUD's draw counter and go-out button as a refused card reaches them.
class ShakeHUD : public QuietHUD {
public:
    void UpdateGoOutButtonStatus(bool refreshInputs) override {
        if (refreshInputs) ++freshGoOutPlans;
    }
    void ShakeDrawCounter(int count, float distance, float duration) override {
        shakes.push_back({count, distance, duration});
    }
    struct Shake {
        int count;
        float distance, duration;
    };
    std::vector<Shake> shakes;
    int freshGoOutPlans = 0;
};

TEST_F(TableMoves, ARefusedCardEndsTheGoOutAndAStockCardShakesTheDrawCounter) {
    ShakeHUD hud;
    logic = std::make_unique<RummyGameLogic>(gm, table, &hud);
    RummyGameLogic& game = *logic;
    game.goingOut = true;
    from->type = KVTCardStack::StackType::HAND;
    game.ShakeCard(*card, false);
    EXPECT_FALSE(game.goingOut);
    EXPECT_EQ(hud.freshGoOutPlans, 1);
    EXPECT_TRUE(hud.shakes.empty()) << "a hand card leaves the counter alone";

    to->type = KVTCardStack::StackType::STOCK;
    game.AddCardMoveToStack(card, from, to);
    card->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    game.ShakeCard(*card, false);
    ASSERT_EQ(hud.shakes.size(), 1u);
    EXPECT_EQ(hud.shakes[0].count, RummyGameLogic::DRAWCOUNTER_NUMBER_OF_TIMES_TO_SHAKE);
    EXPECT_FLOAT_EQ(hud.shakes[0].duration, RummyGameLogic::DRAWCOUNTER_SHAKE_DURATION);
    // The distance follows the card's size: the phone's or the tablet's.
    EXPECT_TRUE(hud.shakes[0].distance == 2.0f * RummyGameLogic::DRAWCOUNTER_SHAKE_DISTANCE_PHONE ||
                hud.shakes[0].distance == 2.0f * RummyGameLogic::DRAWCOUNTER_SHAKE_DISTANCE_TABLET);
    logic.reset();
}

}  // namespace
