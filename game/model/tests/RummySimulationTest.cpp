// Seeded games of random legal players over every rules option. After every
// input: each card of the legal deck lies in exactly one place, and the seat
// after the one on turn could not have sent it. On a sample of inputs: a
// refused input changes nothing. After every round: the result is valid and
// its scores reached the game once. Every other round, replaying its inputs
// into a new game gives the identical history and state; in the rounds
// between, a deep copy taken at a random input (or at the end) equals the
// round it was made from. In half the games the person (seat 0) arranges the
// hand at random as the table lets them: an order of its cards, the two
// switches, and in the rounds that are copied also the melds regrouped by
// automatic sorting or the arrangement dropped; copies and replays must
// keep the arrangement, the melds and deadwood and the seat's discard
// counters.
//
// RUMMY_SIMULATION_ROUNDS sets the number of rounds of all shards together
// (5000 by default).
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string>

#include "game/model/rummy/RummyUtilDeepCopy.h"
#include "game/model/tests/ModelLogCapture.h"
#include "game/model/tests/RummyRoundTestHelpers.h"

namespace {

using namespace RummyTest;

int RoundsToPlay() {
    if (const char* text = std::getenv("RUMMY_SIMULATION_ROUNDS")) {
        const int rounds = std::atoi(text);
        if (rounds > 0) return rounds;
    }
    return 5000;
}

// The seats' counters of inefficient discards, for the round-end analytics.
std::string DiscardCounters(RummyModelGame& game) {
    std::string text;
    for (int s = 0; s < game.players().Count(); ++s) {
        const auto& p = *game.players()[static_cast<std::size_t>(s)];
        text += std::to_string(p.numberTimesDiscardedCardCouldBeJokerSwapped) + "/" +
                std::to_string(p.numberTimesDiscardedCardCouldBreakMeld) + "/" +
                std::to_string(p.numberTimesDiscardedCardCouldBeLaidOff) + " ";
    }
    return text;
}

// The person rearranging the hand: the cards in a random order and the two
// switches at random; where regrouping is allowed, sometimes the melds found
// again as automatic sorting does, or the arrangement dropped (its melds stay
// until the next change).
void ArrangeSeatZero(RummyModelStackHand& hand, KVT::Common::KVTRandom& rng, bool mayRegroup) {
    if (hand.allCards.empty()) return;
    if (mayRegroup && hand.sortingOverrideEnabled() && rng.Next(0, 8) == 0) {
        hand.SetSortingOverrideEnabled(false, false);
        return;
    }
    hand.SetSortingOverrideEnabled(true, false);
    hand.SetSortingOverrideMakeMelds(rng.Next(0, 2) == 1, false);
    hand.SetSortingOverrideUseJokers(rng.Next(0, 2) == 1, false);
    RummyCardList order = hand.allCards;
    KVT::Extensions::Shuffle(order, rng.Next());
    EXPECT_TRUE(hand.UpdateOrderOfCardsInHand(order));
    if (mayRegroup && rng.Next(0, 3) == 0) hand.RecalculateMelds(true);
}

// A deep copy of the model is a separate game in the same state.
void ExpectCopyEqualsModel(RummyModelGame& game, const std::string& where, int& copiesChecked) {
    auto copy = Rummy::Model::RummyUtil::GetDeepCopyOfModel(&game);
    ASSERT_TRUE(copy) << where;
    ASSERT_NE(copy->currentRound(), game.currentRound());
    if (RoundFingerprint::Of(*copy->currentRound()) != RoundFingerprint::Of(*game.currentRound())) {
        ASSERT_EQ(DescribeRound(*copy->currentRound()), DescribeRound(*game.currentRound()))
            << where;
    }
    for (int s = 0; s < game.players().Count(); ++s) {
        ASSERT_EQ(copy->GetPlayerScore(s).totalScore, game.GetPlayerScore(s).totalScore) << where;
    }
    ASSERT_EQ(DiscardCounters(*copy), DiscardCounters(game)) << where;
    ++copiesChecked;
}

struct RoundCheck {
    RummyModelGame& game;
    std::string where;

    RummyModelRound& round() const { return *game.currentRound(); }

