// Starting a four-seat, two-deck game at Hard difficulty with the shipped hard
// deal filters, through the real controller on the stand-in table, up to the
// first input the round awaits (the deal animation completes on the next
// frame). Reports the mean and the worst start, and apart from them the deal
// finder's share: the same seed search run again from the same seeds.
// Goal: under 50 ms worst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "foundations/timers/KVTTimerManager.h"
#include "game/controller/tests/ControllerTableStandIn.h"

namespace {

using namespace ControllerTest;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void GameStartHard4Seats2Decks(benchmark::State& state) {
    StandInTable standIn;
    FakeGameManager gm;
    gm.settings.numberOfPlayersSetting = 4;
    gm.settings.numberOfDecksSetting = 2;
    gm.settings.botsDifficultySetting = RummyUserSettings::BotsDifficulty::Hard;
    KVT::Timer::KVTTimerManager timers;
    RummyGameLogic logic(gm, standIn.table, nullptr);
    std::int32_t next = 1;
    logic.SetSeedSource([&next] { return next++; });
    logic.DoFirstUpdate();
    const Rummy::Bots::RummyDealFilters* hard = &*gm.filters->hardDeals->filters;
    double worst = 0, total = 0, finderWorst = 0, finderTotal = 0;
    const KVT::Common::KVTTimeVals frame(0.02f, 0.02f);
    for (auto _ : state) {
        const std::int32_t firstSeed = next;
        const auto start = Clock::now();
        logic.DealNewGame();
        for (int f = 0; f < 3; ++f) {
            timers.DoUpdate(frame);
            logic.DoUpdate(frame);
        }
        const double ms = Ms(Clock::now() - start);
        if (!logic.activeGameModel().currentRound()->IsWaitingForInput())
            state.SkipWithError("the round does not await an input");
        state.PauseTiming();
        next = firstSeed;
        const auto searchStart = Clock::now();
        benchmark::DoNotOptimize(logic.CreateFilteredDealSeed(hard));
        const double search = Ms(Clock::now() - searchStart);
        state.ResumeTiming();
        worst = std::max(worst, ms);
        total += ms;
        finderWorst = std::max(finderWorst, search);
        finderTotal += search;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["start_ms_mean"] = total / n;
    state.counters["start_ms_worst"] = worst;
    state.counters["finder_ms_mean"] = finderTotal / n;
    state.counters["finder_ms_worst"] = finderWorst;
}
BENCHMARK(GameStartHard4Seats2Decks)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
