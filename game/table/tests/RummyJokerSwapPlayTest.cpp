// The person's joker swap through the controller on the real table: the
// swap that leaves a set of four without jokers lands spread and closes up
// afterwards, the joker ends in the hand and the person plays on. While the
// person holds a swapped joker, every discard is refused, and the Hint
// button never names one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/model/rummy/RummyModelInput.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/tests/TableTestSupport.h"
#include "game/table/tests/TouchScript.h"
#include "game/talk/hints/RummyHintLibrary.h"
#include "game/talk/hints/RummyHintManager.h"

using namespace TableTest;
using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;

namespace {

class JokerSwapPlay : public PlayScreen {
protected:
    // Takes the card out of whichever list of the round holds it.
    static bool Take(Rummy::Model::RummyModelRound& round, const RummyCard& card) {
        std::vector<RummyCardList*> lists{&round.drawStack.allCards, &round.discardStack.allCards};
        for (auto& hand : round.hands) lists.push_back(&hand.allCards);
        for (RummyCardList* list : lists) {
            auto at = std::find(list->begin(), list->end(), card);
            if (at == list->end()) continue;
            list->erase(at);
            return true;
        }
        return false;
    }
    static const RummyCard& TheJoker() {
        static const RummyCard joker = RummyCard::Get(1, RummyCard::SUIT_JOKERS, 0);
        return joker;
    }
    // A two-seat deal; the person draws the stock's top card.
    void DealAndDrawFromTheStock() {
        Deal(2, 1, 11);
        ASSERT_TRUE(UntilThePersonDraws());
        auto* top = table->drawStack()->GetTopCard();
        ASSERT_TRUE(input->SendMove(RummyPlayfield::DRAW_STACK_INDEX,
                                    table->handStack(0)->stackIndex, 0,
                                    {*table->GetModelCard(*top)}));
        Frames(20);
    }
    // After the person's draw: three kings and a joker on the table, the
    // fourth king in the person's hand swapped for the joker.
    void SwapAJokerIntoThePersonsHand() {
        DealAndDrawFromTheStock();
        if (HasFatalFailure()) return;
        auto* round = logic->activeGameModel().currentRound();
        const RummyCard joker = TheJoker();
        const RummyCardList set{RummyCard::Get(RummyCard::RANK_KING, RummyCard::SUIT_DIAMONDS, 0),
                                RummyCard::Get(RummyCard::RANK_KING, RummyCard::SUIT_CLUBS, 0),
                                RummyCard::Get(RummyCard::RANK_KING, RummyCard::SUIT_HEARTS, 0)};
        const RummyCard king = RummyCard::Get(RummyCard::RANK_KING, RummyCard::SUIT_SPADES, 0);
        RummyCardList onTable = set;
        onTable.push_back(joker);
        for (const RummyCard& c : onTable) ASSERT_TRUE(Take(*round, c)) << c.ToString();
        if (!round->hands[0].allCards.Contains(king)) {
            ASSERT_TRUE(Take(*round, king));
            round->drawStack.allCards.push_back(round->hands[0].allCards.back());
            round->hands[0].allCards.back() = king;
        }
        round->meldTable.melds[0].allCards = onTable;
        round->hands[0].SetSortingOverrideEnabled(false, true);
        logic->RefreshAutomaticOrManualSorting();
        ASSERT_TRUE(table->LoadCardsFromModel(*round) && table->UpdatePlayfield());
        table->PositionAllCards();
        auto* meld = table->meldStack(0);
        turnsBefore = round->GetCurrentPhaseIndex();
        const int jokerPlace =
            static_cast<int>(std::find(onTable.begin(), onTable.end(), joker) - onTable.begin());
        ASSERT_TRUE(logic->HandleReceivedInput(
            std::make_shared<Rummy::Model::RummyModelInput>(RummyCardList{king}, 0,
                                                            meld->stackIndex, jokerPlace + 1),
            0));
    }
    int turnsBefore = 0;

