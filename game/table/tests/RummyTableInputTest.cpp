// The person's touches as model inputs through the controller, and the card
// moves that follow: an accepted draw flies into the hand, a refused discard
// shakes and returns, other seats' cards cannot be picked up, a move that
// changes nothing completes at once, and a scripted drag draws the stock's
// top card into the hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/backend/InputScript.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"

#include <unistd.h>
#include "engine/ui/Button.h"
#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "game/model/rummy/RummyModelInput.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/table/RummyCardActionButtonView.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyUndoPanelController.h"
#include "game/table/tests/TableTestSupport.h"
#include "game/table/tests/TouchScript.h"
#include "game/talk/hints/RummyHintManager.h"

using namespace TableTest;

namespace {

class TableInput : public PlayScreen {
protected:
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Frames(1, 1.0f / 60.0f);
    }
    void ExpectAtSlot(const KVT::Common::KVTCard& card) {
        const auto* stack = card.myStack.Get();
        ASSERT_NE(stack, nullptr);
        EXPECT_LT(
            (card.GetTransform().LocalPosition() - stack->GetPositionForCard(card)).SqrMagnitude(),
            1e-4f);
    }
};

TEST_F(TableInput, AnAcceptedDrawFliesIntoTheHandAndARefusedDiscardReturns) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* hand = table->handStack(0);
    // A discard dragged before drawing is refused: the card stays and slides back.
    auto* handCard = hand->Item(2);
    const int moves = logic->totalMovesMade();
    RunDrag(*world, camera->WorldToScreenPoint(handCard->GetTransform().Position()),
            camera->WorldToScreenPoint(table->discardStack()->GetTransform().Position()));
    RunFrames(30);
    EXPECT_EQ(handCard->myStack.Get(), hand);
    EXPECT_EQ(logic->totalMovesMade(), moves);
    ExpectAtSlot(*handCard);

    // Drawing the stock's top card is accepted; it flies into the hand.
    auto* top = table->drawStack()->GetTopCard();
    const int before = hand->Count();
    EXPECT_TRUE(input->SendMove(RummyPlayfield::DRAW_STACK_INDEX, hand->stackIndex, 0,
                                {*table->GetModelCard(*top)}));
    RunFrames(2);
    EXPECT_EQ(top->myStack.Get(), hand);
    EXPECT_EQ(hand->Count(), before + 1);
    EXPECT_TRUE(top->IsMoving());
    RunFrames(60);
    EXPECT_FALSE(top->IsMoving());
    ExpectAtSlot(*top);
    EXPECT_EQ(top->GetSideShown(), KVT::Common::KVTCard::Side::Front);
}

TEST_F(TableInput, OtherSeatsCardsAndBuriedPileCardsAreNotPickedUp) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    for (auto* card : {table->handStack(1)->GetTopCard(), table->drawStack()->GetCardFromTop(1)}) {
        KVT::Common::KVTTouchCardGroup group;
        input->AddValidCardsToCardGroup({}, group, *card);
        EXPECT_TRUE(group.cards.empty());
    }
    // Nor does a drag move one.
    auto* other = table->handStack(1)->GetTopCard();
    const int moves = logic->totalMovesMade();
    RunDrag(*world, camera->WorldToScreenPoint(other->GetTransform().Position()),
            camera->WorldToScreenPoint(table->discardStack()->GetTransform().Position()));
    EXPECT_EQ(other->myStack.Get(), table->handStack(1));
    EXPECT_EQ(logic->totalMovesMade(), moves);
}

