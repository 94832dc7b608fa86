// The person's hand stack: raised cards leave the fan's curve, a drawn card
// (with its hand meld) rises until it has landed, a manually arranged hand
// takes a drawn card at its pending place, a re-spread reports once per card
// that moved and keeps the completion of a flight into the hand, and the
// break-meld warning names its card.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "game/controller/RummyGameLogicState.h"
#include "game/controller/services/RummyIUIManager.h"
#include "game/controller/table/RummyMeldChangeAnimations.h"
#include "game/controller/tests/QuietUIManager.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/table/RummyAnimationStacksMove.h"
#include "game/table/RummyCardRaisedReasoning.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyInputManager.h"
#include "game/table/tests/TableTestSupport.h"

using namespace TableTest;
using Rummy::Model::RummyCard;
using Reason = Rummy::Table::RummyCardRaisedReasoning;

namespace {

// Right- or left-handed hands while it lives.
struct RightHanded {
    // The lambda keeps its own copy of the flag, so it doesn't depend on the constructor's
    // argument after the call.
    explicit RightHanded(bool on) {
        Rummy::Table::RummyHandCardStack::rightHandModeSource = [on] { return on; };
    }
    // Clears the shared source instead of putting back an earlier one, so two of these must not be
    // nested: the end of the inner one would also end the outer one's setting.
    ~RightHanded() { Rummy::Table::RummyHandCardStack::rightHandModeSource = nullptr; }
};

// Tests here change the hand through its model, through the stack or through a move sent by the
// input manager, then step frames until the cards have caught up.
class HandStack : public PlayScreen {
protected:
    // Steps one sixtieth of a second at a time, so that tweens and queued moves advance as in
    // play: 60 frames are one second, 90 are a second and a half.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Frames(1, 1.0f / 60.0f);
    }
    // Turns the person's hand to manual sorting without moving a card: the override takes the
    // model's cards in the order they already have, and the stack then rereads its order. The
    // second argument holds visual updates back, so a meld change handler hears nothing of this
    // step.
    void MakeManual() {
        auto& model = logic->activeGameModel().currentRound()->hands[0];
        Rummy::Model::RummyModelStackHandSortingOverride manual;
        manual.orderedHand = model.allCards;
        model.sortingOverride(manual);
        table->handStack(0)->UpdateHandOrder(true, true);
    }
    // Draws as a player's move through the input manager, so the card's flight and landing run as
    // in play. Returns false without sending a move when the round has no next card to draw.
    bool DrawFromStock() {
        const auto* round = logic->activeGameModel().currentRound();
        const auto next = round->GetNextDrawCard();
        return next && input->SendMove(RummyPlayfield::DRAW_STACK_INDEX, 0, 0, {*next});
    }
};

TEST_F(HandStack, ARaisedCardLeavesTheCurveAtTheRaisedHeightAndStandsUpright) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* hand = table->handStack(0);
    ASSERT_GE(hand->Count(), 3);
    // The raised height is measured from the stack's own height, not from the card's place on the
    // curve.
    const float stackY = hand->GetTransform().LocalPosition().y;
    // Along the curve: the ends lean away from each other.
    const auto first = hand->GetBezierParametersForCardIndex(0);
    const auto last = hand->GetBezierParametersForCardIndex(hand->Count() - 1);
    EXPECT_LT(first.t, last.t);
    // The leans are only checked when this value is positive; otherwise the order of the two ends
    // along the curve is all that is asked.
    if (first.h > 0.0f) {
        EXPECT_GT(hand->GetZRotationForCardIndex(0), 0.0f);
        EXPECT_LT(hand->GetZRotationForCardIndex(hand->Count() - 1), 0.0f);
    }
    auto* card = hand->Item(0);
    hand->SetCardRaised(*card, true, Reason::RAISE_HINT_CARD_REASON_KEY);
    // The slot's position answers with the raised place at once, while the card itself only gets
    // there over the following frames. That is why the slot is checked here and the card after a
    // second of frames.
    EXPECT_NEAR(hand->GetPositionForCardIndex(0).y, stackY + hand->GetRaisedCardYOffset(), 1e-4f);
    EXPECT_FLOAT_EQ(hand->GetZRotationForCardIndex(0), 0.0f);
    // The raise slides the card up to its new slot.
    RunFrames(60);
    EXPECT_NEAR(card->GetTransform().LocalPosition().y, hand->GetPositionForCardIndex(0).y, 1e-3f);
    // The card was raised under the hint reason and is lowered under the override reason, which
    // must clear the raise whatever reason set it.
    hand->SetCardRaised(*card, false, Reason::OVERRIDE_REASON_KEY);
    EXPECT_FALSE(hand->ShouldCardBeRaised(*card));
    RunFrames(60);
    EXPECT_NEAR(card->GetTransform().LocalPosition().y, hand->GetPositionForCardIndex(0).y, 1e-3f);
}

