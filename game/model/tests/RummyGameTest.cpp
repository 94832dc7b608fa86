// The round result and its scoring, the model game with its target score and
// sole-leader rule, and rebuilding a round by replay.
#include <gtest/gtest.h>

#include <limits>

#include "game/model/tests/ModelLogCapture.h"
#include "game/model/tests/RummyRoundTestHelpers.h"

namespace {

using namespace RummyTest;

// Seat 0 has no cards left and so wins the points of the other hand. At is a joker worth 15 and
// the ace counts 11, so At As 7c gives 15 + 11 + 7 = 33. Going out in one turn adds 25, which
// makes 58.
TEST(RummyGameTest, RoundScoreGoesToTheWinnerWithTheGoRummyBonus) {
    RummyModelStackHand out(0);
    RummyModelStackHand left(1);
    left.allCards = Cards("At As 7c");
    TBX::Model::TBXModelParticipantList<RummyModelPlayer> players;
    // The players hold plain pointers to the two hands on the stack and don't own them, so the
    // hands are declared first and outlive the list.
    for (RummyModelStackHand* hand : {&out, &left}) {
        players.push_back(std::make_unique<RummyModelPlayer>());
        players.back()->hand = hand;
    }
    struct Case {
        bool rummy;
        int score;
    };
    for (const Case c : {Case{false, 33}, Case{true, 58}}) {
        RummyModelRoundResult result;
        result.DirectCalculate(players, nullptr, c.rummy);
        EXPECT_EQ(result.winnerIndex, 0);
        // An ASSERT, because the next lines dereference the winner and a null one would crash the
        // run instead of failing the test.
        ASSERT_NE(result.winner(), nullptr);
        EXPECT_EQ(result.winner()->finalScore, c.score);
        EXPECT_EQ(result.winner()->wonViaRummy, c.rummy);
        EXPECT_EQ(result.playerResults[1].finalScore, 0);
        EXPECT_EQ(result.playerResults[1].allCardsScore(), 33);
        EXPECT_FALSE(result.didTie());
    }
    // With one card in seat 0 no hand is empty, so nobody went out. The result is then a tie with
    // no winner, and neither seat scores although both still hold cards.
    out.allCards = Cards("2c");
    RummyModelRoundResult none;
    none.DirectCalculate(players, nullptr, false);
    EXPECT_TRUE(none.didTie());
    EXPECT_EQ(none.winner(), nullptr);
    for (const auto& p : none.playerResults) EXPECT_EQ(p.finalScore, 0);
}

TEST(RummyGameTest, ScoreRecordStatistics) {
    RummyModelPlayerScore score;
    // With no rounds played the best score is the lowest possible int32, so that a real score of 0
    // or less would still count as better. The last score is simply 0.
    EXPECT_EQ(score.GetBestRoundScore(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(score.GetLastRoundScore(), 0);
    EXPECT_FALSE(score.IsLastRoundAnExcellentRound());
    score.roundScoreHistory = {30, 12, 45};
    // 30 and 45 count as excellent and 12 does not, so the limit lies above 12 and no higher than
    // 30.
    EXPECT_EQ(score.GetNumberOfExcellentRounds(), 2);
    EXPECT_EQ(score.GetBestRoundScore(), 45);
    EXPECT_EQ(score.GetLastRoundScore(), 45);
    EXPECT_TRUE(score.IsLastRoundAnExcellentRound());
    // The copy must have its own history vector. Were it shared, the score pushed to the copy
    // would show up here as a fourth entry.
    auto copy = score.Copy();
    copy->roundScoreHistory.push_back(1);
    EXPECT_EQ(score.roundScoreHistory.size(), 3u);
}

// A game whose seats hold these totals.
std::unique_ptr<RummyModelGame> GameWithTotals(std::vector<int> totals, int target) {
    auto game = MakeGame(MakeRules(static_cast<int>(totals.size()), 1, 2, false, true, target));
    for (std::size_t i = 0; i < totals.size(); ++i) {
        // GetPlayerScore hands out a reference, so this writes into the game's own record. The
        // round histories stay empty; tests built on this helper can rely on totals alone.
        game->GetPlayerScore(static_cast<int>(i)).totalScore = totals[i];
    }
    return game;
}

// Leading and winning are separate questions. A leader is named even when the lead is shared or
// below the target, while a win needs both a sole lead and a total that reaches the target.
TEST(RummyGameTest, TheGameIsWonByTheSoleLeaderAtTheTarget) {
    struct Case {
        std::vector<int> totals;
        int target;
        int leader;
        bool tie;
        int winner;  // -1: nobody has won
    };
    const Case cases[] = {
        {{50, 50}, 40, 0, true, -1},      // a shared lead: the app user leads, nobody wins
        {{40, 50, 50}, 40, 2, true, -1},  // shared by two bots: the later one
        {{160, 120}, 150, 0, false, 0},   {{120, 160}, 150, 1, false, 1},
        {{140, 120}, 150, 0, false, -1},  // below the target
        {{0, 0, 0, 0}, 300, 0, true, -1},
    };
    for (const Case& c : cases) {
        auto game = GameWithTotals(c.totals, c.target);
        bool tie = false;
        // The -1 leaves no seat out of the comparison. The tie flag is an output: it reports
        // whether the top total is shared, while the return value still names one seat.
        EXPECT_EQ(game->GetCurrentScoreLeaderPlayerIndex(tie, -1), c.leader);
        EXPECT_EQ(tie, c.tie);
        EXPECT_EQ(game->HasGameBeenWon(), c.winner >= 0);
        for (int seat = 0; seat < static_cast<int>(c.totals.size()); ++seat) {
            // When winner is -1 no seat equals it, so the same line also checks that each seat is
            // told it has not won.
            EXPECT_EQ(game->HasGameBeenWonBySpecificPlayer(seat), seat == c.winner);
        }
    }
    auto game = GameWithTotals({40, 50, 50}, 40);
    bool tie = true;
    // Leaving out seat 2 removes the other 50, so seat 1 leads alone with 50 against 40. The flag
    // starts as true to show that the call clears it rather than only setting it.
    EXPECT_EQ(game->GetCurrentScoreLeaderPlayerIndex(tie, 2), 1);
    EXPECT_FALSE(tie);
    // The lead is signed: seat 0 has 40 and seat 1 has 50, so seat 0 is ahead by 40 - 50 = -10.
    EXPECT_EQ(game->GetScoreOfPlayerAheadOfSpecificOpponent(0, 1), -10);
    auto other = GameWithTotals({50, 40, 7}, 40);
    // Seat 1 here is matched with seat 0 of the other game, 50 against 50. The third seats differ,
    // 50 against 7, and that does not matter.
    EXPECT_TRUE(game->AreCurrentScoresForPlayerEqual(1, 0, *other));
    // The same two seats would match here as well, but a game with another number of seats is not
    // comparable and gives false.
    EXPECT_FALSE(game->AreCurrentScoresForPlayerEqual(1, 0, *GameWithTotals({50, 40}, 40)));
}

TEST(RummyGameTest, LoadingTakesTheScoredRoundIndexFromMatchingScoreRecords) {
    auto input = RummyModelGameInput::CreateWithRules(MakeRules(2, 1, 2));
    // Three scored rounds in each record mean that the last scored round has index 2, also when
    // its score was 0. The index follows from the length of the history, not from the points.
    for (auto& record : input->playerScores) record->roundScoreHistory = {0, 12, 0};
    RummyModelGame game;
    game.LoadGame(input);
    // The index is read from the input object and not from the game, because loading writes the
    // derived value back into the input it was given.
    EXPECT_EQ(input->roundScoredIndex, 2);
    EXPECT_EQ(game.players().Count(), 2);

    auto other = RummyModelGameInput::CreateWithRules(MakeRules(3, 1, 2));
    other->playerScores.pop_back();  // records for another number of seats
    // Only two records remain for three seats, so this single score must not be taken as proof
    // that round 0 was scored; the index stays at -1.
    other->playerScores[0]->roundScoreHistory = {5};
    other->roundScoredIndex = -1;
    RummyModelGame second;
    second.LoadGame(other);
    EXPECT_EQ(other->roundScoredIndex, -1);
    // A seat without a record reads the empty record, and a result never
    // adds to it.
    EXPECT_EQ(second.GetPlayerScore(2).totalScore, 0);
    RummyModelRoundResult result;
    result.playerResults = {{0, {}, false, 10}, {1, {}, false, 0}, {2, {}, false, 7}};
    // Seat 0 goes from 0 to 10. The 7 points of seat 2 have no record to go to and are dropped,
    // since writing them into the shared empty record would show them for other seats without one.
    second.ApplyRoundResult(result);
    EXPECT_EQ(second.GetPlayerScore(0).totalScore, 10);
    EXPECT_EQ(second.GetPlayerScore(2).totalScore, 0);
}

// Plays a seeded round of random legal players to its end.
void PlayOut(RummyModelGame& game, int seed) {
    RandomLegalPlayer player(seed, 0.8);
    PlayRoundToEnd(*game.currentRound(), player);
}

TEST(RummyGameTest, ARoundResultReachesTheScoresOnceAndAReplayOfItAddsNothing) {
    auto rules = MakeRules(2, 1, 2);
    auto game = MakeGame(rules);
    auto roundInput = MakeRoundInput(ShuffledFullDeck(11), 11, 0, 1);
    EXPECT_FALSE(game->NeedsToApplyRoundResult());
    game->StartNewRound(roundInput);
    // The flag turns true as soon as a round starts, not when it ends: the round exists and its
    // index has not been scored yet.
    EXPECT_TRUE(game->NeedsToApplyRoundResult());
    PlayOut(*game, 11);
    const auto result = game->currentRound()->roundResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(game->roundScoredIndex(), 0);
    EXPECT_FALSE(game->roundInProgress());
    const int total0 = game->GetPlayerScore(0).totalScore;
    // This is the first round, so the total must equal its score alone. A result applied twice
    // would give double the amount whenever the score is not 0.
    EXPECT_EQ(total0, result->playerResults[0].finalScore);

    // The same round replayed into a game whose input records it.
    auto copyInput = std::make_shared<RummyModelGameInput>();
    // The copy is taken after scoring, so it already holds the points of round 0 and the index 0.
    // That index is what stops the replay below from adding them again.
    copyInput->PopulateWithData(*game->GetRummyGameInput());
    RummyModelGame replay;
    replay.LoadGame(copyInput);
    EXPECT_EQ(replay.roundScoredIndex(), 0);
    replay.LoadRoundWithInput(roundInput, game->currentRound()->GetAllInputs());
    EXPECT_TRUE(replay.currentRound()->IsRoundOver());
    EXPECT_EQ(replay.GetPlayerScore(0).totalScore, total0);
    EXPECT_EQ(replay.GetPlayerScore(0).roundScoreHistory.size(), 1u);
    EXPECT_EQ(replay.roundScoredIndex(), 0);

    // A second round moves the first among the previous rounds.
    RummyModelRound* first = game->currentRound();
    game->StartNewRound(MakeRoundInput(ShuffledFullDeck(12), 12, 1, 2));
    ASSERT_EQ(game->optionalPreviousRounds().size(), 1u);
    // The finished round is moved and not copied: the same object is now owned by the list of
    // previous rounds, so the pointer taken before remains valid.
    EXPECT_EQ(game->optionalPreviousRounds()[0].get(), first);
    // The players' hand pointers must be moved to the new round's hands. Otherwise they would go
    // on reading the cards of the finished round.
    EXPECT_EQ(game->players()[0]->hand, &game->currentRound()->hands[0]);
}

TEST(RummyGameTest, WillRummyWinTheGame) {
    auto game = MakeGame(MakeRules(2, 1, 2, false, true, 100));
    game->StartNewRound(MakeRoundInput(ShuffledFullDeck(3), 3, 0, 1));
    const int others = game->currentRound()->hands[1].allCards.TotalScoreValueWithJokerPenalty();
    // One point short: this total plus the 25 bonus plus the other hand's value comes to 99. If
    // the other hand were worth 60, the total would be 14, and 14 + 60 + 25 = 99.
    game->GetPlayerScore(0).totalScore = 100 - 25 - others - 1;
    EXPECT_FALSE(RummyModelRoundResult::WillRummyWinTheGame(game.get(), 0));
    game->GetPlayerScore(0).totalScore += 1;
    // Now the sum is exactly 100, and reaching the target is enough; it need not be passed.
    EXPECT_TRUE(RummyModelRoundResult::WillRummyWinTheGame(game.get(), 0));
    // Seat 2 does not exist in a game for two. An unknown seat and a null game both answer false
    // instead of failing.
    EXPECT_FALSE(RummyModelRoundResult::WillRummyWinTheGame(game.get(), 2));
    EXPECT_FALSE(RummyModelRoundResult::WillRummyWinTheGame(nullptr, 0));
}

TEST(RummyGameTest, ARoundStoppedForTooManyDrawsIsScoredAndMarked) {
    auto game = MakeGame(MakeRules(2, 1, 2));
    game->StartNewRound(MakeRoundInput(ShuffledFullDeck(4), 4, 0, 1));
    Advance(*game->currentRound());
    auto action = game->currentRound()->ScoreRoundWithExcessiveDraws(true);
    ASSERT_TRUE(action && action->AsRoundComplete());
    const auto result = game->currentRound()->roundResult();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->cancelledDueToExcessiveDraws);
    EXPECT_TRUE(result->didTie());
    EXPECT_TRUE(game->IsRoundOver());
    EXPECT_EQ(game->roundScoredIndex(), 0);
    // The stopped round still adds an entry of 0. The histories stay one entry per scored round,
    // which the round index is derived from on loading.
    EXPECT_EQ(game->GetPlayerScore(0).roundScoreHistory, std::vector<std::int32_t>{0});
}

// The inputs of a played round with one input the round refuses put in at
// the index.
std::unique_ptr<TBX::Model::TBXModelInputList<RummyModelInput>> WithRefusedInput(
    const TBX::Model::TBXModelInputList<RummyModelInput>& inputs, std::size_t index) {
    // The caller's list belongs to a round that is still in use, so the extra input goes into a
    // copy. The index may equal the size, which appends it, but must not exceed it.
    auto list = std::make_unique<TBX::Model::TBXModelInputList<RummyModelInput>>(inputs);
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(index),
                 Input(Cards("As"), 0, RummyModelConsts::STACK_TYPE_MELD(19), 7));
    return list;
}

TEST(RummyGameTest, AFailedResumeLeavesAFreshGameAsItWas) {
    ModelLogCapture quiet;
    auto rules = MakeRules(2, 1, 2);
    auto live = MakeGame(rules);
    auto roundInput = MakeRoundInput(ShuffledFullDeck(21), 21, 0, 1);
    live->StartNewRound(roundInput);
    PlayOut(*live, 21);
    // A reference into the live round, so that game has to stay alive and keep this round for the
    // rest of the test.
    const auto& inputs = live->currentRound()->GetAllInputs();

    // A refused input in the middle, and one after the round is over (when
    // its result has reached the scores).
    for (const std::size_t index : {inputs.size() / 2, inputs.size()}) {
        // Each pass gets a fresh input and game, so nothing left by the first failure can hide or
        // cause one in the second.
        auto gameInput = RummyModelGameInput::CreateWithRules(rules);
        RummyModelGame game;
        game.LoadGame(gameInput);
        try {
            game.LoadRoundWithInput(roundInput, *WithRefusedInput(inputs, index));
            FAIL() << "the resume should fail";
        } catch (const TBX::Model::TBXModelReplayError& error) {
            EXPECT_STREQ(error.what(),
                         "Invalid input. All input must be accepted for a valid resume.");
        }
        EXPECT_EQ(game.currentRound(), nullptr);
        EXPECT_EQ(game.GetRoundInput(), nullptr);
        // In the second pass the round had ended and been scored before the refused input came.
        // The index, totals and histories must therefore be rolled back, or a later resume would
        // take round 0 as scored already.
        EXPECT_EQ(gameInput->roundScoredIndex, -1);
        for (int seat = 0; seat < 2; ++seat) {
            EXPECT_EQ(game.GetPlayerScore(seat).totalScore, 0);
            EXPECT_TRUE(game.GetPlayerScore(seat).roundScoreHistory.empty());
            // The hands belonged to the round that was thrown away, so a pointer left here would
            // dangle.
            EXPECT_EQ(game.players()[static_cast<std::size_t>(seat)]->hand, nullptr);
        }
        // The flag has to be cleared on the way out by exception too, or the game would go on
        // acting as if it were replaying.
        EXPECT_FALSE(game.isResimulatingInput());
        // The game can still be resumed with the good inputs.
        game.LoadRoundWithInput(roundInput, inputs);
        EXPECT_EQ(RoundFingerprint::Of(*game.currentRound()),
                  RoundFingerprint::Of(*live->currentRound()));
    }
}

TEST(RummyGameTest, AFailedReplayLeavesTheRoundInPlaceAndTheScoresAsTheyWere) {
    ModelLogCapture quiet;
    auto game = MakeGame(MakeRules(3, 1, 2));
    game->StartNewRound(MakeRoundInput(ShuffledFullDeck(31), 31, 0, 1));
    PlayOut(*game, 31);
    RummyModelRound* first = game->currentRound();
    const auto firstState = RoundFingerprint::Of(*first);
    const auto firstInput = game->GetRoundInput();
    const int scored = game->roundScoredIndex();
    std::vector<int> totals;
    for (int seat = 0; seat < 3; ++seat) totals.push_back(game->GetPlayerScore(seat).totalScore);

    // The second round played in a copy, then replayed with a refused input.
    auto secondInput = MakeRoundInput(ShuffledFullDeck(32), 32, 1, 2);
    auto trial = std::make_shared<RummyModelGameInput>();
    // The second round is played on a copy of the scores, so the original game still stands after
    // round one when it is asked to replay.
    trial->PopulateWithData(*game->GetRummyGameInput());
    RummyModelGame other;
    other.LoadGame(trial);
    other.StartNewRound(secondInput);
    PlayOut(other, 32);
    const auto& inputs = other.currentRound()->GetAllInputs();

    // The refused input comes last, after the second round has ended and been scored, so the
    // failure has the most to undo.
    EXPECT_THROW(game->LoadRoundWithInput(secondInput, *WithRefusedInput(inputs, inputs.size())),
                 TBX::Model::TBXModelReplayError);
    EXPECT_EQ(game->currentRound(), first);
    EXPECT_EQ(RoundFingerprint::Of(*first), firstState);
    EXPECT_EQ(game->GetRoundInput(), firstInput);
    // The first round must not have been moved to the previous rounds, as it is still the current
    // one.
    EXPECT_TRUE(game->optionalPreviousRounds().empty());
    EXPECT_EQ(game->roundScoredIndex(), scored);
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(game->GetPlayerScore(seat).totalScore, totals[static_cast<std::size_t>(seat)]);
        EXPECT_EQ(game->players()[static_cast<std::size_t>(seat)]->hand,
                  &first->hands[static_cast<std::size_t>(seat)]);
    }

    // With the good inputs the second round replaces the first.
    game->LoadRoundWithInput(secondInput, inputs);
    EXPECT_EQ(game->optionalPreviousRounds().size(), 1u);
    EXPECT_EQ(RoundFingerprint::Of(*game->currentRound()),
              RoundFingerprint::Of(*other.currentRound()));
    // Both totals hold round one plus round two, so the failed attempt in between added nothing.
    EXPECT_EQ(game->GetPlayerScore(0).totalScore, other.GetPlayerScore(0).totalScore);
}

}  // namespace