TEST_F(TableInput, AMoveThatChangesNothingCompletesAtOnce) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    RunFrames(30);
    int done = 0;
    table->MoveAllStacks(0.3f, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(TableInput, ASwappedJokerRisesHangsAndLandsInTheHandWhileTheOtherCardsMove) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    RunFrames(30);
    auto* round = logic->activeGameModel().currentRound();
    // A card of the stock stands in for the joker: first on a meld of the table.
    const Rummy::Model::RummyCard joker = round->drawStack.allCards.back();
    round->drawStack.allCards.pop_back();
    round->meldTable.melds[0].allCards = Rummy::Model::RummyCardList{joker};
    ASSERT_TRUE(table->LoadCardsFromModel(*round) && table->UpdatePlayfield());
    table->PositionAllCards();
    KVT::Common::KVTCard* card = table->GetCardObject(joker);
    ASSERT_NE(card, nullptr);
    const auto start = card->GetTransform().LocalPosition();
    const float startScale = card->GetTransform().LocalScale().x;
    // The swap: the joker leaves the meld for the person's hand.
    round->meldTable.melds[0].allCards.clear();
    round->hands[0].AddCard(joker, false);
    int done = 0;
    table->MoveAllStacksWithJokerSwapFlight(0.1f, joker, {0.4f, 0.3f, 0.4f, 1.5f}, [&] { ++done; });
    EXPECT_EQ(card->myStack.Get(), table->handStack(0));
    EXPECT_LT((card->GetTransform().LocalPosition() - start).SqrMagnitude(), 1e-6f);
    Frames(10, 0.05f);  // 0.5 s: at the top, over the middle of the table, larger
    EXPECT_NEAR(card->GetTransform().LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(card->GetTransform().LocalPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(card->GetTransform().LocalScale().x, startScale * 1.5f, 1e-3f);
    Frames(8, 0.05f);  // 0.9 s: landing; the other cards have long arrived
    EXPECT_EQ(done, 0);
    Frames(8, 0.05f);  // 1.3 s
    EXPECT_EQ(done, 1);
    ExpectAtSlot(*card);
    EXPECT_NEAR(card->GetTransform().LocalScale().x, card->GetNormalScaleValue(), 1e-4f);
}

TEST_F(TableInput, AScriptedDragDrawsTheStockCardIntoTheHand) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* top = table->drawStack()->GetTopCard();
    const auto from = camera->WorldToScreenPoint(top->GetTransform().Position());
    const auto to = camera->WorldToScreenPoint(table->handStack(0)->GetTransform().Position());
    std::string script = "0.05 touch begin 0 " + std::to_string(int(from.x)) + " " +
                         std::to_string(int(from.y)) + "\n";
    for (int i = 1; i <= 10; ++i) {
        const float f = static_cast<float>(i) / 10.0f;
        script += std::to_string(0.05 + 0.02 * i) + " touch move 0 " +
                  std::to_string(int(from.x + (to.x - from.x) * f)) + " " +
                  std::to_string(int(from.y + (to.y - from.y) * f)) + "\n";
    }
    script +=
        "0.30 touch end 0 " + std::to_string(int(to.x)) + " " + std::to_string(int(to.y)) + "\n";
    RunScript(*world, script, 60);
    EXPECT_EQ(top->myStack.Get(), table->handStack(0));
    // The drawn card's own flight and the hand's spreading end shortly after.
    for (int i = 0; i < 40 && top->IsMoving(); ++i) Frames(1);
    EXPECT_FALSE(top->IsMoving());
    ExpectAtSlot(*top);
}

// A finger put down beside a card takes it while it lands inside the card's
// touch box, which is 1.17 times the drawn card (0.585 card widths from the
// centre), and misses it beyond.
TEST_F(TableInput, AFingerBesideACardTakesItUpToTheEdgeOfItsTouchBox) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    RunFrames(30);
    // The stock's top card: the person may take it now, and it has open table
    // on both sides and above.
    KVT::Common::KVTCard* card = table->drawStack()->GetTopCard();
    ASSERT_NE(card, nullptr);
    const auto& verts = card->cardComponents.mesh()->Vertices();
    const float width = std::fabs(verts[2].x - verts[0].x);
    const float height = std::fabs(verts[1].y - verts[0].y);
    struct Case {
        float right, up;  // from the centre, in card widths and heights
        bool taken;
    };
    const Case cases[] = {{0.0f, 0.0f, true},  {0.53f, 0.0f, true},  {-0.57f, 0.0f, true},
                          {0.0f, 0.57f, true}, {0.61f, 0.0f, false}, {-0.62f, 0.0f, false},
                          {0.0f, 0.62f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "right " << c.right << " up " << c.up);
        const Engine::Vector3 at = card->GetTransform().LocalToWorld().MultiplyPoint3x4(
            {c.right * width, c.up * height, 0.0f});
        const Engine::Vector3 screen = camera->WorldToScreenPoint(at);
        const std::string point =
            std::to_string(std::lround(screen.x)) + " " + std::to_string(std::lround(screen.y));
        RunScript(*world, "0.05 touch begin 0 " + point + "\n", 10);
        EXPECT_EQ(input->IsTouchingCard(*card), c.taken);
        // Let go without a move: the card stays where it is for the next case.
        input->CancelTouchingCardGroup();
        RunScript(*world, "0.05 touch end 0 " + point + "\n", 10);
        ASSERT_EQ(card->myStack.Get(), table->drawStack());
    }
}

TEST(TableFlick, OnlyShortQuickVerticalStrokesAreFlicks) {
    using Rummy::Table::RummyInputManager;
    struct Case {
        float dy, dx;
        double seconds;
        bool flick;
    };
    // A card 100 high: 2 card heights a second at most 90 units.
    for (const Case& c : {Case{50, 0, 0.2, true}, Case{50, 0, 0.3, false}, Case{90, 0, 0.1, true},
                          Case{95, 0, 0.1, false}, Case{-60, 0, 0.1, true},
                          Case{0, 80, 0.05, false}, Case{50, 0, 0.0, false}}) {
        EXPECT_EQ(RummyInputManager::IsTouchAFlick({c.dx, c.dy}, {0, 0}, c.seconds, 100.0f),
                  c.flick)
            << c.dy << " in " << c.seconds;
    }
}

TEST_F(TableInput, AScriptedFlickDrawsTheStockCardIntoTheHand) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* top = table->drawStack()->GetTopCard();
    const auto from = camera->WorldToScreenPoint(top->GetTransform().Position());
    // Upward, away from the hand: only the flick can send it there (world
    // units are pixels).
    const float rise = positioner().cardRect.height * 0.5f;
    std::string script = "0.05 touch begin 0 " + std::to_string(int(from.x)) + " " +
                         std::to_string(int(from.y)) + "\n";
    for (int i = 1; i <= 4; ++i)
        script += std::to_string(0.05 + 0.02 * i) + " touch move 0 " + std::to_string(int(from.x)) +
                  " " + std::to_string(int(from.y + rise * i / 4.0f)) + "\n";
    script += "0.14 touch end 0 " + std::to_string(int(from.x)) + " " +
              std::to_string(int(from.y + rise)) + "\n";
    RunScript(*world, script, 60);
    EXPECT_EQ(top->myStack.Get(), table->handStack(0));
    ExpectAtSlot(*top);
}

