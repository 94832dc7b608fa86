// The saga map scroller's per-frame cost without rendering: 600 frames of a
// fling over a 10,000-level map (counting recycled elements and heap
// allocations once the window is warm), and the element lookup of the
// largest 32-bit level index.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "bench/AllocationCounter.h"
#include "events/sagamap/layout/KVTSagaMapScrollerWindow.h"

namespace {

using namespace KVT::SagaMap;

KVTSagaMapElementCycle Cycle() {
    return *KVTSagaMapElementCycle::Create(
        {"Start", 1, 6.0f, 3.0f, 3.0f}, {{"A", 3, 6.0f, 3.0f, 3.0f}, {"B", 3, 6.5f, 3.2f, 3.2f}});
}

struct CountingObserver : KVTScrollerObserver {
    long long spawned = 0;
    void OnElementSpawned(const KVTScrollerElementState&) override { ++spawned; }
};

// One fling: a three-frame drag, then the glide. Flings alternate between
// toward higher levels (the strip moves down) and back.
void Fling(KVTSagaMapScrollerWindow& w, int count) {
    const float sign = count % 2 == 0 ? -1.0f : 1.0f;
    w.OnPointerDown({0, 0}, 0.0f, true);
    for (int i = 1; i <= 3; ++i) {
        w.OnDrag({0, sign * 40.0f * i}, sign * 0.9f * static_cast<float>(i), true);
        w.DoUpdate(1.0f / 60, 1.0f / 60);
    }
    w.OnPointerUp();
}

void BM_FlingOverTenThousandLevels(benchmark::State& state) {
    KVTScrollerSettings settings;
    settings.numOfElementsToSpawn = 5;
    settings.isInfinite = false;
    settings.scrollDeceleration = 0.02f;
    CountingObserver observer;
    KVTSagaMapScrollerWindow w(Cycle(), settings, &observer);
    w.SetView({-10.0f, 10.0f, 1.0f, 1.0f, true});
    w.SetUpBadgeCheckPointLocation(10000);
    w.SetCurrentLevel(5000);
    w.SetScrollerAtNodeIndex(4999);
    // Warm the pool: every template has had its elements made.
    int flings = 0;
    for (int i = 0; i < 120; ++i) {
        if (i % 40 == 0) Fling(w, flings++);
        w.DoUpdate(1.0f / 60, 1.0f / 60);
    }
    long long frames = 0, worstRecycled = 0, allocations = 0;
    for (auto _ : state) {
        const long long before = Bench::g_allocations.load();
        for (int f = 0; f < 600; ++f) {
            if (f % 40 == 0) Fling(w, flings++);
            const long long s0 = observer.spawned;
            w.DoUpdate(1.0f / 60, 1.0f / 60);
            worstRecycled = std::max(worstRecycled, observer.spawned - s0);
        }
        allocations += Bench::g_allocations.load() - before;
        frames += 600;
        benchmark::DoNotOptimize(w.currentElementIndex());
    }
    state.counters["flings"] = flings;
    state.counters["seconds_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["max_recycled_per_frame"] = static_cast<double>(worstRecycled);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["element"] = static_cast<double>(w.currentElementIndex());
}
BENCHMARK(BM_FlingOverTenThousandLevels)->Unit(benchmark::kMillisecond);

void BM_ElementLookupOfTheLargestLevelIndex(benchmark::State& state) {
    const auto cycle = Cycle();
    std::int64_t node = std::numeric_limits<std::int32_t>::max();
    for (auto _ : state) {
        benchmark::DoNotOptimize(node);
        benchmark::DoNotOptimize(cycle.ElementIndexForNode(node));
    }
}
BENCHMARK(BM_ElementLookupOfTheLargestLevelIndex)->Unit(benchmark::kNanosecond);

}  // namespace