TEST_F(HandStack, AHandWiderThanItsPlaceWithSpreadsThatCannotGiveIsSqueezedEvenly) {
    // Every spread limit of every layout at one value: the spreads cannot
    // give, so only the even squeeze keeps the hand inside its place.
    std::string error;
    // The set is loaded afresh and changed in memory only. All four layouts are changed, so the
    // result doesn't depend on which one the screen size picks.
    auto set = Rummy::Table::RummyPlayfieldParameterSet::LoadFolder(AssetsFolder(), &error);
    ASSERT_TRUE(set) << error;
    const KVT::Playfield::KVTAspectRatioLerpedValue fixed({{1.0f, 0.5f}});
    for (auto* p :
         {&set->phonePortrait, &set->phoneLandscape, &set->tabletPortrait, &set->tabletLandscape})
        for (auto* v :
             {&p->humanHandMinMeldCardSpread, &p->humanHandMaxMeldCardSpread,
              &p->humanHandMinDeadwoodCardSpread, &p->humanHandMaxDeadwoodCardSpread,
              &p->humanHandOverfullMinMeldCardSpread, &p->humanHandOverfullMaxMeldCardSpread,
              &p->humanHandOverfullMinDeadwoodCardSpread,
              &p->humanHandOverfullMaxDeadwoodCardSpread})
            *v = fixed;
    // The set is moved into the table here, so the pointers used in the loop above must not be
    // used after this line.
    table->SetParameters(std::move(*set), false);
    table->DoFirstUpdate();
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* hand = table->handStack(0);
    ASSERT_GE(hand->Count(), 10);
    const auto* positioner = table->RummyPositioner();
    ASSERT_NE(positioner, nullptr);
    const float W = positioner->cardRect.width;
    const float Wm = positioner->playfieldParameters().meldsCardScale * W;
    // Melded cards are drawn at the melds' scale, so the width of an end card depends on whether
    // it lies in a meld.
    const auto width = [&](int i) { return hand->IsCardInMelds(*hand->Item(i)) ? Wm : W; };
    // A place far too narrow for the hand at its fixed spread.
    hand->maxRegionSize = 4.0f * W;
    const int last = hand->Count() - 1;
    // Slot positions are card centres, so half of each end card's width is added to get the hand's
    // true edges.
    const float left = hand->GetPositionForCardIndex(0).x - width(0) / 2.0f;
    const float right = hand->GetPositionForCardIndex(last).x + width(last) / 2.0f;
    // The hand fills at most its place (a manually arranged hand a share of it).
    EXPECT_LE(right - left, hand->maxRegionSize + 1e-3f);
    // The place is four card widths, so the hand must span between two and four of them. The lower
    // bound catches a squeeze that piles the cards on top of each other.
    EXPECT_GT(right - left, 0.5f * hand->maxRegionSize);
}

TEST_F(HandStack, TheDrawRaiseLiftsTheWholeHandMeldOrTheCardAlone) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* hand = table->handStack(0);
    auto& model = logic->activeGameModel().currentRound()->hands[0];
    const auto& cards = model.allCards;
    // The first three cards are declared a meld whatever they are. The raise goes by the model's
    // arrangement, so the test doesn't depend on what was dealt.
    const Rummy::Model::RummyCardList meld{cards[0], cards[1], cards[2]};
    Rummy::Model::RummyCardList deadwood(cards.begin() + 3, cards.end());
    model.SetArrangement(std::vector<Rummy::Model::RummyCardList>{meld}, deadwood);
    // The middle card of the meld is named, and its two neighbours must rise with it.
    hand->PrepareHandToDrawCard(*table->GetCardObject(cards[1]));
    for (const RummyCard& c : meld) EXPECT_TRUE(hand->ShouldCardBeRaised(*table->GetCardObject(c)));
    EXPECT_FALSE(hand->ShouldCardBeRaised(*table->GetCardObject(cards[3])));
    // Landing must lower the whole meld, not just the card that was named in the preparation.
    hand->OnCardHasFinishedAnimatingDraw();
    for (const RummyCard& c : cards)
        EXPECT_FALSE(hand->ShouldCardBeRaised(*table->GetCardObject(c)));
    // This card lies in the deadwood, so there is no group to lift and its neighbour stays down.
    hand->PrepareHandToDrawCard(*table->GetCardObject(cards[3]));
    EXPECT_TRUE(hand->ShouldCardBeRaised(*table->GetCardObject(cards[3])));
    EXPECT_FALSE(hand->ShouldCardBeRaised(*table->GetCardObject(cards[4])));
}