TEST_F(TableInput, ADragInAManuallySortedHandRearrangesTheHandAndItsModelOrder) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* round = logic->activeGameModel().currentRound();
    auto& model = round->hands[0];
    Rummy::Model::RummyModelStackHandSortingOverride manual;
    manual.orderedHand = model.allCards;
    model.sortingOverride(manual);
    auto* hand = table->handStack(0);
    hand->UpdateHandOrder(true, true);
    table->PositionAllHandCards(true, 0);
    ASSERT_TRUE(hand->IsInManualSortMode());
    const auto modelOrder = *model.TryGetOrderedHand();
    const int moves = logic->totalMovesMade();
    auto* first = hand->Item(0);
    const auto from = camera->WorldToScreenPoint(TouchPointOf(*first));
    // Past card 3, half-way to card 4: where the card counts as at index 3.
    const auto to = camera->WorldToScreenPoint(
        (hand->Item(3)->GetTransform().Position() + hand->Item(4)->GetTransform().Position()) *
        0.5f);
    RunDrag(*world, from, to);
    EXPECT_EQ(input->debugDropOverlay(), nullptr) << "the drop overlay is off unless switched on";
    EXPECT_EQ(hand->GetCardIndex(*first), 3);
    EXPECT_EQ(first->myStack.Get(), hand);
    for (int i = 0; i < hand->Count(); ++i) ExpectAtSlot(*hand->Item(i));
    // The model's manual order follows the hand; no move is recorded.
    EXPECT_NE(*model.TryGetOrderedHand(), modelOrder);
    EXPECT_EQ(*model.TryGetOrderedHand(), hand->GetAllRummyCards());
    EXPECT_EQ(logic->totalMovesMade(), moves);
    // The arrangement survives the view following the model again.
    hand->UpdateHandOrder(true, true);
    EXPECT_EQ(hand->GetCardIndex(*first), 3);
    ASSERT_EQ(hand->viewOrder().size(), static_cast<std::size_t>(hand->Count()));
    // Dropped off the hand and refused, it goes back to its old place.
    auto* second = hand->Item(1);
    const auto from2 = camera->WorldToScreenPoint(TouchPointOf(*second));
    RunDrag(*world, from2, {from2.x, from2.y + 300, 0});
    EXPECT_EQ(hand->GetCardIndex(*second), 1);
    for (int i = 0; i < hand->Count(); ++i) ExpectAtSlot(*hand->Item(i));
}

// Switched on, the drop overlay marks every reorder target of a card held
// over a manually arranged hand (the closest yellow, the others blue) and the
// card's own x in red, drawn over the cards; the drop takes it away.
TEST_F(TableInput, TheDebugDropOverlayMarksTheReorderTargetsWhileACardIsHeldOverTheHand) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto& model = logic->activeGameModel().currentRound()->hands[0];
    Rummy::Model::RummyModelStackHandSortingOverride manual;
    manual.orderedHand = model.allCards;
    model.sortingOverride(manual);
    auto* hand = table->handStack(0);
    hand->UpdateHandOrder(true, true);
    table->PositionAllHandCards(true, 0);
    ASSERT_TRUE(hand->IsInManualSortMode());
    auto* first = hand->Item(0);
    const auto from = camera->WorldToScreenPoint(TouchPointOf(*first));
    const auto to = camera->WorldToScreenPoint(
        (hand->Item(3)->GetTransform().Position() + hand->Item(4)->GetTransform().Position()) *
        0.5f);
    input->showDebugDropOverlay = true;
    RunDrag(*world, from, to, 20, {}, false);
    const Engine::LineRenderer* overlay = input->debugDropOverlay();
    ASSERT_NE(overlay, nullptr);
    const auto& lines = overlay->Lines();
    // One line per place in the hand, then the card's.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(hand->Count() + 1));
    const Engine::Color yellow(1, 0.92f, 0.016f, 1), blue(0, 0, 1, 1), red(1, 0, 0, 1);
    int yellows = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i].from.x, lines[i].to.x) << "vertical";
        EXPECT_GT(lines[i].to.y, lines[i].from.y);
        if (lines[i].colour == yellow)
            ++yellows;
        else
            EXPECT_EQ(lines[i].colour, blue);
    }
    EXPECT_EQ(yellows, 1);
    EXPECT_EQ(lines.back().colour, red);
    EXPECT_NEAR(lines.back().from.x, first->GetTransform().Position().x, 1e-3f);
    EXPECT_EQ(overlay->GetObject().Layer(), first->GetObject().Layer());
    EXPECT_EQ(overlay->SortingOrder(), Rummy::Table::RummyInputManager::kDebugDropOverlayOrder);
    RunDrag(*world, to, to, 20, {}, true);
    EXPECT_TRUE(overlay->Lines().empty());
}