    // A hint manager of the shipped library, attached to the controller for
    // the rest of the test.
    struct AttachedHints {
        explicit AttachedHints(Rummy::Controller::RummyGameLogic& argLogic)
            : logic(argLogic),
              library(Rummy::Talk::RummyHintLibrary::LoadOrDefault(
                  (RUMMY_CONTROLLER_SOURCE_DIR / "assets/hints/hint_library.json").string())),
              hints(logic, Engine::Material(), Engine::Material(), Engine::Material(), library,
                    nullptr) {
            hints.DoFirstUpdate();
            logic.hintManager = &hints;
        }
        ~AttachedHints() { logic.hintManager = nullptr; }
        Rummy::Controller::RummyGameLogic& logic;
        Rummy::Talk::RummyHintLibrary library;
        Rummy::Talk::RummyHintManager hints;
    };
};

TEST_F(JokerSwapPlay, ASwapThatCompletesASetOfFourLandsSpreadThenClosesUp) {
    SwapAJokerIntoThePersonsHand();
    if (HasFatalFailure()) return;
    auto* round = logic->activeGameModel().currentRound();
    auto* meld = table->meldStack(0);
    EXPECT_FALSE(meld->allowCollapsing) << "the play lands spread";
    EXPECT_TRUE(meld->IsCompletedSetWithoutJokers());
    Frames(80);  // 4 s: the flight, the landing and the close-up
    EXPECT_TRUE(meld->allowCollapsing);
    for (auto* card : meld->cards())
        EXPECT_LT(
            (card->GetTransform().LocalPosition() - meld->GetPositionForCard(*card)).SqrMagnitude(),
            1e-4f);
    const RummyCard joker = TheJoker();
    KVT::Common::KVTCard* jokerCard = table->GetCardObject(joker);
    ASSERT_NE(jokerCard, nullptr);
    EXPECT_EQ(jokerCard->myStack.Get(), table->handStack(0));
    EXPECT_TRUE(round->hands[0].allCards.Contains(joker));
    // The turn went on to the person's next input, still in the play phase.
    EXPECT_EQ(round->GetWaitingForInputPlayerIndex(), 0);
    EXPECT_EQ(round->GetCurrentPhaseIndex(), turnsBefore);
}

TEST_F(JokerSwapPlay, ADiscardWhileHoldingTheSwappedJokerIsRefusedAndTheHintSaysWhatToDo) {
    SwapAJokerIntoThePersonsHand();
    if (HasFatalFailure()) return;
    Frames(80);
    auto* round = logic->activeGameModel().currentRound();
    ASSERT_TRUE(input->IsWaitingForPlayPhaseInputAndControlledByAppUser());
    AttachedHints attached(*logic);
    const Rummy::Talk::RummyHintLibrary& library = attached.library;
    Rummy::Talk::RummyHintManager& hints = attached.hints;
    KVT::Common::KVTCard* other = nullptr;
    for (auto* card : table->handStack(0)->cards())
        if (table->GetModelCard(*card) != TheJoker()) other = card;
    ASSERT_NE(other, nullptr);
    const auto model = table->GetModelCard(*other);
    ASSERT_TRUE(model && round->IsActivePlayerHoldingOrDiscardingAStolenJoker(*model));
    const RummyCardList before = round->hands[0].allCards;
    EXPECT_FALSE(input->CanDiscardThisCard({other}, *other, false));
    EXPECT_EQ(other->myStack.Get(), table->handStack(0));
    // Asking the hint bot where the joker could go changed nothing.
    EXPECT_EQ(round->hands[0].allCards, before);
    EXPECT_EQ(hints.bannerText(), input->HintBotHasATablePlay()
                                      ? library.discardHoldingStolenJoker.localizedText()
                                      : library.noMovesAvailableHoldingStoleJoker.localizedText());
    EXPECT_FALSE(hints.bannerText().empty());
}

// The person takes the joker from a set of three kings with the fourth king,
// by tapping the king and then the joker. No table play takes the joker then:
// the set of four is full, and no two other cards of the hand make a meld
// with it. The table refuses every discard while the joker is held, so the
// Hint button must not name one; it says what the table's refusal says.
TEST_F(JokerSwapPlay, TheHintNamesNoDiscardWhileTheSwappedJokerFitsNowhere) {
    using Card = RummyCard;
    DealAndDrawFromTheStock();
    if (HasFatalFailure()) return;
    auto* round = logic->activeGameModel().currentRound();
    ASSERT_TRUE(round != nullptr);
    const Card joker = TheJoker();
    const RummyCardList set{Card::Get(Card::RANK_KING, Card::SUIT_DIAMONDS, 0),
                            Card::Get(Card::RANK_KING, Card::SUIT_CLUBS, 0),
                            Card::Get(Card::RANK_KING, Card::SUIT_HEARTS, 0), joker};
    // The king to swap with, then cards of twelve ranks, at least three
    // apart within a suit: no pair of them melds with a joker.
    const auto spade = [](int rank) { return Card::Get(rank, Card::SUIT_SPADES, 0); };
    const auto heart = [](int rank) { return Card::Get(rank, Card::SUIT_HEARTS, 0); };
    const auto club = [](int rank) { return Card::Get(rank, Card::SUIT_CLUBS, 0); };
    const auto diamond = [](int rank) { return Card::Get(rank, Card::SUIT_DIAMONDS, 0); };
    const Card king = spade(Card::RANK_KING);
    const RummyCardList wanted{king,       spade(2),   spade(6),  spade(10), heart(3),
                               heart(7),   heart(12),  club(4),   club(8),   club(11),
                               diamond(1), diamond(5), diamond(9)};
    for (const Card& c : set) ASSERT_TRUE(Take(*round, c)) << c.ToString();
    round->meldTable.melds[0].allCards = set;
    // The person's hand becomes the first cards of that list, as many as it
    // holds; the cards it gives up go where those came from.
    RummyCardList& hand = round->hands[0].allCards;
    ASSERT_LE(hand.size(), wanted.size());
    const RummyCardList mine(wanted.begin(), wanted.begin() + hand.size());
    RummyCardList spare;
    for (const Card& c : hand)
        if (!mine.Contains(c)) spare.push_back(c);
    std::vector<RummyCardList*> lists{&round->drawStack.allCards, &round->discardStack.allCards};
    for (std::size_t h = 1; h < round->hands.size(); ++h)
        lists.push_back(&round->hands[h].allCards);
    for (const Card& c : mine) {
        if (hand.Contains(c)) continue;
        for (RummyCardList* list : lists) {
            auto at = std::find(list->begin(), list->end(), c);
            if (at == list->end()) continue;
            *at = spare.back();
            spare.pop_back();
            break;
        }
    }
    hand = mine;
    round->hands[0].SetSortingOverrideEnabled(false, true);
    logic->RefreshAutomaticOrManualSorting();
    ASSERT_TRUE(table->LoadCardsFromModel(*round) && table->UpdatePlayfield());
    table->PositionAllCards();
    Frames(10);

    // The swap, with two taps.
    KVT::Common::KVTCard* kingCard = table->GetCardObject(king);
    KVT::Common::KVTCard* jokerCard = table->GetCardObject(joker);
    ASSERT_TRUE(kingCard && jokerCard);
    RunTap(*world, camera->WorldToScreenPoint(TouchPointOf(*kingCard)));
    RunTap(*world, camera->WorldToScreenPoint(TouchPointOf(*jokerCard)));
    Frames(80);
    ASSERT_TRUE(round->hands[0].allCards.Contains(joker)) << "the swap was made";
    ASSERT_TRUE(round->meldTable.melds[0].allCards.Contains(king));
    ASSERT_TRUE(input->IsWaitingForPlayPhaseInputAndControlledByAppUser());
    ASSERT_TRUE(round->IsActivePlayerHoldingOrDiscardingAStolenJoker(std::nullopt));

    AttachedHints attached(*logic);
    const Rummy::Talk::RummyHintLibrary& library = attached.library;
    attached.hints.PerformHints();
    EXPECT_NE(attached.hints.bannerText(), library.discard.localizedText());
    EXPECT_EQ(attached.hints.bannerText(),
              library.noMovesAvailableHoldingStoleJoker.localizedText());
    // What the table says when the person tries a discard all the same.
    KVT::Common::KVTCard* other = table->GetCardObject(spade(2));
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(input->CanDiscardThisCard({other}, *other, false));
    EXPECT_EQ(attached.hints.bannerText(),
              library.noMovesAvailableHoldingStoleJoker.localizedText());
}

}  // namespace
