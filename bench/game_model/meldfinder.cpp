// Free-mode meld finder on the hands that make it work hardest: narrow-window
// two-deck hands with as many cards that fit both a set and a run as their
// size allows (RummyMeldHardHands), in a table of hand size (7 to 12; 13 is
// reported only, no hand of the game holds 13) by jokers (0 to 4).
//
// BM_HardHands/<size>/<jokers> times each hand of its cell on its own (the
// best of a few calls, to shed scheduler noise) and reports the median and
// the worst hand in microseconds, the heap allocations of one call and the
// machine's load average while it ran (the machine may be shared: compare
// medians taken at similar load). BM_HardFixtures does the same for the
// slowest hands found so far. BM_HardHandsThroughput is the usual loop over
// the 12-card cells.
//
// RUMMY_MELD_BENCH_HANDS sets the hands per cell (300 by default).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/meldsearch/RummyMeldFinderEngine.h"
#include "game/model/meldsearch/tests/RummyMeldHardHands.h"

namespace {

using Rummy::Model::RummyCardList;
namespace Util = Rummy::Model::RummyUtil;

constexpr int kSeed = 424242;
constexpr int kRepeats = 3;

int HandsPerCell() {
    if (const char* text = std::getenv("RUMMY_MELD_BENCH_HANDS")) {
        const int n = std::atoi(text);
        if (n > 0) return n;
    }
    return 300;
}

double LoadAverage() {
    std::ifstream file("/proc/loadavg");
    double load = 0;
    file >> load;
    return load;
}

// Times every hand and fills the state's counters.
void TimeHands(benchmark::State& state, const std::vector<RummyCardList>& hands) {
    std::vector<double> micros(hands.size());
    std::int64_t maxAlloc = 0;
    double melded = 0;
    const double loadBefore = LoadAverage();
    for (auto _ : state) {
        for (std::size_t i = 0; i < hands.size(); ++i) {
            double best = 1e18;
            for (int r = 0; r < kRepeats; ++r) {
                RummyCardList deadwood;
                // Each repeat searches: the answer kept from the last is forgotten.
                Rummy::Model::RummyMeldFinderEngine::ForgetRecentArrangements();
                const std::int64_t allocBefore = Bench::g_allocations.load();
                const auto start = std::chrono::steady_clock::now();
                auto melds = Util::IdentifyMaxValueMelds(hands[i], deadwood, false, false);
                const auto stop = std::chrono::steady_clock::now();
                maxAlloc =
                    std::max<std::int64_t>(maxAlloc, Bench::g_allocations.load() - allocBefore);
                benchmark::DoNotOptimize(melds);
                best =
                    std::min(best, std::chrono::duration<double, std::micro>(stop - start).count());
                if (r == 0) melded += Util::GetTotalCountOfMeldedCards(melds);
            }
            micros[i] = best;
        }
    }
    const std::size_t worst =
        static_cast<std::size_t>(std::max_element(micros.begin(), micros.end()) - micros.begin());
    state.SetLabel("worst " + hands[worst].ToStringWithDeck());
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    state.counters["hands"] = static_cast<double>(sorted.size());
    state.counters["median_us"] = sorted[sorted.size() / 2];
    state.counters["worst_us"] = sorted.back();
    state.counters["allocs_max"] = static_cast<double>(maxAlloc);
    state.counters["melded"] = melded / static_cast<double>(hands.size());
    state.counters["load"] = (loadBefore + LoadAverage()) / 2;
}

void BM_HardHands(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const int jokers = static_cast<int>(state.range(1));
    TimeHands(state, RummyMeldHardHands::Make(size, jokers, HandsPerCell(), kSeed));
}
BENCHMARK(BM_HardHands)
    ->ArgsProduct({{7, 8, 9, 10, 11, 12, 13}, {0, 1, 2, 3, 4}})
    ->ArgNames({"size", "jokers"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_HardFixtures(benchmark::State& state) {
    std::vector<RummyCardList> hands;
    for (const auto& text : RummyMeldHardHands::HardFixtures())
        hands.push_back(RummyMeldHardHands::Parse(text));
    TimeHands(state, hands);
}
BENCHMARK(BM_HardFixtures)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HardHandsThroughput(benchmark::State& state) {
    static const std::vector<RummyCardList> hands = [] {
        std::vector<RummyCardList> all;
        for (int jokers = 0; jokers <= 4; ++jokers) {
            for (auto& hand : RummyMeldHardHands::Make(12, jokers, 200, kSeed))
                all.push_back(std::move(hand));
        }
        return all;
    }();
    std::size_t i = 0;
    for (auto _ : state) {
        RummyCardList deadwood;
        auto melds = Util::IdentifyMaxValueMelds(hands[i], deadwood, false, false);
        benchmark::DoNotOptimize(melds);
        i = (i + 1) % hands.size();
    }
}
BENCHMARK(BM_HardHandsThroughput)->Unit(benchmark::kMicrosecond);

}  // namespace
