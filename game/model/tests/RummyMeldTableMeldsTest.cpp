/*
 * Checks the melds on the table: which cards may open one, lay off on one or take a joker's place,
 * and which target is suggested when several fit. The tests fill a table through AddCards and then
 * query it, and later expectations depend on the cards added before them. Targets are given as a
 * stack number with a position, either in a list or through output arguments. Those arguments are
 * written on refusal too, with values that differ from query to query, so the return value is what
 * tells success.
 */
#include "game/model/rummy/RummyModelTableMelds.h"

#include <gtest/gtest.h>

#include "ModelLogCapture.h"

using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyModelTableMelds;
using Location = RummyModelTableMelds::Location;

namespace {

// A trailing t means a joker, so "At" is joker 1 and not an ace.
RummyCardList L(const char* text) {
    return RummyCardList::UnitTestFromString(text);
}
RummyCard C(const char* text) {
    return L(text).front();
}

}  // namespace

TEST(RummyMeldTableMeldsTest, NewTable) {
    const RummyModelTableMelds table(6);
    ASSERT_EQ(table.melds.size(), 20u);
    // Twenty melds starting at stack 6 end at stack 25, and the static conversions use the same
    // offset: meld index 3 is stack 9.
    EXPECT_EQ(table.melds.front().id, 6);
    EXPECT_EQ(table.melds.back().id, 25);
    EXPECT_EQ(RummyModelTableMelds::STACK_IDX_FROM_MELD(3), 9);
    EXPECT_EQ(RummyModelTableMelds::MELD_IDX_FROM_STACK(9), 3);
    EXPECT_EQ(table.GetSuggestedStackIdxForNewMeld(), 6);
    EXPECT_TRUE(table.IsStackEmpty(6));
    // Stacks 5 and 26 lie just outside the table. They count as not empty, so a caller looking for
    // a free meld does not pick them.
    EXPECT_FALSE(table.IsStackEmpty(5));
    EXPECT_FALSE(table.IsStackEmpty(26));
    EXPECT_FALSE(table.CanCreateNewMeld(26, L("5h 6h 7h")));
    EXPECT_TRUE(table.CanCreateNewMeld(25, L("5h 6h 7h")));
    EXPECT_FALSE(table.CanCreateNewMeld(6, L("5h 6h 8h")));
    // A new meld is offered the first free stack alone, not all twenty empty ones.
    EXPECT_EQ(table.GetAllPossibleStackIdxLocation(L("5h 6h 7h")), (std::vector<Location>{{6, 0}}));
    EXPECT_TRUE(table.GetAllPossibleStackIdxLocation(L("5h 6h 8h")).empty());
}

