// One frame of the engine core with 200 card objects: component updates that
// move their transforms, and the world-matrix refresh a renderer would read.
// Reports heap allocations per frame, which must be zero in steady state.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/World.h"

namespace {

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

    const long before = Bench::g_allocations.load();
    for (auto _ : state) world.RunFrame(1.0 / 60);
    const long allocations = Bench::g_allocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocations) / double(state.iterations()));
}
BENCHMARK(BM_Frame200Cards);

}  // namespace
