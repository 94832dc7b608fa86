// The controller's sort of the person's hand on the real table: with
// automatic melds the melds gather at the handed end (the left end in
// right-hand mode, the right end otherwise), meld after meld, and the
// deadwood takes the suit or rank order; without them every card takes the
// plain order; the hand model keeps the order; sorting a sorted hand
// changes nothing. Cards that a draw brings into a meld shrink over the
// timing's scale tween.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/controller/table/RummyMeldChangeAnimations.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/tests/TableTestSupport.h"

using namespace TableTest;
using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Setting = Rummy::Controller::RummyUserSettings::AutoHandSortingSetting;

namespace {

// Right- or left-handed hands while it lives.
struct RightHanded {
    explicit RightHanded(bool on) {
        Rummy::Table::RummyHandCardStack::rightHandModeSource = [on] { return on; };
    }
    ~RightHanded() { Rummy::Table::RummyHandCardStack::rightHandModeSource = nullptr; }
};

class HandSorting : public PlayScreen {
protected:
    // Gives the person exactly these cards (swapped with cards from
    // wherever they lie), then reloads the table.
    void GiveThePerson(const RummyCardList& wanted) {
        auto* round = logic->activeGameModel().currentRound();
        ASSERT_NE(round, nullptr);
        RummyCardList& mine = round->hands[0].allCards;
        ASSERT_EQ(mine.size(), wanted.size());
        std::vector<RummyCardList*> elsewhere{&round->drawStack.allCards,
                                              &round->discardStack.allCards};
        for (std::size_t h = 1; h < round->hands.size(); ++h)
            elsewhere.push_back(&round->hands[h].allCards);
        for (const RummyCard& card : wanted) {
            if (mine.Contains(card)) continue;
            const auto spare = std::find_if(
                mine.begin(), mine.end(), [&](const RummyCard& c) { return !wanted.Contains(c); });
            ASSERT_NE(spare, mine.end());
            bool swapped = false;
            for (RummyCardList* list : elsewhere) {
                auto at = std::find(list->begin(), list->end(), card);
                if (at == list->end()) continue;
                std::swap(*at, *spare);
                swapped = true;
                break;
            }
            ASSERT_TRUE(swapped) << card.ToString();
        }
        // The person's arranged order starts again from the new cards.
        round->hands[0].SetSortingOverrideEnabled(false, true);
        logic->RefreshAutomaticOrManualSorting();
        for (std::size_t h = 1; h < round->hands.size(); ++h)
            round->hands[h].RecalculateMelds(true);
        ASSERT_TRUE(table->LoadCardsFromModel(*round) && table->UpdatePlayfield());
    }
    std::vector<std::string> ShownOrder() const {
        std::vector<std::string> out;
        const auto* hand = table->handStack(0);
        for (int i = 0; i < hand->Count(); ++i)
            out.push_back(table->GetModelCard(*hand->Item(i))->ToString());
        return out;
    }
    static std::vector<std::string> Texts(const RummyCardList& cards) {
        std::vector<std::string> out;
        for (const RummyCard& c : cards) out.push_back(c.ToString());
        return out;
    }
};

constexpr int S = RummyCard::SUIT_SPADES, D = RummyCard::SUIT_DIAMONDS, C = RummyCard::SUIT_CLUBS,
              H = RummyCard::SUIT_HEARTS;
constexpr int A = RummyCard::RANK_ACE_LOW, J = RummyCard::RANK_JACK, K = RummyCard::RANK_KING;

RummyCard Card(int rank, int suit) {
    return RummyCard::Get(rank, suit, 0);
}

const RummyCardList kHand{Card(K, S), Card(2, C), Card(6, H), Card(A, S), Card(K, D),
                          Card(9, D), Card(5, H), Card(J, H), Card(K, C), Card(7, H)};

TEST_F(HandSorting, AutomaticMeldsGatherAtTheHandedEndAndTheDeadwoodFollowsTheOrder) {
    const RummyCardList deadwoodByRank{Card(2, C), Card(9, D), Card(J, H), Card(A, S)};
    const RummyCardList deadwoodBySuit{Card(9, D), Card(2, C), Card(J, H), Card(A, S)};
    const RummyCardList run{Card(5, H), Card(6, H), Card(7, H)};
    const RummyCardList kings{Card(K, D), Card(K, C), Card(K, S)};
    struct Case {
        bool bySuit;
        RummyCardList deadwood;
        bool rightHanded;
    } cases[] = {{false, deadwoodByRank, true},
                 {true, deadwoodBySuit, true},
                 {false, deadwoodByRank, false},
                 {true, deadwoodBySuit, false}};
    for (const auto& c : cases) {
        RightHanded handed(c.rightHanded);
        Build(1280, 720, false);
        gm.settings.autoHandSortingSetting = Setting::Melds;
        Deal(2, 1, 11);
        ASSERT_TRUE(UntilThePersonDraws());
        // Every deal starts by rank; the sort button's choice comes later.
        gm.settings.isSortingBySuit = c.bySuit;
        GiveThePerson(kHand);
        logic->SortHandBasedOnCurrentSuitSetting(false, false, false);
        std::vector<std::string> shown = ShownOrder();
        ASSERT_EQ(shown.size(), 10u);
        // The melds take the first six places right-handed, the last six
        // left-handed, each meld together.
        const auto meldsBegin = shown.begin() + (c.rightHanded ? 0 : 4);
        const auto deadBegin = shown.begin() + (c.rightHanded ? 6 : 0);
        EXPECT_EQ(std::vector<std::string>(deadBegin, deadBegin + 4), Texts(c.deadwood))
            << "by suit " << c.bySuit << ", right-handed " << c.rightHanded;
        EXPECT_EQ(Texts(*logic->activeGameModel().currentRound()->hands[0].TryGetOrderedHand()),
                  shown);
        std::vector<std::string> first(meldsBegin, meldsBegin + 3);
        std::vector<std::string> second(meldsBegin + 3, meldsBegin + 6);
        std::sort(first.begin(), first.end());
        std::sort(second.begin(), second.end());
        auto sorted = [](std::vector<std::string> v) {
            std::sort(v.begin(), v.end());
            return v;
        };
        const bool runFirst = first == sorted(Texts(run)) && second == sorted(Texts(kings));
        const bool kingsFirst = first == sorted(Texts(kings)) && second == sorted(Texts(run));
        EXPECT_TRUE(runFirst || kingsFirst) << "right-handed " << c.rightHanded;
        // Sorting a sorted hand, or organizing its melds again, keeps the order.
        logic->SortHandBasedOnCurrentSuitSetting(false, false, false);
        EXPECT_EQ(ShownOrder(), shown) << "right-handed " << c.rightHanded;
        table->handStack(0)->AttemptToOrganizeMelds(false);
        EXPECT_EQ(ShownOrder(), shown) << "right-handed " << c.rightHanded;
    }
}

TEST_F(HandSorting, WithoutAutomaticMeldsEveryCardTakesThePlainOrder) {
    gm.settings.autoHandSortingSetting = Setting::None;
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    GiveThePerson(kHand);
    logic->SortHandBasedOnCurrentSuitSetting(true, false, false);
    EXPECT_EQ(ShownOrder(), Texts({Card(2, C), Card(5, H), Card(6, H), Card(7, H), Card(9, D),
                                   Card(J, H), Card(K, D), Card(K, C), Card(K, S), Card(A, S)}));
    EXPECT_EQ(logic->SortHandBasedOnCurrentSuitSetting(true, false, false), 0);
}

TEST_F(HandSorting, AReorderedHandGivesTheModelItsOrderAndTheMeldsFoundInIt) {
    gm.settings.autoHandSortingSetting = Setting::None;
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    GiveThePerson(kHand);
    logic->SortHandBasedOnCurrentSuitSetting(false, false, false);
    const auto& model = logic->activeGameModel().currentRound()->hands[0];
    auto* hand = table->handStack(0);
    ASSERT_TRUE(hand->IsInManualSortMode());
    auto* six = table->GetCardObject(Card(6, H));
    ASSERT_EQ(hand->GetCardIndex(*six), 2) << "2c 5h 6h 7h ...";
    ASSERT_NE(hand->GetMeldIndexForCard(*six), -1);
    const int moves = logic->totalMovesMade();
    struct Step {
        int to;
        bool inRun;
    } steps[] = {{9, false}, {2, true}};
    for (const Step& step : steps) {
        hand->ApplyManualReorderingHandChange(*six, step.to, false);
        EXPECT_EQ(hand->GetCardIndex(*six), step.to);
        ASSERT_NE(model.TryGetOrderedHand(), nullptr);
        EXPECT_EQ(Texts(*model.TryGetOrderedHand()), ShownOrder()) << "to " << step.to;
        // Without automatic melds the model finds its melds in the order.
        EXPECT_EQ(model.GetMeldIndexForCard(Card(6, H)) != -1, step.inRun) << "to " << step.to;
        EXPECT_EQ(hand->GetMeldIndexForCard(*six) != -1, step.inRun) << "to " << step.to;
        EXPECT_NE(model.GetMeldIndexForCard(Card(K, C)), -1) << "the kings stay a meld";
    }
    // A preview leaves the model's order as it was.
    const auto committed = Texts(*model.TryGetOrderedHand());
    hand->ApplyManualReorderingHandChange(*six, 5, true);
    EXPECT_EQ(Texts(*model.TryGetOrderedHand()), committed);
    EXPECT_EQ(logic->totalMovesMade(), moves) << "an arrangement is no move";
}

TEST_F(HandSorting, AReorderWhileTheTableIsBehindTheModelKeepsThePersonsOrder) {
    gm.settings.autoHandSortingSetting = Setting::None;
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    GiveThePerson(kHand);
    logic->SortHandBasedOnCurrentSuitSetting(false, false, false);
    auto& model = logic->activeGameModel().currentRound()->hands[0];
    // The model has let a card go that the table still shows: the model
    // would refuse the shown order and start its own afresh.
    model.RemoveCard(Card(9, D), false);
    const auto before = Texts(*model.TryGetOrderedHand());
    ASSERT_NE(before, Texts(model.allCards)) << "the arranged order differs from the dealt one";
    auto* hand = table->handStack(0);
    hand->ApplyManualReorderingHandChange(*table->GetCardObject(Card(2, C)), 5, false);
    EXPECT_EQ(Texts(*model.TryGetOrderedHand()), before);
}

TEST_F(HandSorting, CardsADrawBringsIntoAMeldShrinkToTheMeldedScaleOverTheTween) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    GiveThePerson(kHand);
    logic->SortHandBasedOnCurrentSuitSetting(false, false, false);
    table->PositionAllCards();
    auto* handler = table->meldChangeAnimations();
    ASSERT_NE(handler, nullptr);
    handler->UpdateScales(1.0f, 0.5f);
    logic->gameplayTimingParameters.cardScaleTweenDuration = 0.4f;
    const auto* hand = &logic->activeGameModel().currentRound()->hands[0];
    // The seven of hearts has just come in: the run it completes joins.
    handler->HandleNewCard(hand, Card(7, H), true, nullptr);
    Frames(4, 0.05f);
    for (const RummyCard& c : {Card(5, H), Card(6, H), Card(7, H)}) {
        const float scale = table->GetCardObject(c)->GetNormalScaleValue();
        EXPECT_GT(scale, 0.5f) << c.ToString() << " halfway";
        EXPECT_LT(scale, 1.0f) << c.ToString() << " halfway";
    }
    Frames(6, 0.05f);
    for (const RummyCard& c : {Card(5, H), Card(6, H), Card(7, H)})
        EXPECT_FLOAT_EQ(table->GetCardObject(c)->GetNormalScaleValue(), 0.5f) << c.ToString();
    EXPECT_FLOAT_EQ(table->GetCardObject(Card(K, S))->GetNormalScaleValue(),
                    table->GetCardObject(Card(K, D))->GetNormalScaleValue())
        << "the kings were melded before";
}