TEST_F(HandStack, ADrawnCardRisesWhileItFliesAndSettlesAtItsSlotAfterLanding) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* hand = table->handStack(0);
    // Taken before the draw, because afterwards the pile's top is a different card.
    auto* top = table->drawStack()->GetTopCard();
    ASSERT_TRUE(DrawFromStock());
    RunFrames(1);
    // The hand owns the card from the start of the flight, not from the landing, so its slot
    // exists while the card is still on its way.
    ASSERT_EQ(top->myStack.Get(), hand);
    EXPECT_TRUE(hand->ShouldCardBeRaised(*top));
    RunFrames(90);
    EXPECT_FALSE(hand->ShouldCardBeRaised(*top));
    EXPECT_FALSE(top->IsMoving());
    // The distance is squared, so this allows the card to be 0.01 units from its slot.
    EXPECT_LT((top->GetTransform().LocalPosition() - hand->GetPositionForCard(*top)).SqrMagnitude(),
              1e-4f);
}

// Counts the hand's requests for the last-card sparkle.
class SparkleCountingUI : public ControllerTest::QuietUIManager {
public:
    // Counts requests, not sparkles: the hand asks at each card removed or added, even with many
    // cards left, and leaves the decision to the UI manager.
    int lastCardRequests = 0;
    void PlayLastCardInHandVFXIfNeeded() override { ++lastCardRequests; }
};

TEST_F(HandStack, ACardComingOrGoingAsksForTheLastCardSparkle) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    SparkleCountingUI ui;
    // The counting manager lives only as long as this test, so the table's own one is kept here
    // and put back at the end.
    Rummy::Controller::RummyIUIManager* before = logic->uiManager();
    logic->SetUIManager(&ui);
    auto* hand = table->handStack(0);
    KVT::Common::KVTCard* card = hand->Item(0);
    ASSERT_TRUE(hand->RemoveAlways(card, false));
    EXPECT_EQ(ui.lastCardRequests, 1);
    ASSERT_TRUE(hand->AddAlways(card, false));
    EXPECT_EQ(ui.lastCardRequests, 2);
    logic->SetUIManager(before);
}

TEST_F(HandStack, OnlyACommittedReorderThatMovesACardMarksTheRoundAsRearranged) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    MakeManual();
    auto* hand = table->handStack(0);
    auto* state = logic->logicState();
    ASSERT_NE(state, nullptr);
    // Cleared after the hand has been made manual, so that only the reorders below can set it.
    state->hasMovedAroundCardsPostSortThisRound = false;
    KVT::Common::KVTCard& card = *hand->Item(1);
    // A preview, and a commit back to the card's own place, change nothing.
    hand->ApplyManualReorderingHandChange(card, 3, true);
    EXPECT_FALSE(state->hasMovedAroundCardsPostSortThisRound);
    hand->ApplyManualReorderingHandChange(card, 1, false);
    EXPECT_FALSE(state->hasMovedAroundCardsPostSortThisRound);
    // The card leaves index 1 and ends at index 3, so cards 0 1 2 3 become 0 2 3 1. The target is
    // the card's index in the finished order, not a gap counted before it was taken out.
    hand->ApplyManualReorderingHandChange(card, 3, false);
    EXPECT_EQ(hand->GetCardIndex(card), 3);
    EXPECT_TRUE(state->hasMovedAroundCardsPostSortThisRound);
}