TEST_F(TableInput, TheCardTakenFromTheDiscardPileDroppedBackOnItReturnsToTheHand) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* hand = table->handStack(0);
    auto* discard = table->discardStack();
    KVT::Common::KVTCard* taken = discard->GetTopCard();
    ASSERT_TRUE(input->SendMove(RummyPlayfield::DISCARD_STACK_INDEX, hand->stackIndex, 0,
                                {*table->GetModelCard(*taken)}));
    RunFrames(60);
    ASSERT_EQ(taken->myStack.Get(), hand);
    ASSERT_TRUE(input->IsWaitingForPlayPhaseInputAndControlledByAppUser());
    const int count = hand->Count();
    const int moves = logic->totalMovesMade();
    RunDrag(*world, camera->WorldToScreenPoint(TouchPointOf(*taken)),
            camera->WorldToScreenPoint(discard->GetTransform().Position()));
    EXPECT_EQ(taken->myStack.Get(), hand);
    EXPECT_EQ(hand->Count(), count);
    EXPECT_EQ(logic->totalMovesMade(), moves) << "the refused discard never reached the model";
    ExpectAtSlot(*taken);
}

TEST_F(TableInput, ADragOntoAMeldLaysTheCardOffUnderTheHud) {
    Build(1280, 720, false, true);
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    // The person draws the stock's top card.
    auto* top = table->drawStack()->GetTopCard();
    ASSERT_TRUE(input->SendMove(RummyPlayfield::DRAW_STACK_INDEX, table->handStack(0)->stackIndex,
                                0, {*table->GetModelCard(*top)}));
    RunFrames(60);
    // A set of three on the table whose fourth card the person holds.
    auto* round = logic->activeGameModel().currentRound();
    auto& stock = round->drawStack.allCards;
    std::optional<Rummy::Model::RummyCard> layoff;
    Rummy::Model::RummyCardList set;
    for (const auto& held : round->hands[0].allCards) {
        if (held.IsJoker()) continue;
        set.clear();
        for (const auto& c : stock)
            if (!c.IsJoker() && c.Rank() == held.Rank() && c.Suit() != held.Suit() &&
                std::none_of(set.begin(), set.end(),
                             [&](const auto& s) { return s.Suit() == c.Suit(); }))
                set.push_back(c);
        if (set.size() >= 3) {
            set.resize(3);
            layoff = held;
            break;
        }
    }
    ASSERT_TRUE(layoff) << "the seed gives no set to lay off on";
    for (const auto& c : set) stock.erase(std::find(stock.begin(), stock.end(), c));
    round->meldTable.melds[0].allCards = set;
    ASSERT_TRUE(table->LoadCardsFromModel(*round));
    table->UpdatePlayfield();
    table->PositionAllCards();
    auto* card = table->GetCardObject(*layoff);
    auto* meld = table->meldStack(0);
    const auto from = camera->WorldToScreenPoint(TouchPointOf(*card));
    const auto to = camera->WorldToScreenPoint(meld->GetTopCard()->GetTransform().Position());
    const auto file = std::filesystem::temp_directory_path() /
                      ("rummy-meld-drag-" + std::to_string(::getpid()) + ".png");
    RunDrag(*world, from, to, 60, file);
    EXPECT_EQ(card->myStack.Get(), meld);
    EXPECT_EQ(meld->Count(), 4);
    std::string error;
    auto picture = Engine::Texture::LoadFile(file, &error);
    ASSERT_TRUE(picture) << error;
    if (const char* keep = std::getenv("RUMMY_TABLE_SHOTS"))
        std::filesystem::copy_file(file, std::filesystem::path(keep) / "table-meld-drag.png",
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(file);
    // The laid-off card shows where the meld holds it; the seats stay shown.
    auto pixel = [&](Engine::Vector3 worldPoint) {
        const auto p = camera->WorldToScreenPoint(worldPoint);
        return picture->GetPixel(static_cast<int>(p.x),
                                 picture->Height() - 1 - static_cast<int>(p.y));
    };
    const auto slot = card->GetTransform().Position();
    const Engine::Color32 seen = pixel(slot);
    EXPECT_FALSE(std::abs(seen.r - 26) <= 8 && std::abs(seen.g - 128) <= 8 &&
                 std::abs(seen.b - 51) <= 8)
        << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
    EXPECT_TRUE(hud->container(0)->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(hud->container(1)->GetObject().IsActiveInHierarchy());
    // The set of four the lay-off completed closes up after it has landed.
    RunFrames(60);
    ExpectAtSlot(*card);
    EXPECT_TRUE(meld->allowCollapsing);
}

// A card under a hand meld's bar dropped on an empty meld place plays the
// whole meld there; the meld's button goes with the drag's state, so that it
// does not follow the meld's cards across the table while they fly.
TEST_F(TableInput, AMeldPlayedByDroppingOneOfItsCardsTakesItsButtonAway) {
    Build(1280, 720, false, true);
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* hand = table->handStack(0);
    auto* top = table->drawStack()->GetTopCard();
    ASSERT_TRUE(input->SendMove(RummyPlayfield::DRAW_STACK_INDEX, hand->stackIndex, 0,
                                {*table->GetModelCard(*top)}));
    for (int i = 0; i < 200 && !input->IsWaitingForPlayPhaseInputAndControlledByAppUser(); ++i)
        RunFrames(1);
    RunFrames(30);
    // A set of three from the stock into the person's hand, shown as its meld.
    auto* round = logic->activeGameModel().currentRound();
    const Rummy::Model::RummyCardList set = GiveASetFromTheStock(*round, 0);
    ASSERT_GE(set.size(), 3u) << "the stock holds no set";
    ASSERT_TRUE(table->LoadCardsFromModel(*round));
    table->UpdatePlayfield();
    table->PositionAllCards();
    input->RefreshQuickActionButtons();
    RunFrames(5);
    auto buttonsOf = [&](const Rummy::Model::RummyCardList& cards) {
        int n = 0;
        for (const auto& b : hud->activeQuickButtons())
            if (b.Get() && b.Get()->referenceCards == cards) ++n;
        return n;
    };
    ASSERT_EQ(buttonsOf(set), 1) << "the meld's Meld button";
    auto* card = table->GetCardObject(set[1]);
    auto* place = table->meldStack(0);
    ASSERT_TRUE(place->IsEmpty());
    RunDrag(*world, camera->WorldToScreenPoint(card->GetTransform().Position()),
            camera->WorldToScreenPoint(place->GetTransform().Position()), 32);
    // Just after the release the meld flies to its place, its button gone.
    EXPECT_EQ(card->myStack.Get(), place);
    EXPECT_EQ(place->Count(), 3);
    EXPECT_EQ(buttonsOf(set), 0) << "the played meld's button";
    EXPECT_FALSE(input->draggingCardList()) << "the drag is over";
    RunFrames(60);
    ExpectAtSlot(*card);
}

// Puts the person's hand in manual sort mode in the order it holds.
void SortByHand(Rummy::Controller::RummyGameLogic& logic, RummyPlayfield& table) {
    auto& model = logic.activeGameModel().currentRound()->hands[0];
    Rummy::Model::RummyModelStackHandSortingOverride manual;
    manual.orderedHand = model.allCards;
    model.sortingOverride(manual);
    table.handStack(0)->UpdateHandOrder(true, true);
    table.PositionAllHandCards(true, 0);
}

TEST_F(TableInput, AStockCardDroppedIntoAManuallySortedHandLandsWhereItWasDropped) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    SortByHand(*logic, *table);
    auto* hand = table->handStack(0);
    ASSERT_TRUE(hand->IsInManualSortMode());
    auto* top = table->drawStack()->GetTopCard();
    // Dropped on card 3's place: the card takes index 3, the cards from there
    // on move one to the right.
    KVT::Common::KVTCard* third = hand->Item(3);
    RunDrag(*world, camera->WorldToScreenPoint(top->GetTransform().Position()),
            camera->WorldToScreenPoint(third->GetTransform().Position()), 90);
    ASSERT_EQ(top->myStack.Get(), hand);
    EXPECT_EQ(hand->GetCardIndex(*top), 3);
    EXPECT_EQ(hand->GetCardIndex(*third), 4);
    EXPECT_TRUE(input->IsWaitingForPlayPhaseInputAndControlledByAppUser());
}

TEST_F(TableInput, AForcedTouchEndSendsADraggedPileCardBackAndForgetsTheTouch) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* top = table->drawStack()->GetTopCard();
    const auto from = camera->WorldToScreenPoint(top->GetTransform().Position());
    // Picked up and held half-way to the hand, never let go.
    const auto to = camera->WorldToScreenPoint(table->handStack(0)->GetTransform().Position());
    std::string script = "0.05 touch begin 0 " + std::to_string(int(from.x)) + " " +
                         std::to_string(int(from.y)) + "\n";
    for (int i = 1; i <= 5; ++i)
        script += std::to_string(0.05 + 0.03 * i) + " touch move 0 " +
                  std::to_string(int(from.x + (to.x - from.x) * i / 10.0f)) + " " +
                  std::to_string(int(from.y + (to.y - from.y) * i / 10.0f)) + "\n";
    std::string error;
    auto parsed = Engine::InputScript::Parse(script, "hold", &error);
    ASSERT_TRUE(parsed) << error;
    Engine::BackendConfig config;
    config.width = world->GetScreen().Width();
    config.height = world->GetScreen().Height();
    config.dpi = 160;
    {
        Engine::Host host(Engine::CreateHeadlessBackend(
                              config, std::make_unique<Engine::InputScript>(std::move(*parsed))),
                          *world);
        host.Run(20, &error);
        ASSERT_EQ(error, "");
        ASSERT_TRUE(input->IsDraggingCardGroup());
        input->ForceTouchEnded();
        EXPECT_FALSE(input->IsTouchingCardGroup());
        EXPECT_FALSE(input->draggingCardList().has_value());
        host.Run(30, &error);
    }
    EXPECT_EQ(top->myStack.Get(), table->drawStack());
    ExpectAtSlot(*top);
    EXPECT_TRUE(input->IsPlayerInDrawPhase()) << "nothing was drawn";
}

