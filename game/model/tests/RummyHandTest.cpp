#include "game/model/rummy/RummyModelStackHand.h"

#include <gtest/gtest.h>

#include <string>

#include "ModelLogCapture.h"

using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyModelStackHand;

namespace {

RummyCardList L(const char* text) {
    return RummyCardList::UnitTestFromString(text);
}

std::string Melds(const RummyModelStackHand& hand) {
    return hand.melds() ? RummyCardList::ListToString(*hand.melds()) : "unknown";
}

RummyModelStackHand MakeHand(const char* cards) {
    RummyModelStackHand hand(0);
    for (const RummyCard& card : L(cards)) hand.AddCard(card, true);
    hand.RecalculateMelds(false);
    return hand;
}

}  // namespace

TEST(RummyHandTest, MeldsFollowEveryChange) {
    RummyModelStackHand hand(1);
    EXPECT_FALSE(hand.melds());
    EXPECT_EQ(hand.numCardsInMelds(), 0);
    EXPECT_EQ(hand.deadwoodValueWithJokerPenalty(), 0);
    hand.AddCards(L("4h 5h Kd"), false);
    EXPECT_EQ(Melds(hand), "");
    hand.AddCard(RummyCard(6, RummyCard::SUIT_HEARTS), false);
    EXPECT_EQ(Melds(hand), "4h 5h 6h");
    EXPECT_EQ(hand.numCardsInMelds(), 3);
    EXPECT_TRUE(hand.IsCardInAMeld(RummyCard(5, RummyCard::SUIT_HEARTS)));
    EXPECT_EQ(hand.GetMeldIndexForCard(RummyCard(13, RummyCard::SUIT_DIAMONDS)), -1);
    hand.AddCard(RummyCard(1, RummyCard::SUIT_JOKERS), false);
    EXPECT_EQ(Melds(hand), "4h 5h 6h At");
    hand.RemoveCards(L("5h At"), false);
    EXPECT_EQ(Melds(hand), "");
    EXPECT_EQ(hand.deadwood(), L("4h Kd 6h"));
    hand.AddCard(std::nullopt, false);
    hand.RemoveCard(RummyCard(9, RummyCard::SUIT_CLUBS), false);
    EXPECT_EQ(hand.allCards, L("4h Kd 6h"));

    hand.SetArrangement(hand.melds(), L("At Kd"));
    EXPECT_EQ(hand.deadwoodValueWithJokerPenalty(), 25);
    EXPECT_EQ(hand.deadwoodValueIgnoreJokers(), 10);
}

// The arrangement is worked out when read, but it is the one found for the
// hand as it was at its last recalculating change: a change without a
// recalculation, or switching the player's order off, does not alter it.
TEST(RummyHandTest, AnArrangementReadLateIsTheOneOfTheLastRecalculatingChange) {
    RummyModelStackHand hand = MakeHand("As 2s 3s");
    hand.AddCard(RummyCard(4, RummyCard::SUIT_SPADES), false);
    hand.AddCard(RummyCard(5, RummyCard::SUIT_SPADES), true);
    EXPECT_EQ(Melds(hand), "As 2s 3s 4s");
    EXPECT_TRUE(hand.deadwood()->empty());

    // In the player's order only neighbours meld; dropping the order keeps
    // the melds found over it.
    RummyModelStackHand ordered = MakeHand("3s As 2s 9h");
    ordered.SetSortingOverrideEnabled(true, true);
    ASSERT_TRUE(ordered.UpdateOrderOfCardsInHand(L("3s As 2s 9h")));
    ordered.AddCard(RummyCard(13, RummyCard::SUIT_DIAMONDS), false);
    ordered.SetSortingOverrideEnabled(false, false);
    EXPECT_EQ(Melds(ordered), "");
    EXPECT_EQ(ordered.deadwood()->size(), 5u);
}

TEST(RummyHandTest, SortingOverride) {
    RummyModelStackHand hand = MakeHand("4h 5h 6h Kc 7h 2d 9s");
    hand.SetSortingOverrideEnabled(true, false);
    ASSERT_TRUE(hand.TryGetOrderedHand());
    EXPECT_EQ(*hand.TryGetOrderedHand(), hand.allCards);
    EXPECT_FALSE(hand.automaticallyMakeMeldsEnabled());
    // In the player's order only neighbours meld.
    EXPECT_EQ(Melds(hand), "4h 5h 6h");
    hand.SetSortingOverrideEnabled(true, false);
    EXPECT_EQ(*hand.TryGetOrderedHand(), hand.allCards);

    // A drawn card goes to the end of the player's order.
    hand.AddCard(RummyCard(8, RummyCard::SUIT_HEARTS), false);
    EXPECT_EQ(hand.TryGetOrderedHand()->back(), RummyCard(8, RummyCard::SUIT_HEARTS));
    EXPECT_EQ(Melds(hand), "4h 5h 6h");
    // So do several cards at once, each in a meld or in the deadwood.
    hand.AddCards(L("Jc Qc"), false);
    EXPECT_EQ(*hand.TryGetOrderedHand(), L("4h 5h 6h Kc 7h 2d 9s 8h Jc Qc"));
    EXPECT_EQ(hand.deadwood(), L("Kc 7h 2d 9s 8h Jc Qc"));
    hand.RemoveCards(L("Jc Qc"), false);
    hand.RemoveCard(RummyCard(2, RummyCard::SUIT_DIAMONDS), false);
    EXPECT_EQ(*hand.TryGetOrderedHand(), L("4h 5h 6h Kc 7h 9s 8h"));

    // Regrouping on request, with or without the jokers.
    hand.SetSortingOverrideMakeMelds(true, false);
    EXPECT_TRUE(hand.automaticallyMakeMeldsEnabled());
    hand.RecalculateMelds(true);
    EXPECT_EQ(Melds(hand), "4h 5h 6h 7h 8h");

    // Disabling keeps the melds until the next recalculation.
    hand.SetSortingOverrideEnabled(false, false);
    EXPECT_FALSE(hand.sortingOverrideEnabled());
    EXPECT_EQ(Melds(hand), "4h 5h 6h 7h 8h");

    // The arranged order and the hand differ in count: the hand's order.
    hand.SetSortingOverrideEnabled(true, true);
    hand.allCards.push_back(RummyCard(3, RummyCard::SUIT_CLUBS));
    EXPECT_EQ(&hand.orderedCards(), &hand.allCards);
}