TEST(RummyMeldTableMeldsTest, LayoffsAndJokerSwaps) {
    RummyModelTableMelds table(6);
    // The table gets a run on 6, a set on 7 and, on 9, a run with a joker as its six. Stack 8
    // stays empty, which is why the three queens further down are sent there.
    table.AddCards(6, L("5h 6h 7h"), 0, false);
    table.AddCards(7, L("Ks Kh Kd"), 0, false);
    table.AddCards(9, L("5c At 7c"), 0, false);

    // Position 0 is in front of the meld and card count plus one is behind it, so 4 is the far end
    // of three cards. Position 2 names the middle card, where nothing can be laid off.
    EXPECT_TRUE(table.CanLayoffCardOnMeld(6, C("4h"), 0));
    EXPECT_TRUE(table.CanLayoffCardOnMeld(6, C("8h"), 4));
    EXPECT_FALSE(table.CanLayoffCardOnMeld(6, C("8h"), 2));
    EXPECT_FALSE(table.CanLayoffCardOnMeld(6, C("4h"), 4));
    int position = 0;
    std::vector<int> positions;
    // A joker fits both ends of the run. The list gives both, while the single recommended
    // position is the far end.
    EXPECT_TRUE(table.GetAllRecommendedLayoffOnMeld(6, C("2t"), position, positions));
    EXPECT_EQ(position, 4);
    EXPECT_EQ(positions, (std::vector<int>{0, 4}));
    // The position after a refusal depends on the cause: -1 when the card does not fit, 0 when the
    // stack does not exist. As 0 is also a valid place, the position alone cannot tell a refusal.
    EXPECT_FALSE(table.GetAllRecommendedLayoffOnMeld(6, C("9h"), position, positions));
    EXPECT_EQ(position, -1);
    EXPECT_FALSE(table.GetAllRecommendedLayoffOnMeld(30, C("8h"), position, positions));
    EXPECT_EQ(position, 0);

    // On a set both ends do the same: the front only when asked for.
    EXPECT_EQ(table.GetAllPossibleLayoffLocations(C("Kc"), false), (std::vector<Location>{{7, 4}}));
    EXPECT_EQ(table.GetAllPossibleLayoffLocations(C("Kc"), true),
              (std::vector<Location>{{7, 0}, {7, 4}}));
    RummyCard otherKing = C("Ks");
    // The other deck makes this a different card, but the set already has a king of spades and
    // takes each suit once.
    otherKing.deck = 1;
    EXPECT_TRUE(table.GetAllPossibleLayoffLocations(otherKing, true).empty());
    EXPECT_FALSE(table.CanAnyCardLayoff(L("Qd 2s")));
    EXPECT_TRUE(table.CanAnyCardLayoff(L("Qd 8h")));

    std::optional<RummyCard> joker;
    RummyCard six = C("6c");
    for (int deck : {0, 1}) {
        // A swap compares rank and suit and ignores the deck, so the six of clubs from either deck
        // frees the joker.
        six.deck = deck;
        EXPECT_TRUE(table.CanJokerSwap(9, six, 2, joker));
        EXPECT_EQ(joker, C("At"));
    }
    EXPECT_FALSE(table.CanJokerSwap(9, C("6h"), 2, joker));
    // The loop left a joker in this variable, so the refusal must have cleared it.
    EXPECT_FALSE(joker);
    // A joker cannot be swapped for a joker, although it could stand for the six.
    EXPECT_FALSE(table.CanJokerSwap(9, C("2t"), 2, joker));
    EXPECT_EQ(table.GetAllPossibleJokerSwapLocations(C("6c")), (std::vector<Location>{{9, 2}}));
    EXPECT_TRUE(table.CanCardBeJokerSwappedWithAnyMelds(C("6c")));
    EXPECT_FALSE(table.CanCardBeJokerSwappedWithAnyMelds(C("2t")));

    // One card that swaps on stack 9 and lays off elsewhere: the swap first.
    table.AddCards(6, L("4h"), 0, false);
    table.AddCards(10, L("7s 7h 7d"), 0, false);
    EXPECT_EQ(table.GetSuggestedStackIdxLocation(L("6c"), position), 9);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(table.GetSuggestedStackIdxLocation(L("8h"), position), 6);
    // Stack 6 now holds four cards, 4h to 7h, so its far end has moved from 4 to 5.
    EXPECT_EQ(position, 5);
    EXPECT_EQ(table.GetSuggestedStackIdxLocation(L("Qs Qh Qd"), position), 8);
    EXPECT_EQ(position, 0);
    // Two queens are too few to open a meld and fit none on the table.
    EXPECT_EQ(table.GetSuggestedStackIdxLocation(L("Qs Qh"), position), -1);
    // One card: its joker swaps, then its lay-offs.
    RummyCardList secondDeck = L("3c 4c 5c");
    // The other deck keeps this 5c distinct from the one already on stack 9.
    for (RummyCard& card : secondDeck) card.deck = 1;
    table.AddCards(11, secondDeck, 0, false);
    EXPECT_EQ(table.GetAllPossibleStackIdxLocation(L("6c")),
              (std::vector<Location>{{9, 2}, {11, 4}}));
    // For the set on stack 10 this list includes the front as well as the far end, like the
    // lay-off query with its flag set.
    EXPECT_EQ(table.GetAllPossibleStackIdxLocation(L("7c")),
              (std::vector<Location>{{10, 0}, {10, 4}}));

    // Swapping: the card goes in, the joker comes out.
    table.AddCards(9, L("6c"), 2, false);
    // Position 2 was the joker's own place, as the swap queries reported, so the six ends up
    // between the five and the seven.
    table.RemoveCard(9, C("At"));
    EXPECT_EQ(table.GetMeld(9)->allCards, L("5c 6c 7c"));
}

TEST(RummyMeldTableMeldsTest, RefusedAndFullTable) {
    ModelLogCapture log;
    RummyModelTableMelds table(6);
    // Three refusals with different causes: cards that form no meld, a stack that does not exist,
    // and an empty list. Each logs one error and leaves the table unchanged.
    table.AddCards(6, L("5h 6h 8h"), 0, false);
    table.AddCards(30, L("5h 6h 7h"), 0, false);
    table.AddCards(6, RummyCardList(), 0, false);
    EXPECT_TRUE(table.IsStackEmpty(6));
    ASSERT_EQ(log.errors.size(), 3u);
    // rfind with start 0 can match only at the beginning, so comparing its result with 0 tests for
    // a prefix.
    EXPECT_EQ(log.errors[0].rfind("Error ineligible meld selection", 0), 0u);

    // Writing allCards directly goes around AddCards and its checks, so the same three cards can
    // fill all twenty melds.
    for (int stack = 6; stack <= 25; ++stack) table.GetMeld(stack)->allCards = L("5h 6h 7h");
    // Asking for a new stack on a full table logs the fourth error. The queries after it must
    // leave the count at 4.
    EXPECT_EQ(table.GetSuggestedStackIdxForNewMeld(), -1);
    ASSERT_EQ(log.errors.size(), 4u);
    EXPECT_EQ(log.errors[3].rfind(
                  "CRITICAL GAMEPLAY ERROR, there are no available melds for gameplay.", 0),
              0u);
    EXPECT_TRUE(table.GetAllPossibleStackIdxLocation(L("9s 9h 9d")).empty());
    // Where a group could go on a full table: nowhere, and no gameplay error.
    int position = 5;
    EXPECT_EQ(table.GetSuggestedStackIdxLocation(L("9s 9h 9d"), position), -1);
    // The starting value 5 shows that the refusal really writes 0 here.
    EXPECT_EQ(position, 0);
    EXPECT_EQ(log.errors.size(), 4u) << log.All();
}