TEST(TableReorder, TheClosestTargetMovesOneStepAtATimeTowardsTheCard) {
    using Rummy::Table::RummyInputManager;
    const std::vector<float> xs{0, 10, 20, 30};
    EXPECT_EQ(RummyInputManager::ClosestReorderTarget(xs, 26, -1), 3);
    EXPECT_EQ(RummyInputManager::ClosestReorderTarget(xs, 26, 0), 1);
    EXPECT_EQ(RummyInputManager::ClosestReorderTarget(xs, 4, 0), 0);
    EXPECT_EQ(RummyInputManager::ClosestReorderTarget(xs, -50, 0), 0);
    EXPECT_EQ(RummyInputManager::ClosestReorderTarget({}, 5, -1), -1);
}

}  // namespace

namespace {

using namespace TableTest;

TEST_F(PlayScreen, ACardDraggedOutOfAHandMeldLeavesTheModelsMeldsAlone) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* round = logic->activeGameModel().currentRound();
    auto& model = round->hands[0];
    Rummy::Model::RummyModelStackHandSortingOverride manual;
    manual.orderedHand = model.allCards;
    model.sortingOverride(manual);
    auto* hand = table->handStack(0);
    const auto& cards = model.allCards;
    using Rummy::Model::RummyCard;
    // Meld 0 stays a set without the dragged card; meld 1 falls apart.
    const RummyCard x = cards[0], y = cards[1], z = cards[2];
    const int r = x.Rank() == 5 ? 6 : 5;
    const auto melds = std::vector<Rummy::Model::RummyCardList>{
        {x, RummyCard(r, 1, 1), RummyCard(r, 2, 1), RummyCard(r, 3, 1)}, {y, z, cards[3]}};
    model.SetArrangement(melds, model.deadwood());
    auto* xCard = table->GetCardObject(x);
    EXPECT_EQ(hand->GetMeldIndexForCard(*xCard), 0);
    hand->TakeCardOutOfMeldForDrag(*xCard);
    EXPECT_EQ(hand->GetMeldIndexForCard(*xCard), -1);
    EXPECT_EQ(hand->GetMeldIndexForCard(*table->GetCardObject(y)), 1);
    hand->TakeCardOutOfMeldForDrag(*table->GetCardObject(y));
    for (const auto& c : {y, z, cards[3]})
        EXPECT_EQ(hand->GetMeldIndexForCard(*table->GetCardObject(c)), -1) << c.ToString();
    EXPECT_EQ(*model.melds(), melds);
    // The hand's next change shows the model's melds again.
    hand->UpdateHandOrder(false, false);
    EXPECT_EQ(hand->GetMeldIndexForCard(*xCard), 0);
}