// Records the hand's reports of a changed arrangement.
class MeldChangeRecorder : public Rummy::Controller::RummyMeldChangeAnimations {
public:
    int calls = 0;
    // A copy of the list, since the handler is only handed a pointer. It stays empty when the hand
    // passes null, which lets the test tell "no previous order" from an empty one.
    std::optional<Rummy::Model::RummyCardList> previous;
    void HandleNewCard(const Rummy::Model::RummyModelStackHand*,
                       const std::optional<RummyCard>& changedCard, bool didAddCard,
                       const Rummy::Model::RummyCardList* previousOrderedHand) override {
        ++calls;
        // An order update concerns the whole hand, so it must name no card and claim no addition.
        EXPECT_FALSE(changedCard);
        EXPECT_FALSE(didAddCard);
        previous = previousOrderedHand ? std::optional(*previousOrderedHand) : std::nullopt;
    }
    void UpdateScales(float, float) override {}
};

TEST_F(HandStack, AnOrderUpdateReportsTheMeldChangesUnlessVisualUpdatesAreHeldBack) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* hand = table->handStack(0);
    MeldChangeRecorder recorder;
    auto* before = logic->meldChangeAnimationsHandler;
    // Installed before the hand is made manual, so the zero below also covers the update made by
    // that step.
    logic->meldChangeAnimationsHandler = &recorder;
    MakeManual();
    hand->UpdateHandOrder(false, true);
    EXPECT_EQ(recorder.calls, 0) << "visual updates held back";
    hand->UpdateHandOrder(false, false);
    EXPECT_EQ(recorder.calls, 1);
    ASSERT_TRUE(recorder.previous);
    // No card moves between the updates, so the previous order that is reported equals the present
    // one.
    EXPECT_EQ(*recorder.previous, *hand->handModel()->TryGetOrderedHand());
    logic->meldChangeAnimationsHandler = before;
}

TEST_F(HandStack, AManuallyArrangedHandTakesTheDrawnCardAtItsPendingPlace) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    MakeManual();
    auto* hand = table->handStack(0);
    ASSERT_TRUE(hand->IsInManualSortMode());
    auto* top = table->drawStack()->GetTopCard();
    // Must be set before the draw: the hand reads the place when the card comes in and then resets
    // it to -1, which stands for no pending place.
    hand->SetPendingNewCardIndex(2);
    ASSERT_TRUE(DrawFromStock());
    RunFrames(90);
    EXPECT_EQ(hand->GetCardIndex(*top), 2);
    EXPECT_EQ(hand->pendingNewCardIndex(), -1) << "the pending place is used once";
}

TEST_F(HandStack, PreparingForAMeldBringsItsCardsTogetherAndKeepsTheIncomingPlace) {
    // Cards 1 and 4 with one card from outside the hand: they come together
    // at the handed end (the right end left-handed, the left end
    // right-handed), the outsider's place pending between them.
    for (const bool rightHanded : {false, true}) {
        // The table is built and dealt again for each hand side, because the first pass leaves the
        // cards rearranged.
        Build(1280, 720, false);
        Deal(2, 1, 11);
        ASSERT_TRUE(UntilThePersonDraws());
        MakeManual();
        auto* hand = table->handStack(0);
        const auto shown = hand->GetAllRummyCards();
        ASSERT_GE(shown.size(), 6u);
        const auto* round = logic->activeGameModel().currentRound();
        // A card still in the draw pile can't be in the hand, so it stands for the one about to be
        // drawn.
        const RummyCard outsider = round->drawStack.allCards.front();
        RightHanded handed(rightHanded);
        hand->PrepareForPotentialMeldBeforeCardDrawn({shown[1], outsider, shown[4]});
        const auto after = hand->GetAllRummyCards();
        // The outsider only gets a place reserved; it is not added to the hand yet.
        ASSERT_EQ(after.size(), shown.size());
        // With ten cards left-handed, the pair lies at 8 and 9 and the pending place is 9, so the
        // incoming card pushes the second one to 10. Right-handed, the pair lies at 0 and 1 and
        // the pending place is 1.
        const std::size_t first = rightHanded ? 0 : after.size() - 2;
        EXPECT_EQ(after[first], shown[1]) << "right-handed " << rightHanded;
        EXPECT_EQ(after[first + 1], shown[4]) << "right-handed " << rightHanded;
        EXPECT_EQ(hand->pendingNewCardIndex(), static_cast<int>(first) + 1)
            << "right-handed " << rightHanded;
    }
}

