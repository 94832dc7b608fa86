/*
 * Checks how a stack stores cards from bottom to top, how its playable cards are chosen from them,
 * and where a meld stack puts inserted cards. The Set...Playable calls replace the playable list,
 * so each expectation depends on the latest one.
 */
#include "game/model/rummy/RummyModelStack.h"

#include <gtest/gtest.h>

#include "game/model/rummy/RummyModelStackMeld.h"

using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyModelStack;
using Rummy::Model::RummyModelStackMeld;

namespace {

RummyCardList L(const char* text) {
    return RummyCardList::UnitTestFromString(text);
}

}  // namespace

TEST(RummyModelStackTest, CardsAndPlayableCards) {
    RummyModelStack stack(5);
    EXPECT_EQ(stack.id, 5);
    // An empty stack has no top card, and the call must cope with that.
    stack.SetTopPlayable();
    EXPECT_TRUE(stack.playableCards.empty());
    stack.AddCards(L("4h 9c Kd"), false);
    // An empty optional adds nothing, so the stack holds four cards after the next call.
    stack.AddCard(std::nullopt, false);
    stack.AddCard(RummyCard(2, RummyCard::SUIT_SPADES), false);
    EXPECT_EQ(stack.allCards, L("4h 9c Kd 2s"));
    EXPECT_EQ(stack.GetTopCard(), RummyCard(2, RummyCard::SUIT_SPADES));
    // Counting starts at 0 on the top card, so 3 is the bottom one of four and 4 finds nothing.
    EXPECT_EQ(stack.GetCardFromTop(3), RummyCard(4, RummyCard::SUIT_HEARTS));
    EXPECT_FALSE(stack.GetCardFromTop(4));

    stack.SetTopPlayable();
    EXPECT_EQ(stack.playableCards, L("2s"));
    stack.SetAllPlayableExcept(RummyCard(9, RummyCard::SUIT_CLUBS));
    EXPECT_EQ(stack.playableCards, L("4h Kd 2s"));
    stack.SetAllPlayableExcept(std::nullopt);
    EXPECT_EQ(stack.playableCards, stack.allCards);

    // Removal compares the deck too: this nine comes from the other deck, so all four cards stay.
    stack.RemoveCard(RummyCard(9, RummyCard::SUIT_CLUBS, 1), false);
    EXPECT_EQ(stack.allCards.size(), 4u);
    stack.RemoveCards(L("9c 2s"), false);
    EXPECT_EQ(stack.allCards, L("4h Kd"));
}

TEST(RummyModelStackTest, MeldInsertPositions) {
    // Both 0 and 1 mean the front, as does a negative position. 2 inserts behind the first card,
    // and anything past the end, such as 9, appends.
    const struct {
        int position;
        const char* result;
    } cases[] = {{0, "3h 4h 5h 6h 7h"}, {1, "3h 4h 5h 6h 7h"}, {2, "5h 3h 4h 6h 7h"},
                 {4, "5h 6h 7h 3h 4h"}, {9, "5h 6h 7h 3h 4h"}, {-3, "3h 4h 5h 6h 7h"}};
    for (const auto& c : cases) {
        RummyModelStackMeld meld(6);
        meld.allCards = L("5h 6h 7h");
        meld.InsertCards(L("3h 4h"), c.position, false);
        EXPECT_EQ(meld.allCards.ToString(), c.result) << c.position;
    }
    // Cards are added at the end when the meld stays valid, else in front.
    RummyModelStackMeld meld(7);
    meld.allCards = L("5h 6h 7h");
    meld.AddCards(L("8h"), false);
    meld.AddCards(L("4h"), false);
    EXPECT_EQ(meld.allCards.ToString(), "4h 5h 6h 7h 8h");
}