// The new-meld gesture's rule: a card under one of the hand's meld bars,
// dropped on an empty meld place, means that whole meld played there; a card
// of no meld, a place already holding a meld, or a pile means nothing.
TEST_F(PlayScreen, AHandMeldsCardDroppedOnAnEmptyMeldPlacePlaysTheWholeMeld) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* round = logic->activeGameModel().currentRound();
    auto& model = round->hands[0];
    const auto& cards = model.allCards;
    const Rummy::Model::RummyCardList meld{cards[0], cards[1], cards[2]};
    model.SetArrangement(std::vector<Rummy::Model::RummyCardList>{meld}, model.deadwood());
    auto* hand = table->handStack(0);
    hand->UpdateHandOrder(false, false);
    auto* inMeld = table->GetCardObject(cards[1]);
    auto* loose = table->GetCardObject(cards[5]);
    ASSERT_FALSE(MoveASetFromTheStockToTheFirstMeld(*round).empty());
    ASSERT_TRUE(table->LoadCardsFromModel(*round));
    auto* empty = table->meldStack(1);
    ASSERT_TRUE(empty->IsEmpty());

    const auto input = this->input->MakeMeldInput(*inMeld, empty);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->Cards(), meld);
    EXPECT_EQ(input->fromStackIdx, hand->stackIndex);
    EXPECT_EQ(input->toStackIdx, empty->stackIndex);
    struct Case {
        const char* what;
        const KVT::Common::KVTCard* card;
        const KVT::Common::KVTCardStack* target;
    };
    for (const Case& c : {Case{"a card of no meld", loose, empty},
                          Case{"a meld place already taken", inMeld, table->meldStack(0)},
                          Case{"the discard pile", inMeld, table->discardStack()},
                          Case{"no place", inMeld, nullptr}})
        EXPECT_FALSE(this->input->MakeMeldInput(*c.card, c.target)) << c.what;
}

}  // namespace