TEST_F(HandStack, AManuallyArrangedHandTakesADrawnDeadwoodCardAtTheLeftEndUnlessRightHanded) {
    for (const bool rightHanded : {false, true}) {
        Build(1280, 720, false);
        Deal(2, 1, 11);
        ASSERT_TRUE(UntilThePersonDraws());
        MakeManual();
        RightHanded handed(rightHanded);
        auto* hand = table->handStack(0);
        auto* top = table->drawStack()->GetTopCard();
        ASSERT_TRUE(DrawFromStock());
        RunFrames(90);
        // An index of -1 would mean that the hand doesn't hold the card.
        ASSERT_GE(hand->GetCardIndex(*top), 0);
        const bool melded = hand->IsCardInMelds(*top);
        // The drawn card may happen to complete a meld, and then it belongs at the right end for
        // either hand side. The count already includes it, so with eleven cards the last index is
        // 10.
        const int expected = rightHanded || melded ? hand->Count() - 1 : 0;
        EXPECT_EQ(hand->GetCardIndex(*top), expected)
            << "right-handed " << rightHanded << ", melded " << melded;
    }
}

TEST_F(HandStack, TheSelectionAnswersInModelCardsAndTheModelCardFormRaisesForTheDiscard) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* hand = table->handStack(0);
    const auto shown = hand->GetAllRummyCards();
    ASSERT_GE(shown.size(), 3u);
    // Given as third card, then first card, against their order in the hand, to show that the
    // selection keeps the order it was given.
    hand->SetRaisedSelectedCards({shown[2], shown[0]});
    EXPECT_TRUE(hand->AreCardsSelected({shown[2], shown[0]}));
    EXPECT_FALSE(hand->AreCardsSelected({shown[0], shown[2]})) << "the order counts";
    EXPECT_FALSE(hand->AreCardsSelected({shown[2]}));
    EXPECT_EQ(hand->GetRummyCardListOfRaisedSelectedCards(),
              (Rummy::Model::RummyCardList{shown[2], shown[0]}));
    auto* card = table->GetCardObject(shown[2]);
    EXPECT_TRUE(hand->IsRaisingCard(*card));
    // Lowering the discard reason alone lowers the card: no other reason
    // was set by the selection.
    hand->RaiseLowerCard(*card, false, Reason::RAISE_DISCARD_CARD_REASON_KEY);
    EXPECT_FALSE(hand->IsRaisingCard(*card));
    // A null pointer with a count of zero clears the selection, which then equals an empty list.
    hand->SetRaisedSelectedCard(nullptr, 0);
    EXPECT_TRUE(hand->AreCardsSelected({}));
    EXPECT_TRUE(hand->GetRummyCardListOfRaisedSelectedCards().empty());
}

TEST_F(HandStack, AReSpreadReportsOncePerMovedCardAndNeverForAnEmptyHand) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* hand = table->handStack(0);
    for (int i = 0; i < hand->Count(); ++i)
        hand->Item(i)->GetTransform().SetLocalPosition(hand->GetPositionForCardIndex(i));
    int done = 0;
    hand->AnimateHandScrunching(true, nullptr, [&done] { ++done; });
    RunFrames(60);
    // With every card already at its slot the callback is never called, so a caller must not wait
    // for it without knowing that something moves.
    EXPECT_EQ(done, 0) << "nothing had to move";
    // Two cards are pushed 50 units off their slots, and each reports its own arrival, which gives
    // the count of two below.
    for (int i : {1, 3}) {
        auto* c = hand->Item(i);
        c->GetTransform().SetLocalPosition(c->GetTransform().LocalPosition() +
                                           Engine::Vector3(0, 50, 0));
    }
    hand->AnimateHandScrunching(true, nullptr, [&done] { ++done; });
    RunFrames(60);
    EXPECT_EQ(done, 2);
    auto* empty = table->handStack(3);
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(empty->IsEmpty());
    // An empty hand has no card to report, so the count must stay at two.
    empty->AnimateHandScrunching(false, nullptr, [&done] { ++done; });
    RunFrames(5);
    EXPECT_EQ(done, 2);
}

