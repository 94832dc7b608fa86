// Replaying a late round into a fresh game object, on the toy card game of
// the tests: the cost of the turn model itself (actions, counters, phase
// switches, input checks) under the Rummy replay, which adds its own rules.
// Four seats; the deck gives about 150 actions and 60 inputs.
#include <benchmark/benchmark.h>

#include "game/model/tests/ToyCardGame.h"

namespace {

std::shared_ptr<Toy::ToyRoundInput> LateRoundInput() {
    auto input = Toy::MakeRoundInput(20240601, 3, 1);
    input->deck = std::make_shared<Toy::ToyCardList>();
    for (int s = 1; s <= 4; ++s) {
        for (int r = 1; r <= 10; ++r) input->deck->push_back({r, s});
    }
    return input;
}

void BM_ToyReplayOfALateRound(benchmark::State& state) {
    Toy::ToyGame live;
    live.LoadGame(Toy::MakeGameInput(4, 2));
    auto roundInput = LateRoundInput();
    live.StartNewRound(roundInput);
    Toy::PlayToEnd(*live.currentRound());
    const auto& inputs = live.currentRound()->GetAllInputs();

    for (auto _ : state) {
        Toy::ToyGame copy;
        copy.ToggleLogs(false);
        copy.LoadGame(Toy::MakeGameInput(4, 2));
        copy.LoadRoundWithInput(roundInput, inputs);
        benchmark::DoNotOptimize(copy.currentRound()->GetAllActions().size());
    }
    state.counters["actions"] = static_cast<double>(live.currentRound()->GetAllActions().size());
    state.counters["inputs"] = static_cast<double>(inputs.Count());
}
BENCHMARK(BM_ToyReplayOfALateRound)->Unit(benchmark::kMicrosecond);

}  // namespace
