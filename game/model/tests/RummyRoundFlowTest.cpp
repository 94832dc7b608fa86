// How a round advances by itself, going out and Go Rummy, the greedy going-out
// plan, and the undo of the person's table plays.
#include <gtest/gtest.h>

#include "game/model/tests/RummyRoundTestHelpers.h"

namespace {

using namespace RummyTest;

// Gives one text line per action, oldest first, so a test can check the end of a round by counting
// back from the last line.
std::vector<std::string> History(const RummyModelRound& round) {
    std::vector<std::string> lines;
    for (const auto& action : round.GetAllActions()) lines.push_back(DescribeAction(*action));
    return lines;
}

TEST(RummyRoundFlowTest, ANewRoundTurnsUpACardPassesTheTurnAndWaitsForTheSearch) {
    auto game = MakeGame(MakeRules(3, 1, 2));
    game->StartNewRound(MakeRoundInput(ShuffledFullDeck(3), 3, 1, 1));
    RummyModelRound& round = *game->currentRound();
    // The card is copied before the round advances, because the first step takes it off the draw
    // stack.
    const RummyCard top = *round.drawStack.GetTopCard();
    EXPECT_EQ(DescribeAction(*round.DetermineNextAction()), "upcard " + top.ToString());
    // Each call advances the round by one step: the upcard, then the turn change, then the wait
    // for the deck search. These are the three actions counted below.
    EXPECT_EQ(DescribeAction(*round.DetermineNextAction()), "turn 1>2");
    auto wait = round.DetermineNextAction();
    EXPECT_TRUE(round.IsWaitingForInputOfType<RummyModelPhaseDeckSearch>());
    EXPECT_EQ(round.GetWaitingForInputPlayerIndex(), 2);
    // A wait is answered again, and adds nothing.
    EXPECT_EQ(round.DetermineNextAction(), wait);
    EXPECT_EQ(round.GetAllActions().size(), 3u);
    // Only the seat on turn passes the full move test.
    const auto skip = TypeInput(RummyModelConsts::MOVE_DECK_SEARCH);
    EXPECT_TRUE(round.CheckMoveValidity(skip.get(), 2));
    EXPECT_FALSE(round.CheckMoveValidity(skip.get(), 0));
}

// Seat 0 plays first and starts with 10 cards of which the runs and sets
// below can be made.
ScriptedRound GoingOutRound(const std::string& hand0, const std::string& stock) {
    // The first stock card is turned up and the others are drawn from left to right. "Ks Kh 6d Qd"
    // turns up Ks, gives Kh to seat 0 and 6d to seat 1, and then Qd to seat 0.
    return ScriptedRound(MakeRules(2, 1, 2), {hand0, "Qh Jh 4d 5s 7s 8d Td 2h 3h 4s"}, stock, 1);
}

TEST(RummyRoundFlowTest, GoingOutOverTwoTurnsIsNoGoRummy) {
    // Turn 1 leaves 5 cards; turn 2 melds 3, lays off 2 and discards.
    ScriptedRound s = GoingOutRound("2c 3c 4c 5c 6c 9h 9d 9s 7c Ac", "Ks Kh 6d Qd");
    s.SkipSearch();
    s.DrawStock();  // Kh
    ASSERT_TRUE(s.Meld("2c 3c 4c 5c 6c", 6));
    ASSERT_TRUE(s.Discard("Kh"));
    s.PassTurn();
    s.SkipSearch();
    s.DrawStock();  // Qd
    // Five cards were melded in an earlier turn, so a Go Rummy is ruled out although the rest of
    // the hand can still go down at once.
    EXPECT_FALSE(s.round().IsPlayerStillEligibleToGoRummyInFutureAfterDraw(s.hand(0)));
    ASSERT_TRUE(s.Meld("9h 9d 9s", 7));
    // The run holds five cards, so 6 is the place behind it; the ace then goes in front as a low
    // ace.
    ASSERT_TRUE(s.Play("7c", 6, 6));
    ASSERT_TRUE(s.Play("Ac", 6, 0));
    // Three melded and two laid off make 5. The count is read before the discard, while Qd is
    // still in hand.
    EXPECT_EQ(s.round().GetNumberOfCardsRemovedFromHandThisTurn(), 5);
    ASSERT_TRUE(s.Discard("Qd"));
    const auto lines = History(s.round());
    EXPECT_EQ(lines[lines.size() - 2], "out 0");
    EXPECT_EQ(lines.back().rfind("complete w0", 0), 0u);
    EXPECT_FALSE(s.round().HasPlayerGoneRummy(0));
    // The winner scores the cards left in the other hand and nothing more. A Go Rummy adds 25 to
    // that.
    EXPECT_EQ(s.round().roundResult()->winner()->finalScore,
              s.hand(1).allCards.TotalScoreValueWithJokerPenalty());
}

TEST(RummyRoundFlowTest, GoingOutByALayOffNeedsNoDiscard) {
    ScriptedRound s = GoingOutRound("2c 3c 4c 5c 6c 9h 9d 9s 7c Ac", "Ks Kh 6d 8c");
    s.SkipSearch();
    s.DrawStock();
    ASSERT_TRUE(s.Meld("2c 3c 4c 5c 6c", 6));
    ASSERT_TRUE(s.Discard("Kh"));
    s.PassTurn();
    s.SkipSearch();
    s.DrawStock();  // 8c
    ASSERT_TRUE(s.Meld("9h 9d 9s", 7));
    ASSERT_TRUE(s.Play("7c", 6, 6));
    // The seven made the run six cards long, so its far end is now place 7.
    ASSERT_TRUE(s.Play("8c", 6, 7));
    // The ace is the last card in hand. Playing it ends the round at once, so the history goes
    // straight from the lay-off to "out" with no discard between them.
    ASSERT_TRUE(s.Play("Ac", 6, 0));
    EXPECT_TRUE(s.round().IsRoundOver());
    const auto lines = History(s.round());
    EXPECT_EQ(lines[lines.size() - 3], "layoff 0 Ac0 to 6");
    EXPECT_EQ(lines[lines.size() - 2], "out 0");
}

TEST(RummyRoundFlowTest, MeldingEveryCardInOneTurnIsAGoRummyWithItsBonus) {
    ScriptedRound s = GoingOutRound("2c 3c 4c 5c 9h 9d 9s Ks Kd Kh", "Qd Qs");
    s.SkipSearch();
    s.DrawStock();  // Qs
    EXPECT_TRUE(s.round().IsPlayerStillEligibleToGoRummyInFutureAfterDraw(s.hand(0)));
    ASSERT_TRUE(s.Meld("2c 3c 4c 5c", 6));
    ASSERT_TRUE(s.Meld("9h 9d 9s", 7));
    ASSERT_TRUE(s.Meld("Ks Kd Kh", 8));
    // Ten cards are already melded, but all of them in this turn, so the seat stays eligible.
    // Cards that left the hand in an earlier turn are what rule it out.
    EXPECT_TRUE(s.round().IsPlayerStillEligibleToGoRummyInFutureAfterDraw(s.hand(0)));
    // The melds use 4 + 3 + 3 = 10 of the eleven cards. Discarding the last one still counts as a
    // Go Rummy.
    ASSERT_TRUE(s.Discard("Qs"));
    EXPECT_TRUE(s.round().HasPlayerGoneRummy(0));
    // The action is counted once by its kind and once by its class, and both ways must agree.
    EXPECT_EQ(s.round().CountOf(RummyModelActionKind::GoRummy, 0), 1);
    EXPECT_EQ(s.round().GetNumberOfOccurrencesOfPlayerAction<RummyModelActionGoRummy>(0), 1);
    const auto* winner = s.round().roundResult()->winner();
    ASSERT_NE(winner, nullptr);
    EXPECT_TRUE(winner->wonViaRummy);
    EXPECT_EQ(winner->finalScore, 25 + s.hand(1).allCards.TotalScoreValueWithJokerPenalty());
    // This is the first round of the game, so the total equals the round's score.
    EXPECT_EQ(s.game->GetPlayerScore(0).totalScore, winner->finalScore);
}

TEST(RummyRoundFlowTest, GreedyGoOutPlan) {
    ScriptedRound s = GoingOutRound("2c 3c 4c 5c 6c 7c 9h 9d 9s 9c", "Qd 8c 4h");
    RummyModelRound& round = s.round();
    // Outside the play phase, or for a seat not on turn: no plan.
    EXPECT_FALSE(round.GetGreedyGoOutInputsIfPossible(0, true).CanGoOut());
    s.SkipSearch();
    s.DrawStock();  // 8c: two melds, no deadwood
    EXPECT_FALSE(round.GetGreedyGoOutInputsIfPossible(1, true).CanGoOut());
    // The round has two seats, so 5 is out of range and must give an empty plan.
    EXPECT_FALSE(round.GetGreedyGoOutInputsIfPossible(5, true).CanGoOut());

    // The run 2c to 8c and the four nines use all 7 + 4 = 11 cards, so a plan exists even with the
    // flag false, and it needs no discard.
    auto plan = round.GetGreedyGoOutInputsIfPossible(0, false);
    ASSERT_TRUE(plan.CanGoOut());
    EXPECT_EQ(plan.inputs->size(), 2u);
    EXPECT_EQ(plan.tableMoves, 2);
    EXPECT_TRUE(plan.willGoRummy);
    EXPECT_EQ((*plan.inputs)[0]->toStackIdx, 6);
    // The plan is complete before its first input is sent, so the second meld must already count
    // stack 6 as taken.
    EXPECT_EQ((*plan.inputs)[1]->toStackIdx, 7);
    while (auto input = plan.Dequeue()) ASSERT_TRUE(s.Send(input)) << input->ToString();
    EXPECT_TRUE(round.HasPlayerGoneRummy(0));
    // A drained plan returns null, which is also what ends the loop above.
    EXPECT_FALSE(plan.Dequeue());
}

TEST(RummyRoundFlowTest, GreedyPlanLaysOffDeadwoodAndDiscardsTheLastCard) {
    auto rules = MakeRules(2, 1, 2);
    // Set before the rules reach the round, since both hands below have five cards.
    rules->numberOfStartingCards = 5;
    ScriptedRound s(rules, {"2c 3c 4c 9s Qd", "9h 9d 9c Qs 8d"}, "Td 5c Ts Kh", 1);
    RummyModelRound& round = s.round();
    s.SkipSearch();
    s.DrawStock();  // 5c
    ASSERT_TRUE(s.Meld("2c 3c 4c", 6));
    ASSERT_TRUE(s.Discard("Qd"));
    s.SkipSearch();
    s.DrawStock();
    // Seat 1 has to put the nines down here, or seat 0 would have no set to lay its 9s on later.
    ASSERT_TRUE(s.Meld("9h 9d 9c", 7));
    ASSERT_TRUE(s.Discard("Ts"));
    s.SkipSearch();
    s.DrawStock();  // Kh: deadwood 9s 5c Kh
    // 9s, 5c and Kh form no meld. Without the flag the plan may not use lay-offs, so there is
    // none.
    EXPECT_FALSE(round.GetGreedyGoOutInputsIfPossible(0, false).CanGoOut());

    auto plan = round.GetGreedyGoOutInputsIfPossible(0, true);
    ASSERT_TRUE(plan.CanGoOut());
    // The plan has three inputs, but the closing discard is not counted as a table move.
    EXPECT_EQ(plan.tableMoves, 2);
    // Seat 0 melded three cards in its first turn, so going out now is no Go Rummy.
    EXPECT_FALSE(plan.willGoRummy);
    std::vector<std::string> texts;
    for (const auto& input : *plan.inputs) texts.push_back(input->ToString());
    // The five goes behind 2c 3c 4c at place 4 and the nine in front of the set. The king fits
    // nowhere and goes to stack 5 as the discard that empties the hand.
    EXPECT_EQ(texts, (std::vector<std::string>{"card-5c; fromstack-0; tostack-6; place-4",
                                               "card-9s; fromstack-0; tostack-7; place-0",
                                               "card-Kh; fromstack-0; tostack-5; place-0"}));
    while (auto input = plan.Dequeue()) ASSERT_TRUE(s.Send(input)) << input->ToString();
    EXPECT_EQ(round.roundResult()->winnerIndex, 0);
}

TEST(RummyRoundFlowTest, UndoOfTheAppUsersTablePlays) {
    ScriptedRound s = GoingOutRound("2c 3c 4c 5c 9h 9d 9s Kh Qs 7c", "Jd 6c 8h");
    RummyModelRound& round = s.round();
    // A refused undo must return nothing and also leave the round untouched. Comparing
    // fingerprints taken before and after catches a change that the return value would not show.
    const auto unchanged = [&] {
        const auto before = RoundFingerprint::Of(round);
        EXPECT_FALSE(round.UndoTableMoves());
        EXPECT_EQ(RoundFingerprint::Of(round), before);
    };
    unchanged();  // the deck-search step
    s.SkipSearch();
    unchanged();    // the draw
    s.DrawStock();  // 6c
    unchanged();    // no table play yet
    // Taken after the draw and before the first table play, the state the undo has to restore.
    const int inputsBefore = round.GetAllInputs().Count();
    const std::size_t actionsBefore = round.GetAllActions().size();
    ASSERT_TRUE(s.Meld("2c 3c 4c 5c", 6));
    ASSERT_TRUE(s.Play("6c", 6, 5));
    ASSERT_TRUE(s.Meld("9h 9d 9s", 7));
    // Melds and lay-offs both count as table moves.
    ASSERT_EQ(round.GetTableMoves().size(), 3u);

    auto undo = round.UndoTableMoves();
    ASSERT_TRUE(undo);
    ASSERT_EQ(undo->inputs.size(), 3u);
    // The undone inputs come back in the order they were played, oldest first.
    EXPECT_EQ(undo->inputs[0]->GetCardString(), "2c3c4c5c");
    EXPECT_EQ(undo->inputs[1]->GetCardString(), "6c");
    EXPECT_EQ(undo->inputs[2]->GetCardString(), "9h9d9s");
    ASSERT_EQ(undo->moves.size(), 3u);
    EXPECT_EQ(undo->moves[0]->GetPlayerOfAction(), 0);
    // Inputs and actions are two records of the same plays, so both must shrink to their earlier
    // length.
    EXPECT_EQ(round.GetAllInputs().Count(), inputsBefore);
    EXPECT_EQ(round.GetAllActions().size(), actionsBefore);
    EXPECT_TRUE(round.IsWaitingForInputOfType<RummyModelPhasePlay>());

    // The caller rebuilds the round from the remaining inputs: the cards are
    // back in the hand.
    RummyModelGame rebuilt;
    auto input = RummyModelGameInput::CreateWithRules(s.rules);
    // The game gets its rules first; the round is then replayed from the dealt cards and the
    // inputs that remain.
    rebuilt.LoadGame(input);
    rebuilt.LoadRoundWithInput(s.input, round.GetAllInputs());
    // Ten dealt cards and the drawn 6c: the draw is not a table play, so it survives the undo.
    EXPECT_EQ(rebuilt.currentRound()->hands[0].allCards.size(), 11u);
    EXPECT_TRUE(rebuilt.currentRound()->IsWaitingForInputOfType<RummyModelPhasePlay>());
}

TEST(RummyRoundFlowTest, NothingToUndoOnABotsTurn) {
    ScriptedRound s = GoingOutRound("2c 3c 4c 5c 9h 9d 9s Kh Qs 7c", "Jd 6c 8h 2s");
    s.SkipSearch();
    s.DrawStock();
    ASSERT_TRUE(s.Meld("2c 3c 4c 5c", 6));
    ASSERT_TRUE(s.Discard("Kh"));
    s.SkipSearch();
    s.DrawStock();
    // Jh does not extend 2c to 5c, so the play is refused and seat 1 still has no table move.
    ASSERT_TRUE(s.Play("Jh", 6, 0) == nullptr);
    const auto before = RoundFingerprint::Of(s.round());
    // The meld seat 0 made in its finished turn is not listed, so it cannot be undone from here.
    EXPECT_TRUE(s.round().GetTableMoves().empty());
    EXPECT_FALSE(s.round().UndoTableMoves());
    EXPECT_EQ(RoundFingerprint::Of(s.round()), before);
}

TEST(RummyRoundFlowTest, UndoUntilTheAppUsersLastMove) {
    ScriptedRound s = GoingOutRound("2c 3c 4c 5c 9h 9d 9s Kh Qs 7c", "Jd 6c 8h");
    RummyModelRound& round = s.round();
    EXPECT_FALSE(round.UndoUntilLastPlayerMove());  // seat 0 has not drawn
    s.SkipSearch();
    s.DrawStock();
    // Unlike UndoTableMoves, this call also takes back a draw, which is the one move seat 0 has
    // made since the search.
    auto undo = round.UndoUntilLastPlayerMove();
    ASSERT_TRUE(undo);
    ASSERT_EQ(undo->moves.size(), 1u);
    EXPECT_EQ(
        DescribeAction(*std::dynamic_pointer_cast<TBX::Model::TBXIModelAction>(undo->moves[0])),
        "draw 0 6c0 from 4 n11");
    EXPECT_EQ(undo->inputs[0]->GetCardString(), "6c");
    EXPECT_EQ(round.GetAllInputs().Count(), 1);  // the deck search stays
}

}  // namespace
