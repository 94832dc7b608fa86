// The person's joker swap through the controller on the real table: the
// swap that leaves a set of four without jokers lands spread and closes up
// afterwards, the joker ends in the hand and the person plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/model/rummy/RummyModelInput.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/tests/TableTestSupport.h"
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
    // After the person's draw: three kings and a joker on the table, the
    // fourth king in the person's hand swapped for the joker.
    void SwapAJokerIntoThePersonsHand() {
        Deal(2, 1, 11);
        ASSERT_TRUE(UntilThePersonDraws());
        auto* top = table->drawStack()->GetTopCard();
        ASSERT_TRUE(input->SendMove(RummyPlayfield::DRAW_STACK_INDEX,
                                    table->handStack(0)->stackIndex, 0,
                                    {*table->GetModelCard(*top)}));
        Frames(20);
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
    const auto library = Rummy::Talk::RummyHintLibrary::LoadOrDefault(
        (RUMMY_CONTROLLER_SOURCE_DIR / "assets/hints/hint_library.json").string());
    Rummy::Talk::RummyHintManager hints(*logic, Engine::Material(), Engine::Material(),
                                        Engine::Material(), library, nullptr);
    hints.DoFirstUpdate();
    struct Attached {
        Rummy::Controller::RummyGameLogic& logic;
        ~Attached() { logic.hintManager = nullptr; }
    } attached{*logic};
    logic->hintManager = &hints;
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

}  // namespace
