// The round's questions about the current turn, jokers and melds, and the
// round so far.
#include <gtest/gtest.h>

#include "game/model/tests/RummyRoundTestHelpers.h"

namespace {

using namespace RummyTest;

// Plays scripted rounds to known points and checks what the round's query methods then answer
// about the current turn, earlier turns, stolen jokers and meld owners. Each test deals fixed
// hands through ScriptedRound, whose sends advance to the next wait once an input is accepted, so
// the inputs must follow the order search, draw, table plays, discard. The seat after the dealer
// plays first. The hand size set here must equal the length of the scripted hands, since cards are
// dealt in blocks and a mismatch would shift them into other seats or the stock.
std::shared_ptr<RummyModelRules> Rules(int players, int startingCards) {
    auto rules = MakeRules(players, 1, 2);
    rules->numberOfStartingCards = startingCards;
    return rules;
}

TEST(RummyRoundQueryTest, TurnQueries) {
    // Seat 0 plays first.
    ScriptedRound s(Rules(2, 8), {"5h 6h 7h 8h 9c 9d 9s Kc", "2c 3c 4c Qd Js 3d 9h 7d"},
                    "Td 2s 6c Ks", 1);
    RummyModelRound& round = s.round();
    EXPECT_FALSE(round.HasAppUserDrawnACardAndNotDiscardedACardOnTheirTurn());
    s.SkipSearch();
    s.DrawStock();  // 2s
    EXPECT_TRUE(round.HasAppUserDrawnACardAndNotDiscardedACardOnTheirTurn());
    bool fromStock = false;
    EXPECT_EQ(round.GetCardDrawnThisTurn(fromStock), Card("2s"));
    EXPECT_TRUE(fromStock);
    // The count is taken before the draw: seat 0 now holds nine cards but started with 8. Seat 1
    // has not had a turn yet and gives 0.
    EXPECT_EQ(round.GetNumberCardsAtStartOfTurn(0), 8);
    EXPECT_EQ(round.GetNumberCardsAtStartOfTurn(1), 0);

    ASSERT_TRUE(s.Meld("5h 6h 7h", 6));
    // Position 4 is one past the three cards on stack 6, which means the end of the run; position
    // 0 would mean its front.
    ASSERT_TRUE(s.Play("8h", 6, 4));
    ASSERT_TRUE(s.Meld("9c 9d 9s", 7));
    EXPECT_EQ(round.GetNumberOfTableActionsMadeThisTurn(), 3);
    EXPECT_EQ(round.GetNewMeldCountThisTurn(), 2);
    EXPECT_EQ(round.GetLayoffCountThisTurn(), 1);
    EXPECT_EQ(round.GetLastTableMoveThisTurn(), nullptr);  // a meld, not a swap
    EXPECT_EQ(round.GetPlayerIndexWhoOwnsMeldAtStackIdx(7), 0);
    EXPECT_EQ(round.GetPlayerIndexWhoOwnsMeldAtStackIdx(8), -1);
    // Seat 0 held nine cards and has put down 3 + 1 + 3, so two are left, Kc and 2s. Discarding Kc
    // leaves one card and the round goes on.
    EXPECT_FALSE(round.IsCurrentPlayerOutOfCards());
    ASSERT_TRUE(s.Discard("Kc"));
    EXPECT_FALSE(round.HasAppUserDrawnACardAndNotDiscardedACardOnTheirTurn());

    s.SkipSearch();
    s.DrawDiscard();  // Kc
    EXPECT_EQ(round.GetCardDrawnThisTurn(fromStock), Card("Kc"));
    EXPECT_FALSE(fromStock);
    EXPECT_FALSE(round.HasAppUserDrawnACardAndNotDiscardedACardOnTheirTurn());  // a bot's turn
    EXPECT_EQ(round.GetNumberOfTableActionsMadeThisTurn(), 0);
    EXPECT_EQ(round.GetNumberOfActionsMadeByAppUser(), 5);  // draw, 2 melds, lay-off, discard
    EXPECT_TRUE(round.HasPlayerMadeOnlyOneMove(1));         // two draws in all
    EXPECT_EQ(round.GetNumberOfSingleCardsLaidOff(false), 1);
    EXPECT_EQ(round.GetNumberOfSingleCardsLaidOff(true), 0);
    // Seat 1's lay-off does not count for the person's statistics.
    ASSERT_TRUE(s.Play("Td", 6, 5) == nullptr);  // Td is the up-card, not held
    ASSERT_TRUE(s.Meld("2c 3c 4c", 8));
    // The run on stack 6 now has four cards, 5h to 8h, so its end is position 5. It belongs to
    // seat 0, but seat 1 may extend it.
    ASSERT_TRUE(s.Play("9h", 6, 5));
    EXPECT_EQ(round.GetNumberOfSingleCardsLaidOff(false), 1);
}

TEST(RummyRoundQueryTest, PlayersCloseToGoingOut) {
    ScriptedRound s(Rules(3, 2), {"5h 6h", "2c 3c", "Qd Js"}, "Td 2s 6c Ks", 2);
    RummyModelRound& round = s.round();
    // All three seats hold two cards. The first argument is the card limit and the second a seat
    // to leave out, so the lowest matching seat is 0, or 1 when seat 0 is left out; -1 means none.
    EXPECT_EQ(round.GetPlayerCloseToGoingOut(2, -1), 0);
    EXPECT_EQ(round.GetPlayerCloseToGoingOut(2, 0), 1);
    EXPECT_EQ(round.GetPlayerCloseToGoingOut(1, -1), -1);
    // With three arguments the first names a seat, then come the limit and the seat left out.
    // Asking for seat 1 while leaving it out gives -1, as does seat 3, which does not exist; -1 as
    // the first argument searches the seats.
    EXPECT_EQ(round.GetPlayerCloseToGoingOut(2, 2, -1), 2);
    EXPECT_EQ(round.GetPlayerCloseToGoingOut(1, 2, 1), -1);
    EXPECT_EQ(round.GetPlayerCloseToGoingOut(3, 2, -1), -1);
    EXPECT_EQ(round.GetPlayerCloseToGoingOut(-1, 2, 0), 1);
    EXPECT_TRUE(round.IsPlayerCloseToGoingOut(1, 2));
    EXPECT_FALSE(round.IsPlayerCloseToGoingOut(1, 1));
    EXPECT_FALSE(round.IsPlayerCloseToGoingOut(-1, 1));
}

TEST(RummyRoundQueryTest, StolenJokersOfTheTurn) {
    // Seat 1 plays first and lays two jokers down; seat 0 takes both.
    ScriptedRound s(Rules(2, 9), {"6h 9c Jc Qc 3d 4d 2s 8s Kd", "5h At 7h 9s 9d 2t Kc Qs 4c"},
                    "Td 3s 5c 6c 7c", 0);
    RummyModelRound& round = s.round();
    s.SkipSearch();
    s.DrawStock();
    ASSERT_TRUE(s.Meld("5h At 7h", 6));
    ASSERT_TRUE(s.Meld("9s 9d 2t", 7));
    ASSERT_TRUE(s.Discard("3s"));

    s.SkipSearch();
    s.DrawStock();
    // For a swap the position is the joker's place counted from 1: At is second in 5h At 7h, and
    // 2t is third in 9s 9d 2t.
    auto first = std::dynamic_pointer_cast<RummyModelActionMoveJokerSwap>(s.Play("6h", 6, 2));
    ASSERT_TRUE(first);
    EXPECT_EQ(round.GetLastTableMoveThisTurn(), first);
    auto second = std::dynamic_pointer_cast<RummyModelActionMoveJokerSwap>(s.Play("9c", 7, 3));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->joker, Card("2t"));
    EXPECT_EQ(round.GetJokerSwapsDuringTheCurrentTurn().size(), 2u);
    EXPECT_EQ(round.GetStolenJokersInCurrentPlayerActiveHand(), Cards("At 2t"));
    EXPECT_EQ(round.GetPlayerIndexWhoPlacedJokerInMeld(*second), 1);
    EXPECT_TRUE(round.WasJokerPlacedInPreviousTurn(*second));