    // The result's winner, scores and Go Rummy bonus follow from the hands.
    void ExpectValidResult() const {
        const RummyModelRound& r = round();
        auto result = r.roundResult();
        ASSERT_TRUE(result) << where;
        ASSERT_EQ(result->playerResults.size(), r.hands.size()) << where;
        if (result->winnerIndex < 0) {
            EXPECT_TRUE(r.drawStack.allCards.empty()) << where;
            EXPECT_FALSE(r.IsDeckFlippingAllowed()) << where;
            for (const auto& p : result->playerResults) EXPECT_EQ(p.finalScore, 0) << where;
            return;
        }
        const int winner = result->winnerIndex;
        int others = 0;
        for (const auto& p : result->playerResults) {
            if (p.index == winner) {
                EXPECT_TRUE(r.hands[static_cast<std::size_t>(winner)].allCards.empty()) << where;
                continue;
            }
            EXPECT_FALSE(p.allCards.empty()) << where;
            EXPECT_EQ(p.finalScore, 0) << where;
            others += p.allCards.TotalScoreValueWithJokerPenalty();
        }
        const bool rummy = r.HasPlayerGoneRummy(winner);
        EXPECT_EQ(result->winner()->wonViaRummy, rummy) << where;
        EXPECT_EQ(result->winner()->finalScore,
                  others + (rummy ? RummyModelConsts::GOING_RUMMY_SCORE_BONUS : 0))
            << where;
    }
};

// The rounds are played in four shards of their own seeds, so that the test
// runner can run them side by side.
class RummySimulationTest : public ::testing::TestWithParam<int> {};

TEST_P(RummySimulationTest, RandomLegalPlayersKeepEveryInvariant) {
    ModelLogCapture quiet;  // refused discards of cards not held are logged
    constexpr int kShards = 4;
    const int shard = GetParam();
    const int rounds = (RoundsToPlay() + kShards - 1 - shard) / kShards;
    KVT::Common::KVTRandom options(20240607 + 7919 * shard);
    int played = 0;
    int games = 0;
    int wins = 0;
    int rummies = 0;
    int flips = 0;
    int refusedChecked = 0;
    int copiesChecked = 0;

    while (played < rounds) {
        const int players = options.Next(2, 5);
        const int decks = options.Next(1, 3);
        const int jokers =
            std::array<int, 4>{0, 1, 2, 4}[static_cast<std::size_t>(options.Next(0, 4))];
        const auto scores = RummyModelConsts::GetAvailableWinScoresForPlayers(players);
        auto rules = MakeRules(
            players, decks, jokers, options.Next(0, 2) == 1, options.Next(0, 3) != 0,
            scores[static_cast<std::size_t>(options.Next(0, static_cast<int>(scores.size())))]);
        auto game = MakeGame(rules);
        RandomLegalPlayer player(options.Next(), 0.3 + 0.6 * options.NextDouble());
        player.goOutPlanChance = options.NextDouble() < 0.5 ? 0.0 : 0.8;
        const bool arranges = options.Next(0, 2) == 1;
        KVT::Common::KVTRandom arrangeRng(options.Next());
        ++games;

        for (int ordinal = 1; played < rounds && !game->HasGameBeenWon() && ordinal <= 40;
             ++ordinal) {
            const int seed = options.Next();
            auto roundInput =
                MakeRoundInput(ShuffledFullDeck(seed), seed, (ordinal - 1) % players, ordinal);
            // The game input as the round starts, with its own score records.
            auto before = std::make_shared<RummyModelGameInput>();
            before->PopulateWithData(*game->GetRummyGameInput());
            std::vector<std::int32_t> totalsBefore;
            for (int s = 0; s < players; ++s)
                totalsBefore.push_back(game->GetPlayerScore(s).totalScore);

            game->StartNewRound(roundInput);
            RummyModelRound& round = *game->currentRound();
            const RummyCardList legal = round.MakeLegalDeck(*roundInput->deck);
            const std::string where =
                "game " + std::to_string(games) + " round " + std::to_string(ordinal);
            RoundCheck check{*game, where};

            Advance(round);
            ASSERT_EQ(CheckCardsInOnePlace(round, legal), "") << where;
            // The two replay checks take turns: a deep copy at a random input
            // (at the end when the round is shorter), or a new game replaying
            // the whole round.
            const bool copyRound = played % 2 == 1;
            const int copyAt = copyRound ? player.rng.Next(0, 80) : -1;
            for (int step = 0; !round.IsRoundOver(); ++step) {
                ASSERT_LT(step, 5000) << where;
                // A refused input changes nothing.
                if (player.rng.Next(0, 8) == 0) {
                    auto bad = player.Bad(round);
                    if (!round.CheckMoveValidity(bad.get(), round.GetCurrentTurnPlayerIndex())) {
                        const auto state = RoundFingerprint::Of(round);
                        ASSERT_EQ(round.HandleInput(bad), nullptr) << where;
                        ASSERT_EQ(RoundFingerprint::Of(round), state)
                            << where << " " << bad->ToString();
                        ++refusedChecked;
                    }
                }
                if (arranges && arrangeRng.Next(0, 5) == 0) {
                    ArrangeSeatZero(round.hands.front(), arrangeRng, copyRound);
                }
                auto input = player.Choose(round);
                ASSERT_TRUE(input) << where;
                const int seat = round.GetCurrentTurnPlayerIndex();
                ASSERT_FALSE(round.CheckMoveValidity(input.get(), (seat + 1) % players)) << where;
                ASSERT_TRUE(round.HandleInput(input)) << where << " " << input->ToString();
                Advance(round);
                ASSERT_EQ(CheckCardsInOnePlace(round, legal), "")
                    << where << " " << input->ToString();
                if (step == copyAt) ExpectCopyEqualsModel(*game, where, copiesChecked);
            }
            if (copyRound && copyAt >= static_cast<int>(round.GetAllInputs().Count())) {
                ExpectCopyEqualsModel(*game, where, copiesChecked);
            }
            check.ExpectValidResult();
            if (round.HasDeckFlipOccurred()) ++flips;
            if (auto result = round.roundResult(); result && !result->didTie()) {
                ++wins;
                if (result->winner()->wonViaRummy) ++rummies;
            }

            // The scores reached the game exactly once.
            const auto result = round.roundResult();
            EXPECT_EQ(game->roundScoredIndex(), ordinal - 1) << where;
            for (int s = 0; s < players; ++s) {
                const auto& score = game->GetPlayerScore(s);
                EXPECT_EQ(score.totalScore,
                          totalsBefore[static_cast<std::size_t>(s)] +
                              result->playerResults[static_cast<std::size_t>(s)].finalScore)
                    << where;
                EXPECT_EQ(static_cast<int>(score.roundScoreHistory.size()), ordinal) << where;
                EXPECT_EQ(std::accumulate(score.roundScoreHistory.begin(),
                                          score.roundScoreHistory.end(), 0),
                          score.totalScore)
                    << where;
            }

            // Replaying the inputs into a new game gives the same round, and
            // its result reaches that game's scores once too.
            if (copyRound) {
                ++played;
                continue;
            }
            // The arranged hand travels in the round input, as a resumed game
            // passes it; an emptied hand has no order left to keep.
            RummyModelStackHand& arranged = round.hands.front();
            if (const RummyCardList* order = arranged.TryGetOrderedHand()) {
                roundInput->optionalPlayerOrderedHand = *order;
                roundInput->autoMakeMelds = arranged.automaticallyMakeMeldsEnabled();
                roundInput->autoUseJokers = arranged.automaticallyUseJokersEnabled();
                if (order->empty()) arranged.SetSortingOverrideEnabled(false, true);
            }
            RummyModelGame replay;
            replay.LoadGame(before);
            replay.LoadRoundWithInput(roundInput, round.GetAllInputs());
            EXPECT_EQ(DiscardCounters(replay), DiscardCounters(*game)) << where;
            if (RoundFingerprint::Of(*replay.currentRound()) != RoundFingerprint::Of(round)) {
                ASSERT_EQ(DescribeRound(*replay.currentRound()), DescribeRound(round)) << where;
            }
            for (int s = 0; s < players; ++s) {
                EXPECT_EQ(replay.GetPlayerScore(s).totalScore, game->GetPlayerScore(s).totalScore)
                    << where;
            }
            ++played;
        }
    }
    RecordProperty("games", games);
    std::printf("rounds %d, games %d, wins %d, go rummy %d, flips %d, refusals %d, copies %d\n",
                played, games, wins, rummies, flips, refusedChecked, copiesChecked);
    EXPECT_GT(wins, rounds / 4);
    EXPECT_GT(rummies, 0);
    EXPECT_GT(flips, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, RummySimulationTest, ::testing::Range(0, 4));

}  // namespace