TEST_F(HandSorting, TheMeldsGoToTheLeftEndInRightHandModeAndAChangeOfItReSortsTheHand) {
    gm.settings.autoHandSortingSetting = Setting::Melds;
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    GiveThePerson(kHand);
    logic->SortHandBasedOnCurrentSuitSetting(false, false, false);
    auto* hand = table->handStack(0);
    const auto& model = logic->activeGameModel().currentRound()->hands[0];
    // Six melded cards (a run and the kings) and four deadwood.
    auto meldedAt = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            if (!hand->IsCardInMelds(*hand->Item(i))) return false;
        return true;
    };
    for (const bool rightHanded : {false, true, false}) {
        RightHanded handed(rightHanded);
        EXPECT_EQ(hand->ShouldSortMeldsToLeft(), rightHanded);
        hand->HandleHandednessChanged();
        EXPECT_TRUE(rightHanded ? meldedAt(0, 6) : meldedAt(4, 10))
            << "right-handed " << rightHanded;
        EXPECT_FALSE(hand->IsCardInMelds(*hand->Item(rightHanded ? 6 : 3)));
        ASSERT_NE(model.TryGetOrderedHand(), nullptr);
        EXPECT_EQ(Texts(*model.TryGetOrderedHand()), ShownOrder()) << "the model follows";
    }
    // Once the person has moved cards around, the change leaves the order.
    logic->logicState()->hasMovedAroundCardsPostSortThisRound = true;
    const auto arranged = ShownOrder();
    RightHanded right(true);
    hand->HandleHandednessChanged();
    EXPECT_EQ(ShownOrder(), arranged);
}