TEST(RummyHandTest, PlayerOrderMustHoldExactlyTheHandsCards) {
    constexpr const char* kMismatch =
        "Ordered hand rejected.\nCards provided do not exactly match cards in hand.";
    constexpr const char* kDuplicates = "Ordered hand rejected.\nDuplicates are seen in hand.";
    const struct {
        const char* order;
        int changedIndex;  // the card at this index gets changedDeck
        int changedDeck;
        const char* error;  // none: accepted
    } cases[] = {
        {"Kc 4h 5h 6h 7h 2d 9s", -1, 0, nullptr},
        {"Kc 4h 5h 6h 7h 2d 9s", 1, 1, kMismatch},    // the other deck's copy
        {"Kc 4h 5h 6h 7h 2d 4h", 6, 0, kDuplicates},  // one card twice
        {"Kc 4h 5h 6h 7h 2d", -1, 0, kMismatch},      // shorter: a card would vanish
        {"Kc 4h 5h 6h 7h 2d 9s Qd", -1, 0, kMismatch},
        {"Kc 4h 5h 6h 7h 2d Qd", -1, 0, kMismatch},
        {"", -1, 0, kMismatch},
    };
    for (const auto& c : cases) {
        ModelLogCapture log;
        RummyModelStackHand hand = MakeHand("4h 5h 6h Kc 7h 2d 9s");
        const RummyCardList cards = hand.allCards;
        hand.SetSortingOverrideEnabled(true, true);
        hand.SetSortingOverrideMakeMelds(true, true);
        RummyCardList order = L(c.order);
        if (c.changedIndex >= 0)
            order[static_cast<std::size_t>(c.changedIndex)].deck = c.changedDeck;
        EXPECT_EQ(hand.UpdateOrderOfCardsInHand(order), c.error == nullptr) << c.order;
        EXPECT_EQ(hand.allCards, cards) << c.order;
        ASSERT_TRUE(hand.sortingOverrideEnabled());
        if (c.error == nullptr) {
            EXPECT_EQ(*hand.TryGetOrderedHand(), order);
            EXPECT_TRUE(log.errors.empty());
            EXPECT_EQ(Melds(hand), "4h 5h 6h 7h");
        } else {
            // Back to the hand's own order with both switches off.
            EXPECT_EQ(*hand.TryGetOrderedHand(), cards) << c.order;
            EXPECT_FALSE(hand.automaticallyMakeMeldsEnabled());
            ASSERT_EQ(log.errors.size(), 1u) << c.order;
            EXPECT_EQ(log.errors[0].rfind(c.error, 0), 0u) << log.errors[0];
            EXPECT_EQ(Melds(hand), "4h 5h 6h");
        }
    }
    RummyModelStackHand plain = MakeHand("4h 5h 6h");
    EXPECT_FALSE(plain.UpdateOrderOfCardsInHand(L("6h 5h 4h")));

    // A hand that lists one card twice is repaired to its distinct cards.
    ModelLogCapture log;
    RummyModelStackHand twice = MakeHand("4h 5h 6h");
    twice.allCards.push_back(RummyCard(4, RummyCard::SUIT_HEARTS));
    twice.SetSortingOverrideEnabled(true, true);
    EXPECT_FALSE(twice.UpdateOrderOfCardsInHand(L("6h 5h 4h")));
    EXPECT_EQ(twice.allCards, L("4h 5h 6h"));
    EXPECT_EQ(*twice.TryGetOrderedHand(), L("4h 5h 6h"));
}

TEST(RummyHandTest, Texts) {
    RummyModelStackHand hand(0);
    hand.SetArrangement(std::vector<RummyCardList>{L("As 2s 3s"), L("7h 7d 7c")}, L("Kd 9c"));
    EXPECT_EQ(hand.ToString(), "As 2s 3s, 7h 7d 7c,  : Kd 9c");

    hand.allCards = {RummyCard(1, RummyCard::SUIT_SPADES, 0),
                     RummyCard(10, RummyCard::SUIT_HEARTS, 1),
                     RummyCard(3, RummyCard::SUIT_JOKERS, 0)};
    EXPECT_EQ(hand.GetOrderedHandString(), "As0 Th1 3t0");
    hand.SetSortingOverrideEnabled(true, true);
    EXPECT_EQ(hand.GetOrderedHandString(), "As0Th13t0");
    EXPECT_EQ(hand.ToString(), "As0Th13t0");
}