namespace {

TEST_F(TableInput, ATableMeldGivesUpNoCardToATouchOrADrag) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* round = logic->activeGameModel().currentRound();
    ASSERT_FALSE(MoveASetFromTheStockToTheFirstMeld(*round).empty());
    ASSERT_TRUE(table->LoadCardsFromModel(*round));
    table->UpdatePlayfield();
    table->PositionAllCards();
    auto* meld = table->meldStack(0);
    ASSERT_EQ(meld->Count(), 3);
    auto* card = meld->GetTopCard();
    // A touch picks nothing up, and no group may be dropped onto the meld.
    KVT::Common::KVTTouchCardGroup group;
    input->AddValidCardsToCardGroup({}, group, *card);
    EXPECT_TRUE(group.cards.empty());
    KVT::Common::KVTTouchCardGroup handCard;
    handCard.cards.push_back(table->handStack(0)->GetTopCard());
    EXPECT_FALSE(meld->CanAdd(handCard));
    EXPECT_FALSE(meld->CanRemove(*card));
    // Dragged towards the hand, the meld's card stays where it rests.
    const auto from = camera->WorldToScreenPoint(card->GetTransform().Position());
    const auto to =
        camera->WorldToScreenPoint(table->handStack(0)->GetTopCard()->GetTransform().Position());
    RunDrag(*world, from, to);
    EXPECT_EQ(card->myStack.Get(), meld);
    EXPECT_EQ(meld->Count(), 3);
    EXPECT_EQ(round->meldTable.melds[0].allCards.size(), 3u);
    ExpectAtSlot(*card);
}

}  // namespace

namespace {

// A tap at a place on the screen, as the headless host replays it.
std::string TapAt(Engine::Vector3 screen) {
    const std::string at = std::to_string(int(screen.x)) + " " + std::to_string(int(screen.y));
    return "0.05 touch begin 0 " + at + "\n0.10 touch end 0 " + at + "\n";
}

// The person's drawn hand in the play phase, the error sound recorded and
// the situation hints shown; a deadwood card that fits no meld and may be
// discarded (its tap discards it at once).
class RefusedTableMoves : public TableInput {
protected:
    KVT::Common::KVTCard* DrawnHandsPlainDiscard() {
        Deal(2, 1, 11);
        if (!UntilThePersonDraws()) return nullptr;
        // (The draw goes straight in: the host's script clock starts with
        // the world's, so the move under test is the first script.)
        const auto next = logic->activeGameModel().currentRound()->GetNextDrawCard();
        if (!next || !input->SendMove(RummyPlayfield::DRAW_STACK_INDEX,
                                      table->handStack(0)->stackIndex, 0, {*next}))
            return nullptr;
        for (int i = 0; i < 200 && !input->IsWaitingForPlayPhaseInputAndControlledByAppUser(); ++i)
            RunFrames(1);
        RunFrames(30);
        hints = std::make_unique<Rummy::Talk::RummyHintManager>(
            *logic, Engine::Material(), Engine::Material(), Engine::Material(), library, nullptr);
        hints->DoFirstUpdate();
        logic->hintManager = hints.get();
        logic->SetHintReactions(hints.get());
        auto* round = logic->activeGameModel().currentRound();
        for (const auto& c : *table->handStack(0)->handModel()->deadwood()) {
            int stack = -1, position = 0;
            if (input->GetRecommendedQuickCardActionMove(*round, {c}, stack, position) ==
                    Rummy::Table::RummyInputManager::CardActions::Discard &&
                input->IsValidDiscard(c) &&
                round->meldTable.GetAllPossibleStackIdxLocation({c}).empty())
                return table->GetCardObject(c);
        }
        return nullptr;
    }
    void TearDown() override {
        if (logic) {
            logic->hintManager = nullptr;
            logic->SetHintReactions(nullptr);
        }
        TableInput::TearDown();
    }
    KVT::Testing::RecordingAudioManager audio;
    Rummy::Talk::RummyHintLibrary library = Rummy::Talk::RummyHintLibrary::LoadOrDefault(
        (RUMMY_CONTROLLER_SOURCE_DIR / "assets/hints/hint_library.json").string());
    std::unique_ptr<Rummy::Talk::RummyHintManager> hints;
};

TEST_F(RefusedTableMoves, AMoveTheControllerRefusesShakesItsCardWithTheErrorSoundAndAHint) {
    KVT::Common::KVTCard* card = DrawnHandsPlainDiscard();
    ASSERT_NE(card, nullptr);
    auto* hand = table->handStack(0);
    // The model no longer holds the card: the table offers the discard, the
    // controller refuses it.
    auto* round = logic->activeGameModel().currentRound();
    const auto model = table->GetModelCard(*card);
    ASSERT_TRUE(model);
    round->hands[0].RemoveCard(*model, true);
    const int moves = logic->totalMovesMade();
    const float restX = card->GetTransform().LocalPosition().x;
    audio.played.clear();
    RunScript(*world, TapAt(camera->WorldToScreenPoint(TouchPointOf(*card))), 9);
    EXPECT_EQ(logic->totalMovesMade(), moves);
    EXPECT_EQ(card->myStack.Get(), hand);
    EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "errorSound"), 1);
    EXPECT_GT(std::abs(card->GetTransform().LocalPosition().x - restX), 1e-3f) << "it shakes";
    EXPECT_FALSE(hints->bannerText().empty()) << "a hint says what the phase wants";
    RunFrames(40);
    EXPECT_NEAR(card->GetTransform().LocalPosition().x, restX, 1e-3f) << "and settles";
    round->hands[0].AddCard(*model, true);
}

