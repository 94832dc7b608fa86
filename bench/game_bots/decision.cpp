// One Hard decision late in a round (about 150 actions, four seats, two
// decks), on a deep copy of the model as the game asks it, with every
// speculation switch on: the deck search, the draw with its discard look
// ahead, the table plays and the discard. The states are taken from seeded
// games between such bots; the counters give the median and the worst
// decision over all of them (goal: median under 2 ms, worst under 16 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/game_bots/BenchSupport.h"
#include "foundations/extensions/ListExtensions.h"
#include "game/bots/data/RummyBotAssetReader.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelGameInput.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelRoundInput.h"
#include "game/model/rummy/RummyUtilDeepCopy.h"
#include "platform/log/KVTEngineLog.h"

namespace {

using namespace Rummy::Model;
using Rummy::Bots::RummyBotRules;

using BotBench::CollectStates;
using BotBench::LateStates;

void BM_HardDecisionLateRound(benchmark::State& state) {
    KVT::Platform::SetEngineLogSink([](std::string_view) {});
    LateStates states = CollectStates();
    std::vector<double> micros;
    for (auto _ : state) {
        for (std::size_t i = 0; i < states.models.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            auto input = states.bots[i]->DecideMove(*states.models[i], true);
            const auto took = std::chrono::steady_clock::now() - start;
            benchmark::DoNotOptimize(input);
            micros.push_back(std::chrono::duration<double, std::micro>(took).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["states"] = static_cast<double>(states.models.size());
    state.counters["median_us"] = micros.empty() ? 0 : micros[micros.size() / 2];
    state.counters["worst_us"] = micros.empty() ? 0 : micros.back();
    state.counters["actions_first"] =
        states.models.empty()
            ? 0
            : static_cast<double>(states.models.front()->currentRound()->GetAllActions().size());
}
BENCHMARK(BM_HardDecisionLateRound)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
