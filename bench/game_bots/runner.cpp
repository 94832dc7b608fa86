// Whole games on the bot game runner: heads-up Normal against Normal with the
// default rules (one deck, 10 cards, 150 points), games per second.
#include <benchmark/benchmark.h>

#include "bench/game_bots/BenchSupport.h"
#include "game/bots/data/RummyBotAssetReader.h"
#include "game/bots/runner/RummyBotMatch.h"
#include "platform/log/KVTEngineLog.h"

namespace {

using namespace Rummy::Bots;

void BM_RunnerHeadsUpNormalGames(benchmark::State& state) {
    // The sink drops every engine log line, so writing them does not count in the measured time.
    KVT::Platform::SetEngineLogSink([](std::string_view) {});
    RummyBotAssetReader reader(BotBench::AssetsFolder());
    // Loaded once ahead of the timed loop and shared by both entrants' factories, so reading
    // assets stays out of the figures.
    auto lookup = reader.LoadParametersLookup();
    const std::vector<RummyBotMatchEntrant> entrants{
        {"Normal", RummyBotMatch::NamedBotFactory("Normal", lookup)},
        {"Normal", RummyBotMatch::NamedBotFactory("Normal", lookup)}};
    RummyBotMatchSettings settings;
    settings.rules = BotBench::Rules(2, 1);
    // One game per iteration lets the counters below use the iteration count as the number of
    // games; another value here would need both scaled.
    settings.games = 1;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        settings.seed = static_cast<std::int32_t>(state.iterations());
        rounds += RummyBotMatch::Play(settings, entrants).rounds;
    }
    // The library divides a rate counter by elapsed time: 500 games in 2 seconds show as 250.
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rounds_per_game"] =
        static_cast<double>(rounds) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RunnerHeadsUpNormalGames)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