TEST_F(RefusedTableMoves, DropsAreNotConfirmed) {
    KVT::Common::KVTCard* card = DrawnHandsPlainDiscard();
    ASSERT_NE(card, nullptr);
    // Both confirmations on: a tap would raise the card under its button,
    // a drop on the discard pile discards it.
    gm.settings.confirmLayoffsAndSwaps = true;
    input->confirmDiscards = [] { return true; };
    auto* hand = table->handStack(0);
    const int count = hand->Count();
    RunDrag(*world, camera->WorldToScreenPoint(TouchPointOf(*card)),
            camera->WorldToScreenPoint(table->discardStack()->GetTransform().Position()));
    input->confirmDiscards = nullptr;
    // Discarded (the opponent, moving without delay, may have taken it up
    // since): the person's turn is over.
    EXPECT_NE(card->myStack.Get(), hand);
    EXPECT_EQ(hand->Count(), count - 1);
    EXPECT_TRUE(hand->raisedSelectedCards().empty());
}

// With lay-offs confirmed, a tap on the outermost deadwood card of the
// person's fan that the table's set takes raises it under its Lay Off
// button (a tap away from the hand's middle once lost the selection at the
// release); the button's lay-off brings the seat's undo button, and the
// undo takes both away again.
TEST_F(RefusedTableMoves, AConfirmedLayOffRisesUnderItsButtonAndTheUndoButtonFollowsIt) {
    Build(1280, 720, false, true);
    ASSERT_NE(DrawnHandsPlainDiscard(), nullptr);
    gm.settings.confirmLayoffsAndSwaps = true;
    auto* hand = table->handStack(0);
    auto* round = logic->activeGameModel().currentRound();
    // The deadwood card farthest from the fan's middle whose rank's three
    // other suits lie outside the person's hand; those three, taken from
    // the stock and the opponent's hand, as a set on the table.
    const float middle = hand->GetTransform().Position().x;
    auto others = [&](const Rummy::Model::RummyCard& held) {
        Rummy::Model::RummyCardList set;
        for (auto* pile : {&round->drawStack.allCards, &round->hands[1].allCards})
            for (const auto& c : *pile)
                if (!c.IsJoker() && c.Rank() == held.Rank() && c.Suit() != held.Suit() &&
                    std::none_of(set.begin(), set.end(),
                                 [&](const auto& x) { return x.Suit() == c.Suit(); }))
                    set.push_back(c);
        return set;
    };
    KVT::Common::KVTCard* card = nullptr;
    for (const auto& c : *hand->handModel()->deadwood()) {
        KVT::Common::KVTCard* object = table->GetCardObject(c);
        if (object && !c.IsJoker() && others(c).size() == 3 &&
            (card == nullptr || std::abs(object->GetTransform().Position().x - middle) >
                                    std::abs(card->GetTransform().Position().x - middle)))
            card = object;
    }
    ASSERT_NE(card, nullptr);
    ASSERT_GT(std::abs(card->GetTransform().Position().x - middle), table->CardSize().x);
    const Rummy::Model::RummyCardList set = others(*table->GetModelCard(*card));
    for (const auto& c : set) {
        auto& stock = round->drawStack.allCards;
        if (const auto at = std::find(stock.begin(), stock.end(), c); at != stock.end())
            stock.erase(at);
        else
            round->hands[1].RemoveCard(c, true);
    }
    round->meldTable.melds[0].allCards = set;
    ASSERT_TRUE(table->LoadCardsFromModel(*round) && table->UpdatePlayfield());
    table->PositionAllCards();
    input->RefreshQuickActionButtons();
    RunFrames(5);
    const float restY = card->GetTransform().LocalPosition().y;

    RunScript(*world, TapAt(camera->WorldToScreenPoint(TouchPointOf(*card))), 20);
    RunFrames(20);
    EXPECT_EQ(hand->raisedSelectedCards(), std::vector<KVT::Common::KVTCard*>{card});
    EXPECT_GT(card->GetTransform().LocalPosition().y, restY + 1e-3f) << "raised";
    Rummy::Table::RummyCardActionButtonView* layOff = nullptr;
    for (const auto& b : hud->activeQuickButtons())
        if (b.Get() &&
            b.Get()->referenceAction == Rummy::Table::RummyInputManager::CardActions::Layoff)
            layOff = b.Get();
    ASSERT_NE(layOff, nullptr) << "its Lay Off button";
    auto* undo = hud->undoPanel.Get();
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->GetObject().IsActiveSelf()) << "nothing to undo yet";

    ASSERT_NE(layOff->button.Get(), nullptr);
    layOff->button.Get()->onClick.Invoke();
    RunFrames(60);
    EXPECT_EQ(card->myStack.Get(), table->meldStack(0));
    EXPECT_TRUE(undo->GetObject().IsActiveSelf()) << "the lay-off can be taken back";
    logic->PerformUndo();
    // The card flies back from the meld; it does not jump.
    RunFrames(2);
    EXPECT_TRUE(card->IsMoving()) << "the undone lay-off flies back";
    RunFrames(80);
    // (The round is rebuilt from its records, which never held the planted set.)
    EXPECT_EQ(card->myStack.Get(), hand) << "the card is back in the hand";
    EXPECT_FALSE(undo->GetObject().IsActiveSelf()) << "nothing left to undo";
}

}  // namespace