    // Melding At takes it out of the hand, so the queries about held jokers move on to 2t, while
    // the query about the current turn still knows At.
    ASSERT_TRUE(s.Meld("Jc Qc At", 8));
    EXPECT_EQ(round.GetActivePlayerStolenJoker(), Card("2t"));
    EXPECT_TRUE(round.IsCardAStolenJoker(Card("2t")));
    EXPECT_FALSE(round.IsCardAStolenJoker(Card("At")));  // no longer held
    EXPECT_TRUE(round.IsCardAStolenJokerFromTheCurrentTurn(Card("At")));
    EXPECT_FALSE(round.IsCardAStolenJokerFromTheCurrentTurn(std::nullopt));
    ASSERT_TRUE(s.Meld("2t 3d 4d", 9));
    EXPECT_EQ(round.GetActivePlayerStolenJoker(), std::nullopt);
    EXPECT_FALSE(round.IsActivePlayerHoldingOrDiscardingAStolenJoker(Card("Kd")));
}

TEST(RummyRoundQueryTest, AJokerLaidDownTwoTurnsAgoIsNoLongerFromThePreviousTurn) {
    ScriptedRound s(Rules(2, 6), {"6h 9c Jc Qc 3d 4d", "5h At 7h Kc Qs 4c"}, "Td 3s 5c 6c 7c 8c",
                    0);
    RummyModelRound& round = s.round();
    s.SkipSearch();
    s.DrawStock();
    ASSERT_TRUE(s.Meld("5h At 7h", 6));
    ASSERT_TRUE(s.Discard("3s"));
    // PassTurn discards the card it has just drawn, so both hands stay as they were and 6h is
    // still there for the swap.
    s.PassTurn();  // seat 0
    s.PassTurn();  // seat 1
    s.SkipSearch();
    s.DrawStock();
    auto swap = std::dynamic_pointer_cast<RummyModelActionMoveJokerSwap>(s.Play("6h", 6, 2));
    ASSERT_TRUE(swap);
    EXPECT_EQ(round.GetPlayerIndexWhoPlacedJokerInMeld(*swap), 1);
    // Seat 1 laid the joker in the first turn and passed in the third; the swap comes in the
    // fourth, so the turn just before it placed no joker.
    EXPECT_FALSE(round.WasJokerPlacedInPreviousTurn(*swap));
    // A second argument of 0 finds no meld of seat 1, while 4 reaches back to the one from the
    // first turn.
    EXPECT_TRUE(
        round.GetAllPlayerActionsOfPriorXTurns<RummyModelActionMoveNewMeld>(1, 0, 0).empty());
    EXPECT_EQ(round.GetAllPlayerActionsOfPriorXTurns<RummyModelActionMoveNewMeld>(1, 4, 0).size(),
              1u);
}

TEST(RummyRoundQueryTest, TurnsWithoutAMeldCountTheAppUsersDiscardsOnly) {
    ScriptedRound s(Rules(2, 5), {"5h 6h 7h Kc Kd", "2c 3c 9d Js 3d"}, "Td 2s 4s 6s 8s Ts Qs 4d",
                    1);
    RummyModelRound& round = s.round();
    for (int turn = 0; turn < 6; ++turn) s.PassTurn();  // three discards each
    EXPECT_EQ(round.GetNumberTurnsWithoutPlayAMeld(), 3);
    s.SkipSearch();
    s.DrawStock();
    ASSERT_TRUE(s.Meld("5h 6h 7h", 6));
    ASSERT_TRUE(s.Discard("Kc"));
    // The fourth discard follows a meld in the same turn, so the count stays at 3.
    EXPECT_EQ(round.GetNumberTurnsWithoutPlayAMeld(), 3);
}

}  // namespace
