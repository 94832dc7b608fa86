// One frame of the engine core with 200 card objects: component updates that
// move their transforms, and the world-matrix refresh a renderer would read.
// Reports heap allocations per frame, which must be zero in steady state.
#include <benchmark/benchmark.h>

// This file replaces the global allocator to count allocations; GCC pairs the
// inlined replacement delete's free() with the callers' operator new and warns.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/World.h"

namespace {

std::atomic<long> g_allocations{0};

class Drift : public Engine::Component {
protected:
    void OnFrame() override {
        Engine::Transform& t = GetTransform();
        Engine::Vector3 p = t.LocalPosition();
        p.x += 0.001f;
        t.SetLocalPosition(p);
    }
};

class Reader : public Engine::Component {
public:
    float sum = 0;

protected:
    void OnEndOfFrame() override { sum += GetTransform().LocalToWorld().m[0][3]; }
};

void BM_Frame200Cards(benchmark::State& state) {
    Engine::WorldSettings settings;
    settings.randomSeed = 1;
    Engine::World world(settings);
    Engine::Object& table = world.CreateObject("table");
    for (int i = 0; i < 200; ++i) {
        Engine::Object& card = world.CreateObject("card", table);
        card.GetTransform().SetLocalPosition({float(i % 20), float(i / 20), 0});
        card.GetTransform().SetLocalEulerAngles({0, 0, float(i)});
        card.Add<Drift>();
        card.Add<Reader>();
    }
    for (int i = 0; i < 3; ++i) world.RunFrame(1.0 / 60);  // warm up

    const long before = g_allocations.load();
    for (auto _ : state) world.RunFrame(1.0 / 60);
    const long allocations = g_allocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocations) / double(state.iterations()));
}
BENCHMARK(BM_Frame200Cards);

}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept {
    return operator new(size, t);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
