// Taps on the table: the stock draws in the draw phase and a hand card does
// nothing then; in the play phase a card of a hand meld selects the whole
// meld and a second tap deselects it, the card just taken from the discard
// pile is refused as a discard, a deadwood card goes at once, and while the
// person can go out no card moves. The meld place chosen for a tap.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <optional>

#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/table/RummyCardActionButtonView.h"
#include "game/table/RummyDeck.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyGoOutButtonController.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/tests/TableTestSupport.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/shell/rummy/RummyUIManager.h"

using namespace TableTest;
using KVT::Common::KVTCard;
using Rummy::Model::RummyModelRound;
using Rummy::Table::RummyInputManager;

namespace {

TEST(MeldTapPlace, TheCardGoesNextToTheTappedOne) {
    struct Case {
        const char* name;
        int tapped;
        std::vector<int> available;
        int chosen;
    };
    const Case cases[] = {
        {"a joker tapped is swapped out", 1, {0, 2, 4}, 2},
        {"the last card of a run of three: after it", 2, {0, 4}, 4},
        {"the first card when only the front fits: before it", 0, {0}, 0},
        {"none of the three: the nearest, the earlier on a tie", 1, {0, 4}, 0},
        {"nowhere", 1, {}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RummyInputManager::ChooseCardPositionBasedOnTappedCardAndAvailableMoves(
                      c.tapped, c.available),
                  c.chosen)
            << c.name;
}

class TableTaps : public PlayScreen {
protected:
    void SetUp() override {
        PlayScreen::SetUp();
        Build(1280, 720, false, true);
    }
    RummyModelRound* Round() const { return logic->activeGameModel().currentRound(); }
    void Tap(KVTCard& card) {
        KVT::Common::KVTTouchCardGroup group;
        group.cards.push_back(&card);
        input->OnCardsTapped({}, group);
    }
    bool UntilPlayPhase(int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            const RummyModelRound* round = Round();
            if (input->IsWaitingForPlayPhaseInputAndControlledByAppUser() &&
                round->GetWaitingForInputPlayerIndex() == 0)
                return true;
            Frames(1);
        }
        return false;
    }
    // A deal whose person holds a meld in the hand after drawing from the stock.
    // A copy: the hand's arrangement is worked out again on later reads.
    std::optional<Rummy::Model::RummyCardList> DealWithAHandMeld() {
        for (int seed = 1; seed < 40; ++seed) {
            Deal(2, 1, seed);
            if (!UntilThePersonDraws()) continue;
            Tap(*table->drawStack()->GetTopCard());
            if (!UntilPlayPhase()) continue;
            const auto& melds = table->handStack(0)->handModel()->melds();
            if (melds && !melds->empty()) return melds->front();
        }
        return std::nullopt;
    }

    // After the person's draw, a set of three on the table whose fourth card
    // is deadwood in the person's hand; that card. With `jokerInSet` the set
    // holds a joker in place of its third card, so the card can swap it out.
    KVTCard* DealWithALayoffForDeadwood(bool jokerInSet = false) {
        for (int seed = 1; seed < 40; ++seed) {
            Deal(2, 1, seed);
            if (!UntilThePersonDraws()) continue;
            Tap(*table->drawStack()->GetTopCard());
            if (!UntilPlayPhase()) continue;
            RummyModelRound* round = Round();
            auto& stock = round->drawStack.allCards;
            const auto& deadwood = round->hands[0].deadwood();
            if (!deadwood) continue;
            const auto joker =
                std::find_if(stock.begin(), stock.end(), [](const auto& c) { return c.IsJoker(); });
            if (jokerInSet && joker == stock.end()) continue;
            for (const auto& held : *deadwood) {
                if (held.IsJoker()) continue;
                Rummy::Model::RummyCardList set;
                for (const auto& c : stock)
                    if (!c.IsJoker() && c.Rank() == held.Rank() && c.Suit() != held.Suit() &&
                        std::none_of(set.begin(), set.end(),
                                     [&](const auto& s) { return s.Suit() == c.Suit(); }))
                        set.push_back(c);
                if (set.size() < (jokerInSet ? 2u : 3u)) continue;
                set.resize(jokerInSet ? 2 : 3);
                if (jokerInSet) set.push_back(*joker);
                for (const auto& c : set) stock.erase(std::find(stock.begin(), stock.end(), c));
                round->meldTable.melds[0].allCards = set;
                if (!table->LoadCardsFromModel(*round)) return nullptr;
                table->UpdatePlayfield();
                table->PositionAllCards();
                return table->GetCardObject(held);
            }
        }
        return nullptr;
    }
};

TEST_F(TableTaps, DeadwoodThatCanBeLaidOffIsTaggedUnlessLayoffsAreConfirmed) {
    KVTCard* card = DealWithALayoffForDeadwood();
    ASSERT_NE(card, nullptr) << "no seed gives a lay-off for a deadwood card";
    auto* deck = dynamic_cast<Rummy::Table::RummyDeck*>(table->deck());
    ASSERT_NE(deck, nullptr);
    using Actions = Rummy::Table::RummyCardActionButtonView::CardActions;
    auto layoffButtons = [&] {
        int n = 0;
        for (const auto& b : hud->activeQuickButtons())
            if (b.Get() && b.Get()->referenceAction == Actions::Layoff) ++n;
        return n;
    };

    // Without confirmation the card carries the lay-off mark, no button.
    gm.settings.confirmLayoffsAndSwaps = false;
    input->RefreshQuickActionButtons();
    const std::size_t tags = deck->TagViewCount();
    ASSERT_GE(tags, 1u);
    auto* tag = deck->GetTagViewForCard(*card);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(deck->TagViewCount(), tags) << "the card's tag was already there";
    EXPECT_TRUE(tag->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(tag->layoffView->GetObject().IsActiveSelf());
    EXPECT_FALSE(tag->swapView->GetObject().IsActiveSelf());
    EXPECT_EQ(layoffButtons(), 0);

    // With confirmation no card is tagged; a tap offers the Lay Off button.
    gm.settings.confirmLayoffsAndSwaps = true;
    input->RefreshQuickActionButtons();
    EXPECT_EQ(deck->TagViewCount(), 0u);
    Tap(*card);
    EXPECT_EQ(deck->TagViewCount(), 0u);
    EXPECT_EQ(layoffButtons(), 1);
    EXPECT_EQ(card->myStack.Get(), table->handStack(0)) << "the lay-off waits for its button";
}

// A discard that could have been laid off or swapped for a table joker asks
// first, under a title that names that play: no meld of the hand is broken.
TEST_F(TableTaps, TheWarningBeforeADiscardIsTitledByThePlayItWouldMiss) {
    struct Case {
        const char* name;
        bool jokerInSet;
        const char* title;
    };
    const Case cases[] = {
        {"it lays off on the set", false, "WARNING_CARD_CAN_BE_LAID_OFF_TITLE"},
        {"it swaps out the set's joker", true, "DISCARD_WARNING_CAN_JOKER_SWAP_TITLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KVTCard* card = DealWithALayoffForDeadwood(c.jokerInSet);
        ASSERT_NE(card, nullptr) << "no seed gives the play for a deadwood card";
        Rummy::UI::RummyUIManager ui(*world, Rummy::UI::RummyLazyLoadingDefinitions(),
                                     KVT::UI::KVTUIManagerServices(),
                                     Rummy::UI::RummyUIManagerServices(), nullptr);
        EXPECT_FALSE(input->CanDiscardThisCard({card}, *card, false));
        auto* box = dynamic_cast<KVT::UI::KVTMessageBoxController*>(ui.GetTopDisplayedView());
        ASSERT_NE(box, nullptr) << "no warning";
        ASSERT_NE(box->currentlyDisplayedElement, nullptr);
        const auto* title = box->currentlyDisplayedElement->titleText.Get();
        ASSERT_NE(title, nullptr);
        // Without a string table the box shows the title's key.
        EXPECT_EQ(title->GetText(), c.title);
        ui.DismissAllViewsImmediately();
    }
}

TEST_F(TableTaps, ALayoffTheControllerRefusesLowersTheCardAndAnAcceptedOneLaysItOff) {
    KVTCard* card = DealWithALayoffForDeadwood();
    ASSERT_NE(card, nullptr) << "no seed gives a lay-off for a deadwood card";
    gm.settings.confirmLayoffsAndSwaps = true;
    auto* hand = table->handStack(0);
    auto* meld = table->meldStack(0);
    Tap(*card);
    ASSERT_EQ(hand->raisedSelectedCards(), std::vector<KVTCard*>{card});
    // The model no longer holds the card, so the controller refuses the lay-off.
    RummyModelRound* round = Round();
    const auto held = table->GetModelCard(*card);
    ASSERT_TRUE(held);
    round->hands[0].RemoveCard(*held, true);
    const int meldCount = meld->Count();
    Tap(*meld->GetTopCard());
    Frames(2);
    EXPECT_EQ(card->myStack.Get(), hand);
    EXPECT_EQ(meld->Count(), meldCount);
    // The refused card shakes and goes down, as every refused card does.
    EXPECT_TRUE(hand->raisedSelectedCards().empty());
    // Held again and raised again, the same tap lays it off and the selection goes.
    round->hands[0].AddCard(*held, true);
    Tap(*card);
    ASSERT_EQ(hand->raisedSelectedCards(), std::vector<KVTCard*>{card});
    Tap(*meld->GetTopCard());
    Frames(2);
    EXPECT_EQ(card->myStack.Get(), meld);
    EXPECT_TRUE(hand->raisedSelectedCards().empty());
}

TEST_F(TableTaps, TheStockDrawsInTheDrawPhaseAndAHandCardDoesNothingThen) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* hand = table->handStack(0);
    const int before = hand->Count();
    Tap(*hand->Item(0));
    Frames(2);
    EXPECT_EQ(hand->Count(), before);
    EXPECT_TRUE(hand->raisedSelectedCards().empty());
    EXPECT_FALSE(input->IsWaitingForPlayPhaseInputAndControlledByAppUser());

    // Any card of the stock draws the stock's next card.
    Tap(*table->drawStack()->GetCardFromTop(3));
    ASSERT_TRUE(UntilPlayPhase());
    EXPECT_EQ(hand->Count(), before + 1);
}

TEST_F(TableTaps, ACardOfAHandMeldSelectsTheMeldAndASecondTapDeselectsIt) {
    // With confirmation the selection rises and waits for its button.
    gm.settings.confirmLayoffsAndSwaps = true;
    const std::optional<Rummy::Model::RummyCardList> meld = DealWithAHandMeld();
    ASSERT_TRUE(meld) << "no seed gives the person a meld";
    auto* hand = table->handStack(0);
    const Rummy::Model::RummyCardList cards = *meld;
    KVTCard* tapped = table->GetCardObject(cards.back());
    ASSERT_NE(tapped, nullptr);
    Tap(*tapped);
    std::vector<KVTCard*> want;
    for (const auto& c : cards) want.push_back(table->GetCardObject(c));
    EXPECT_EQ(hand->raisedSelectedCards(), want);
    for (const KVTCard* card : want) EXPECT_TRUE(hand->ShouldCardBeRaised(*card));
    // Every meld of the hand carries a Meld button.
    const auto melds = hand->handModel()->melds()->size();
    EXPECT_GE(hud->activeQuickButtons().size(), melds);
    Tap(*tapped);
    EXPECT_TRUE(hand->raisedSelectedCards().empty());
    for (const KVTCard* card : want) EXPECT_FALSE(hand->ShouldCardBeRaised(*card));
    EXPECT_EQ(hud->activeQuickButtons().size(), melds) << "only the automatic Meld buttons";
}

TEST_F(TableTaps, TheCardJustTakenFromTheDiscardPileIsNotDiscardedButADeadwoodCardIs) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* hand = table->handStack(0);
    KVTCard* taken = table->discardStack()->GetTopCard();
    ASSERT_NE(taken, nullptr);
    Tap(*taken);
    ASSERT_TRUE(UntilPlayPhase());
    ASSERT_EQ(taken->myStack.Get(), hand);
    const auto takenModel = table->GetModelCard(*taken);
    ASSERT_TRUE(takenModel);
    const int count = hand->Count();
    EXPECT_FALSE(input->IsValidDiscard(*takenModel));
    if (!hand->handModel()->IsCardInAMeld(*takenModel)) {
        Tap(*taken);
        Frames(2);
        EXPECT_EQ(taken->myStack.Get(), hand);
        EXPECT_EQ(hand->Count(), count);
        EXPECT_TRUE(input->IsWaitingForPlayPhaseInputAndControlledByAppUser());
    }

    // A deadwood card that fits no meld of the table goes at once (without a
    // UI manager nobody is asked).
    const auto& deadwood = hand->handModel()->deadwood();
    ASSERT_TRUE(deadwood && !deadwood->empty());
    const auto other = std::find_if(deadwood->begin(), deadwood->end(),
                                    [&](const auto& c) { return c != *takenModel; });
    ASSERT_NE(other, deadwood->end());
    KVTCard* card = table->GetCardObject(*other);
    Tap(*card);
    Frames(2);
    EXPECT_EQ(card->myStack.Get(), table->discardStack());
    EXPECT_EQ(hand->Count(), count - 1);
    EXPECT_FALSE(input->IsWaitingForPlayPhaseInputAndControlledByAppUser());
}

TEST_F(TableTaps, WithDiscardsConfirmedATapRaisesTheCardUnderADiscardButton) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    Tap(*table->drawStack()->GetTopCard());
    ASSERT_TRUE(UntilPlayPhase());
    auto* hand = table->handStack(0);
    RummyModelRound* round = Round();
    // A deadwood card whose quick action is a plain discard.
    KVTCard* card = nullptr;
    for (const auto& c : *hand->handModel()->deadwood()) {
        int stack = -1, position = 0;
        if (input->GetRecommendedQuickCardActionMove(*round, {c}, stack, position) ==
                RummyInputManager::CardActions::Discard &&
            input->IsValidDiscard(c) &&
            round->meldTable.GetAllPossibleStackIdxLocation({c}).empty())
            card = table->GetCardObject(c);
        if (card) break;
    }
    ASSERT_NE(card, nullptr);
    const int count = hand->Count();
    bool confirm = true;
    input->confirmDiscards = [&confirm] { return confirm; };
    Tap(*card);
    Frames(2);
    EXPECT_EQ(card->myStack.Get(), hand) << "the discard waits for the button";
    EXPECT_EQ(hand->Count(), count);
    EXPECT_EQ(hand->raisedSelectedCards(), std::vector<KVTCard*>{card});
    const auto& buttons = hud->activeQuickButtons();
    EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), [](const auto& h) {
        return h.Get() && h.Get()->referenceAction == RummyInputManager::CardActions::Discard;
    }));
    // The setting switched off: the next tap discards at once.
    confirm = false;
    Tap(*card);  // deselects
    Tap(*card);
    Frames(2);
    EXPECT_EQ(card->myStack.Get(), table->discardStack());
    input->confirmDiscards = nullptr;
}