TEST_F(HandSorting, ACardEnteringAHandTakesItsSortedPlaceOrTheEndWhenManuallySorted) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    // A computer player's hand is sorted by the table and has no manual order.
    auto* bot = table->handStack(1);
    ASSERT_GE(bot->Count(), 10);
    bot->SortHand(false, true, false, false);
    std::vector<KVT::Common::KVTCard*> sorted(bot->cards().begin(), bot->cards().end());
    for (const int at : {0, 4, bot->Count() - 1}) {
        auto* card = bot->Item(at);
        bot->RemoveAlways(card, false);
        EXPECT_EQ(bot->GetIndexForCard(*card), at);
        EXPECT_TRUE(bot->AddAlways(card, false));
        EXPECT_EQ(std::vector<KVT::Common::KVTCard*>(bot->cards().begin(), bot->cards().end()),
                  sorted)
            << "at " << at;
        EXPECT_FALSE(bot->AddAlways(card, false)) << "already held";
        EXPECT_EQ(bot->Count(), static_cast<int>(sorted.size()));
    }
    // The person's manually ordered hand takes a card at its end.
    auto* hand = table->handStack(0);
    ASSERT_TRUE(hand->IsInManualSortMode());
    auto* first = hand->Item(0);
    hand->RemoveAlways(first, false);
    ASSERT_TRUE(hand->AddAlways(first, false));
    EXPECT_EQ(hand->GetCardIndex(*first), hand->Count() - 1);
}

