// Rummy rounds on the model: a deep copy of a late round (the copy that bots,
// hints and deal checks make for every decision), a whole 4-seat round of
// random legal players, and the replay of a late round's inputs into a fresh
// game. Late round: 4 seats, 2 decks, 2 jokers, about 150 actions.
#include <benchmark/benchmark.h>

#include "game/model/rummy/RummyUtilDeepCopy.h"
#include "game/model/tests/RummyRoundTestHelpers.h"

namespace {

using namespace RummyTest;

struct LateRound {
    std::unique_ptr<RummyModelGame> game;
    std::shared_ptr<RummyModelRoundInput> roundInput;
    std::shared_ptr<RummyModelGameInput> gameInputAtStart;
};

// Plays seeded rounds until one has about 150 actions and is still running,
// and stops it there.
LateRound MakeLateRound() {
    for (int seed = 1;; ++seed) {
        LateRound late;
        late.game = MakeGame(MakeRules(4, 2, 2));
        late.gameInputAtStart = std::make_shared<RummyModelGameInput>();
        late.gameInputAtStart->PopulateWithData(*late.game->GetRummyGameInput());
        late.roundInput = MakeRoundInput(ShuffledFullDeck(seed), seed, 0, 1);
        late.game->StartNewRound(late.roundInput);
        RummyModelRound& round = *late.game->currentRound();
        RandomLegalPlayer player(seed, 0.5);
        Advance(round);
        while (!round.IsRoundOver() && round.GetAllActions().size() < 150) {
            round.HandleInput(player.Choose(round));
            Advance(round);
        }
        if (!round.IsRoundOver()) return late;
    }
}

void BM_DeepCopyOfALateRound(benchmark::State& state) {
    LateRound late = MakeLateRound();
    for (auto _ : state) {
        auto copy = Rummy::Model::RummyUtil::GetDeepCopyOfModel(late.game.get());
        benchmark::DoNotOptimize(copy.get());
    }
    state.counters["actions"] =
        static_cast<double>(late.game->currentRound()->GetAllActions().size());
    state.counters["inputs"] =
        static_cast<double>(late.game->currentRound()->GetAllInputs().Count());
}
BENCHMARK(BM_DeepCopyOfALateRound)->Unit(benchmark::kMicrosecond);

void BM_ReplayOfALateRound(benchmark::State& state) {
    LateRound late = MakeLateRound();
    const auto& inputs = late.game->currentRound()->GetAllInputs();
    for (auto _ : state) {
        auto input = std::make_shared<RummyModelGameInput>();
        input->PopulateWithData(*late.gameInputAtStart);
        RummyModelGame replay;
        replay.ToggleLogs(false);
        replay.LoadGame(input);
        replay.LoadRoundWithInput(late.roundInput, inputs);
        benchmark::DoNotOptimize(replay.currentRound()->GetAllActions().size());
    }
    state.counters["actions"] =
        static_cast<double>(late.game->currentRound()->GetAllActions().size());
}
BENCHMARK(BM_ReplayOfALateRound)->Unit(benchmark::kMicrosecond);

// Rounds per second on one core: rounds / elapsed time.
void BM_WholeRoundOfRandomPlayers(benchmark::State& state) {
    int seed = 0;
    std::int64_t actions = 0;
    for (auto _ : state) {
        ++seed;
        auto game = MakeGame(MakeRules(4, 2, 2));
        game->StartNewRound(MakeRoundInput(ShuffledFullDeck(seed), seed, seed % 4, 1));
        RandomLegalPlayer player(seed, 0.7);
        PlayRoundToEnd(*game->currentRound(), player);
        actions += static_cast<std::int64_t>(game->currentRound()->GetAllActions().size());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["rounds_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["actions_per_round"] =
        static_cast<double>(actions) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeRoundOfRandomPlayers)->Unit(benchmark::kMicrosecond);

}  // namespace
// Fixed amounts of work, for instruction counts under callgrind, which do
// not depend on the machine's load:
//   valgrind --tool=callgrind bench_game_model_round --benchmark_filter=Fixed
BENCHMARK(BM_WholeRoundOfRandomPlayers)->Name("FixedRounds")->Iterations(40);
BENCHMARK(BM_DeepCopyOfALateRound)->Name("FixedCopies")->Iterations(50);