TEST_F(TableTaps, AMeldButtonTakenAlongByADragOutlivesTheRefreshUntilTheDragEnds) {
    const auto meld = DealWithAHandMeld();
    ASSERT_TRUE(meld);
    input->RefreshQuickActionButtons();
    Rummy::Table::RummyCardActionButtonView* button = nullptr;
    for (const auto& h : hud->activeQuickButtons())
        if (h.Get() && h.Get()->referenceAction == RummyInputManager::CardActions::Meld &&
            Rummy::Model::RummyCardList(h.Get()->referenceCards) == *meld)
            button = h.Get();
    ASSERT_NE(button, nullptr);
    const Engine::Handle<Rummy::Table::RummyCardActionButtonView> travelling(button);
    hud->MoveCardActionButtonToDraggingContainer(*button);
    input->RefreshQuickActionButtons();
    Frames(1);
    EXPECT_TRUE(travelling.Get()) << "hiding the hand's buttons leaves it";
    ASSERT_EQ(hud->cardButtonsDraggingContainer().size(), 1u);
    hud->ClearCardButtonsDraggingContainer();
    world->RunFrame(0.05);  // destroyed objects go at the frame's end
    EXPECT_FALSE(travelling.Get());
    EXPECT_TRUE(hud->cardButtonsDraggingContainer().empty());
}

TEST_F(TableTaps, WhileThePersonCanGoOutNoCardMoves) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    Tap(*table->drawStack()->GetTopCard());
    ASSERT_TRUE(UntilPlayPhase());
    auto* goOut = hud->goOutButton.Get();
    ASSERT_NE(goOut, nullptr);
    KVT::Common::KVTTouchCardGroup group;
    group.cards.push_back(table->handStack(0)->Item(0));
    goOut->isAvailable = false;
    EXPECT_TRUE(input->CanCardsBeMoved(group));
    goOut->isAvailable = true;
    EXPECT_TRUE(input->IsTouchingCardsDuringGoOutAvailability(group));
    EXPECT_FALSE(input->CanCardsBeMoved(group));
}

}  // namespace
