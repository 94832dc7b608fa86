// Triggering an event with ten listeners of every kind: time per trigger and
// heap allocations per trigger once the event has been used (expected: 0).
#include <benchmark/benchmark.h>

// This file replaces the global allocator to count allocations; GCC pairs the
// inlined replacement delete's free() with the callers' operator new and warns.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "foundations/events/KVTEvent.h"

namespace {

std::atomic<long long> g_allocations{0};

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

struct Target : KVT::Common::KVTEventTarget {
    void OnValue(int v) { total += v; }
    void OnOther(int v) { total -= v; }
    int total = 0;
};

void BM_TriggerTenListeners(benchmark::State& state) {
    KVT::Common::KVTEvent<int> ev;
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
    ev += [big = std::vector<int>(64, 1)](int v) { benchmark::DoNotOptimize(big[v & 63]); };

    const long long beforeFirst = g_allocations.load();
    ev.Trigger(1);  // the first call creates the snapshot list
    const long long firstCall = g_allocations.load() - beforeFirst;
    const long long before = g_allocations.load();
    int v = 0;
    for (auto _ : state) {
        ev.Trigger(++v);
    }
    const long long allocations = g_allocations.load() - before;
    state.counters["allocs_per_trigger"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["allocs_total"] = static_cast<double>(allocations);
    state.counters["allocs_first_call"] = static_cast<double>(firstCall);
    benchmark::DoNotOptimize(captured);
}
BENCHMARK(BM_TriggerTenListeners);

}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept {
    return operator new(size, t);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    operator delete(p);
}