TEST_F(HandSorting, ACardFromAPileHeldOverAManualHandOpensAGapAtEveryIndexButTheFirst) {
    gm.settings.autoHandSortingSetting = Setting::None;
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    GiveThePerson(kHand);
    logic->SortHandBasedOnCurrentSuitSetting(false, false, false);
    auto* hand = table->handStack(0);
    ASSERT_TRUE(hand->IsInManualSortMode());
    table->PositionAllCards();
    KVT::Common::KVTCard* pileCard = table->drawStack()->GetTopCard();
    ASSERT_NE(pileCard, nullptr);
    const int n = hand->Count();
    std::vector<float> rest;
    for (int i = 0; i < n; ++i) rest.push_back(hand->GetPositionForCardIndex(i).x);
    auto settle = [&] {
        for (int f = 0; f < 60; ++f) Frames(1, 1.0f / 60.0f);
    };
    auto shownX = [&](int i) { return hand->Item(i)->GetTransform().LocalPosition().x; };
    for (const int at : {1, 4, n}) {
        int done = 0;
        hand->ApplyManualReorderingHandChange(*pileCard, at, true, [&done] { ++done; });
        EXPECT_EQ(hand->Count(), n) << "the card only passes over the hand";
        EXPECT_EQ(hand->GetCardIndex(*pileCard), -1);
        EXPECT_EQ(pileCard->myStack.Get(), table->drawStack()) << "it stays the pile's card";
        settle();
        EXPECT_GT(done, 0) << "at " << at;
        // The two cards either side of the gap stand further apart than
        // any two neighbours elsewhere.
        float widest = 0.0f, gap = 0.0f;
        for (int i = 1; i < n; ++i) {
            const float d = shownX(i) - shownX(i - 1);
            if (i == at)
                gap = d;
            else
                widest = std::max(widest, d);
        }
        if (at < n) {
            EXPECT_GT(gap, widest) << "at " << at;
        } else {
            EXPECT_LT(shownX(n - 1), rest[static_cast<std::size_t>(n - 1)]);
        }
    }
    // At the first place the hand only goes back to its own spread.
    hand->ApplyManualReorderingHandChange(*pileCard, 0, true);
    settle();
    for (int i = 0; i < n; ++i) EXPECT_NEAR(shownX(i), rest[static_cast<std::size_t>(i)], 1e-3f);
}

}  // namespace