TEST_F(HandStack, AReSpreadDuringAFlightIntoTheHandKeepsTheFlightsCompletion) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* hand = table->handStack(0);
    table->PositionAllCards();
    // Everything comes to rest first, so that the flight and the narrowed region are the only
    // causes of movement.
    RunFrames(60);
    // The last card flies in from the draw pile, as a move sends it.
    auto* card = hand->Item(hand->Count() - 1);
    Rummy::Table::RummyCardFlight flight;
    flight.originPosition = table->drawStack()->GetTransform().LocalPosition();
    flight.originStack = table->drawStack();
    // Half a second is 30 frames. The six frames run below leave the card a fifth of the way
    // through its flight time.
    flight.cardMoveDuration = 0.5f;
    int landed = 0, spread = 0;
    Rummy::Table::RummyAnimationStacksMove::AnimateCardMove(*table, *card, flight,
                                                            [&landed] { ++landed; });
    RunFrames(6);
    ASSERT_TRUE(card->IsMoving());
    // The hand's region narrows mid-flight: its slots move and it re-spreads.
    const Engine::Vector3 oldSlot = hand->GetPositionForCard(*card);
    hand->maxRegionSize *= 0.5f;
    const Engine::Vector3 newSlot = hand->GetPositionForCard(*card);
    // Guards the test itself: if the slot had stayed put, the re-spread would have no reason to
    // redirect the flying card.
    ASSERT_GT((newSlot - oldSlot).SqrMagnitude(), 1e-2f);
    hand->AnimateHandScrunching(true, nullptr, [&spread] { ++spread; });
    // Redirecting the flight must not count as its landing.
    EXPECT_EQ(landed, 0);
    RunFrames(90);
    // Exactly one, because the move behind the flight must hear of the landing neither twice nor
    // not at all.
    EXPECT_EQ(landed, 1) << "the move hears that its flight landed";
    // At least one, because each other card that had to shift reports to the same callback.
    EXPECT_GE(spread, 1) << "and the re-spread that the flight was part of";
    EXPECT_FALSE(card->IsMoving());
    EXPECT_LT((card->GetTransform().LocalPosition() - newSlot).SqrMagnitude(), 1e-4f);
}

TEST_F(HandStack, OnlyACardTakenOutOfAManuallyArrangedHandMeldArmsTheBreakMeldWarning) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    ASSERT_TRUE(DrawFromStock());
    RunFrames(90);
    auto& model = logic->activeGameModel().currentRound()->hands[0];
    const auto& cards = model.allCards;
    const Rummy::Model::RummyCardList meld{cards[0], cards[1], cards[2]};
    // Run after each change of sorting mode, so that both halves of the test drag the same card
    // out of the same meld and differ only in the mode.
    const auto arrange = [&] {
        model.SetArrangement(std::vector<Rummy::Model::RummyCardList>{meld},
                             Rummy::Model::RummyCardList(cards.begin() + 3, cards.end()));
    };
    auto* hand = table->handStack(0);
    // Removing the override returns the hand to automatic sorting; the stack then has to reread
    // its order.
    model.sortingOverride(std::nullopt);
    hand->UpdateHandOrder(false, false);
    ASSERT_FALSE(hand->IsInManualSortMode());
    arrange();
    auto* melded = table->GetCardObject(cards[1]);
    ASSERT_EQ(table->handStack(0)->GetMeldIndexForCard(*melded), 0);
    // Automatically sorted: a melded card picked up arms nothing (dropped on
    // the discard pile it just comes back).
    KVT::Common::KVTTouchCardGroup automatic(melded);
    input->OnCardsDragStarted(melded->GetTransform().Position(), automatic);
    EXPECT_FALSE(input->isDraggingCardOutOfMeld());
    // The first drag is finished before the mode changes, so nothing of it carries over into the
    // second.
    input->OnCardsDragEnded(melded->GetTransform().Position(), automatic);
    // The hand area is not the meld table.
    EXPECT_FALSE(
        input->DoesWorldPointIntersectWithMeldTablePlayfield(hand->GetTransform().Position()));
    MakeManual();
    arrange();
    KVT::Common::KVTTouchCardGroup manual(melded);
    input->OnCardsDragStarted(melded->GetTransform().Position(), manual);
    EXPECT_TRUE(input->isDraggingCardOutOfMeld());
    // A new touch starts with no drag, so a later discard never asks.
    input->OnTouchStarted(melded->GetTransform().Position());
    EXPECT_FALSE(input->isDraggingCardOutOfMeld());
}

// The name comes from a static function, so this test needs no table or deal.
TEST(BreakMeldWarning, NamesTheCardByRankAndSuitOrAsAJoker) {
    using Rummy::Table::RummyInputManager;
    const std::string seven = RummyInputManager::CardNameForWarning(RummyCard(7, 4, 1));
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the name begins with the rank.
    EXPECT_EQ(seven.rfind("7", 0), 0u) << seven;
    EXPECT_GT(seven.size(), 1u) << "the suit follows the rank";
    EXPECT_NE(RummyInputManager::CardNameForWarning(RummyCard(1, 5, 1)), seven);
}

}  // namespace
