// Free-mode meld finder on the hardest hands of play (12 cards, two decks,
// four jokers, at least six cards that fit both a set and a run).
//
// BM_WorstHandsPerHand times each of 10,000 such hands on its own (the best
// of five calls, to shed scheduler noise) and reports the median and the
// worst hand in microseconds, with the heap allocations of one call; the
// first hands are checked against the plain reference first.
// BM_WorstHandsThroughput is the usual loop over the same hands.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "game/model/rummy/RummyMeldFinder.h"
#include "game/model/tests/RummyMeldFinderReference.h"
#include "game/model/tests/RummyMeldWorstHands.h"

namespace {


constexpr int kHands = 10000;
constexpr int kCheckedHands = 300;
constexpr int kRepeats = 5;

const std::vector<Rummy::Model::RummyCardList>& Hands() {
    static const std::vector<Rummy::Model::RummyCardList> hands =
        RummyMeldWorstHands::Make(kHands, 424242);
    return hands;
}

void BM_WorstHandsPerHand(benchmark::State& state) {
    namespace Util = Rummy::Model::RummyUtil;
    const auto& hands = Hands();
    for (int i = 0; i < kCheckedHands; ++i) {
        Rummy::Model::RummyCardList deadwood;
        Rummy::Model::RummyCardList referenceDeadwood;
        const auto melds =
            Util::IdentifyMaxValueMelds(hands[static_cast<std::size_t>(i)], deadwood, false, false);
        const auto reference = RummyMeldFinderReference::IdentifyMaxValueMelds(
            hands[static_cast<std::size_t>(i)], referenceDeadwood, false);
        if (melds != reference || deadwood != referenceDeadwood) {
            state.SkipWithError("result differs from the reference");
            return;
        }
    }
    std::vector<double> micros(hands.size());
    std::int64_t minAlloc = INT64_MAX;
    std::int64_t maxAlloc = 0;
    double melded = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < hands.size(); ++i) {
            double best = 1e18;
            for (int r = 0; r < kRepeats; ++r) {
                Rummy::Model::RummyCardList deadwood;
                const std::int64_t allocBefore = Bench::g_allocations.load();
                const auto start = std::chrono::steady_clock::now();
                auto melds = Util::IdentifyMaxValueMelds(hands[i], deadwood, false, false);
                const auto stop = std::chrono::steady_clock::now();
                const std::int64_t allocs = Bench::g_allocations.load() - allocBefore;
                benchmark::DoNotOptimize(melds);
                best =
                    std::min(best, std::chrono::duration<double, std::micro>(stop - start).count());
                minAlloc = std::min(minAlloc, allocs);
                maxAlloc = std::max(maxAlloc, allocs);
                if (r == 0) melded += Util::GetTotalCountOfMeldedCards(melds);
            }
            micros[i] = best;
        }
    }
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    state.counters["hands"] = static_cast<double>(sorted.size());
    state.counters["median_us"] = sorted[sorted.size() / 2];
    state.counters["p99_us"] = sorted[sorted.size() * 99 / 100];
    state.counters["worst_us"] = sorted.back();
    state.counters["allocs_per_call_min"] = static_cast<double>(minAlloc);
    state.counters["allocs_per_call_max"] = static_cast<double>(maxAlloc);
    state.counters["melded_per_hand"] = melded / static_cast<double>(hands.size());
}
BENCHMARK(BM_WorstHandsPerHand)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WorstHandsThroughput(benchmark::State& state) {
    const auto& hands = Hands();
    std::size_t i = 0;
    for (auto _ : state) {
        Rummy::Model::RummyCardList deadwood;
        auto melds =
            Rummy::Model::RummyUtil::IdentifyMaxValueMelds(hands[i], deadwood, false, false);
        benchmark::DoNotOptimize(melds);
        i = (i + 1) % hands.size();
    }
}
BENCHMARK(BM_WorstHandsThroughput)->Unit(benchmark::kMicrosecond);

}  // namespace