TEST(RummyMeldTableMeldsTest, DeadwoodLayoffs) {
    RummyModelTableMelds table(6);
    table.AddCards(6, L("7s 7h 7d"), 0, false);
    table.AddCards(7, L("5s 6s 7s"), 0, false);
    std::int32_t stack = 0;
    int position = 0;
    // The joker bridges to the nine of spades: a connection beats the set.
    EXPECT_EQ(table.GetBestLayoffForJokerDeadwoodCard(L("9s Kd"), C("At"), false, stack, position),
              L("At"));
    EXPECT_EQ(stack, 7);
    EXPECT_EQ(position, 4);
    // With the flag true, only a connection to the deadwood counts. Here the joker stands for 4s,
    // between 3s and the table's 5s, so it goes in front.
    EXPECT_EQ(table.GetBestLayoffForJokerDeadwoodCard(L("3s"), C("At"), true, stack, position),
              L("At"));
    EXPECT_EQ(stack, 7);
    EXPECT_EQ(position, 0);
    // The king connects to nothing, so the same flag gives no lay-off, and the outputs become -1
    // and 0.
    EXPECT_FALSE(table.GetBestLayoffForJokerDeadwoodCard(L("Kd"), C("At"), true, stack, position));
    EXPECT_EQ(stack, -1);
    EXPECT_EQ(position, 0);
    // No connection: the set.
    EXPECT_EQ(table.GetBestLayoffForJokerDeadwoodCard(L("Kd"), C("At"), false, stack, position),
              L("At"));
    EXPECT_EQ(stack, 6);
    EXPECT_EQ(position, 4);

    EXPECT_EQ(table.GetLayoffForDeadwoodCard(C("8s"), stack, position), L("8s"));
    EXPECT_EQ(stack, 7);
    EXPECT_EQ(position, 4);
    EXPECT_FALSE(table.GetLayoffForDeadwoodCard(C("Qd"), stack, position));
    // On refusal this query leaves 25, which is a real stack number, unlike the -1 of the joker
    // query. Test the returned card, not the stack.
    EXPECT_EQ(stack, 25);
    EXPECT_EQ(position, -1);
}

TEST(RummyMeldTableMeldsTest, LayoffChains) {
    RummyModelTableMelds table(6);
    table.AddCards(6, L("5h 6h 7h"), 0, false);
    table.AddCards(7, L("Ks Kh Kd"), 0, false);
    table.AddCards(8, L("4c 5c 6c"), 0, false);
    RummyCardList deadwood = L("9h Kc 2c At 2t");
    // The list is passed by pointer because the call rewrites it. One joker goes to each bridge:
    // At stands for 8h between 7h and 9h, and 2t for 3c between 2c and 4c.
    const auto chains = table.GetLayoffChains(&deadwood);
    ASSERT_EQ(chains.size(), 3u);
    // The nine of hearts a joker beyond the run; the two of clubs a joker
    // before the other run (nearest card first); the king of clubs on the set.
    EXPECT_EQ(chains[0].toIndex, 6);
    EXPECT_EQ(chains[0].toPosition, 4);
    EXPECT_EQ(chains[0].chain.ToString(), "At 9h");
    EXPECT_EQ(chains[1].toIndex, 8);
    EXPECT_EQ(chains[1].toPosition, 0);
    EXPECT_EQ(chains[1].chain.ToString(), "2t 2c");
    EXPECT_EQ(chains[2].toIndex, 7);
    EXPECT_EQ(chains[2].toPosition, 4);
    EXPECT_EQ(chains[2].chain.ToString(), "Kc");
    // The deadwood: natural cards by value, no joker left over.
    EXPECT_EQ(deadwood.ToString(), "2c 9h Kc");

    // A joker no chain needs lengthens the first chain, and one left over
    // returns to the deadwood.
    RummyModelTableMelds run(6);
    run.AddCards(6, L("9h Th Jh"), 0, false);
    deadwood = L("Qh At 2t 3t");
    const auto grown = run.GetLayoffChains(&deadwood);
    ASSERT_EQ(grown.size(), 1u);
    // Behind the jack come the queen, then At as king and 2t as ace. Nothing follows a high ace,
    // so 3t is the joker left over.
    EXPECT_EQ(grown[0].chain.ToString(), "Qh At 2t");
    EXPECT_EQ(deadwood.ToString(), "Qh 3t");

    RummyCardList none;
    EXPECT_TRUE(table.GetLayoffChains(&none).empty());
    EXPECT_TRUE(table.GetLayoffChains(nullptr).empty());
}
