// Triggering an event with ten listeners of every kind: time per trigger and
// heap allocations per trigger once the event has been used (expected: 0).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "foundations/events/KVTEvent.h"

namespace {

// FreeA and FreeB cancel each other for the same v, whatever their order, while FreeC flips bits,
// so its effect on the sink depends on the value left by the others.
int g_sink = 0;
void FreeA(int v) {
    g_sink += v;
}
void FreeB(int v) {
    g_sink -= v;
}
void FreeC(int v) {
    g_sink ^= v;
}

// targets[0] is bound to both OnValue and OnOther, so its total is back at 0 after a trigger,
// while the other two gain v: Trigger(5) adds 5 to each of them.
struct Target : KVT::Common::KVTEventTarget {
    void OnValue(int v) { total += v; }
    void OnOther(int v) { total -= v; }
    int total = 0;
};

void BM_TriggerTenListeners(benchmark::State& state) {
    KVT::Common::KVTEvent<int> ev;
    // The event is given raw pointers, and a unique_ptr per target keeps each address fixed when
    // the vector grows.
    std::vector<std::unique_ptr<Target>> targets;
    for (int i = 0; i < 3; ++i) targets.push_back(std::make_unique<Target>());
    for (auto& t : targets) ev += {t.get(), &Target::OnValue};
    ev += {targets[0].get(), &Target::OnOther};
    ev += &FreeA;
    ev += &FreeB;
    ev += &FreeC;
    int captured = 0;
    ev += [&captured](int v) { captured += v; };
    ev += KVT::Common::KVTDelegate<int>(*targets[1], [&captured](int v) { captured -= v; });
    // The closure owns a heap vector, so copying this listener during a trigger would allocate.
    // The mask keeps the index in 0..63: v = 65 reads big[1].
    ev += [big = std::vector<int>(64, 1)](int v) { benchmark::DoNotOptimize(big[v & 63]); };

    const long long beforeFirst = Bench::g_allocations.load();
    ev.Trigger(1);  // the first call creates the snapshot list
    const long long firstCall = Bench::g_allocations.load() - beforeFirst;
    const long long before = Bench::g_allocations.load();
    int v = 0;
    for (auto _ : state) {
        ev.Trigger(++v);
    }
    // Taken before the counters are filled, because adding entries to state.counters allocates
    // too.
    const long long allocations = Bench::g_allocations.load() - before;
    state.counters["allocs_per_trigger"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["allocs_total"] = static_cast<double>(allocations);
    state.counters["allocs_first_call"] = static_cast<double>(firstCall);
    benchmark::DoNotOptimize(captured);
}
BENCHMARK(BM_TriggerTenListeners);

}  // namespace
