// The room state on a long Rummy round: building a move (which replays the
// round with one more input to learn the next turn) and rebuilding the
// server model from a "sendState" whose round holds every input so far.
#include <benchmark/benchmark.h>

#include "online/protocol/tests/OnlineRoomTestKit.h"

namespace {

using namespace OnlineRoomTest;

// A 3-seat round played by random legal players until it holds the wanted
// number of inputs (seeds whose round ends sooner are skipped).
struct LongRound {
    RummyRoomState state;
    std::shared_ptr<RummyRoundState> round;
    std::shared_ptr<TBXOnlineNetworkComponentGameSetup> setup;

    explicit LongRound(int inputs) {
        state.seats = 3;
        for (int seed = 1;; ++seed) {
            auto gameInput = state.GenerateNewGameInput();
            setup = state.CreateGameSetupComponent(*gameInput);
            round = std::make_shared<RummyRoundState>();
            round->seed = seed;
            round->roundNumber = 1;
            state.GenerateAndSetNewModel(setup, std::make_shared<RummyScore>(), round);
            auto* current = state.game()->currentRound();
            RummyTest::RandomLegalPlayer player(seed, 0.3);
            RummyTest::Advance(*current);
            while (!current->IsRoundOver() && static_cast<int>(round->moves.size()) < inputs) {
                auto input = player.Choose(*current);
                if (!input || !current->HandleInput(input)) break;
                round->moves.push_back(input);
                RummyTest::Advance(*current);
            }
            if (static_cast<int>(round->moves.size()) == inputs && !current->IsRoundOver()) return;
        }
    }
};

void BM_CreateMoveFromInput(benchmark::State& s) {
    LongRound long_round(static_cast<int>(s.range(0)));
    auto* current = long_round.state.game()->currentRound();
    RummyTest::RandomLegalPlayer player(99, 0.3);
    const auto input = player.Choose(*current);
    const int seat = current->GetWaitingForInputPlayerIndex();
    for (auto _ : s) {
        benchmark::DoNotOptimize(long_round.state.CreateMoveFromInput(input, seat, "manual"));
    }
    s.counters["inputs"] = static_cast<double>(long_round.round->moves.size());
}
BENCHMARK(BM_CreateMoveFromInput)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_SendStateRebuild(benchmark::State& s) {
    LongRound long_round(static_cast<int>(s.range(0)));
    RummyRoomState rebuilt;
    rebuilt.seats = 3;
    for (auto _ : s) {
        rebuilt.GenerateAndSetNewModel(long_round.setup, std::make_shared<RummyScore>(),
                                       long_round.round);
        benchmark::DoNotOptimize(rebuilt.serverModel.get());
    }
    s.counters["inputs"] = static_cast<double>(long_round.round->moves.size());
}
BENCHMARK(BM_SendStateRebuild)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
