// Steady-state cost of the tween manager's frame with many running tweeners
// (position tweens of scene objects, as a deal flies cards), with heap
// allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace {

void BM_TweenFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::WorldSettings settings;
    settings.resourceRoot = "no-resources";
    settings.filesFolder = "no-files";
    Engine::World world(settings);
    KVT::UI::KVTTweenManager manager;
    std::vector<std::shared_ptr<KVT::UI::KVTPositionTweener>> tweens;
    for (int i = 0; i < count; ++i) {
        Engine::Object& card = world.CreateObject("Card");
        // Ping-pong play keeps the tweens moving back and forth, so they do not finish after their
        // 1 s and the load stays the same on each pass. The end points differ in y: card 5 goes to
        // (100, 5, 0).
        auto t = KVT::UI::KVTPositionTweener::GetPooledTween(
            {0, 0, 0}, {100, float(i), 0}, &card, false, 1.0f, 0.0f,
            KVT::UI::KVTTweenerBase::TweenEasing::IOSEaseInOut, {},
            KVT::UI::KVTTweenerBase::PlayStyle::PingPong);
        t->Start();
        // Holds a share of each tween, so the tweens live for the whole run.
        tweens.push_back(t);
    }
    const KVT::Common::KVTTimeVals frame(1.0f / 60, 1.0f / 60);
    manager.DoUpdate(frame);  // they join the managed set
    // A second frame outside the measurement, so the loop times the steady state and not the
    // joining.
    manager.DoUpdate(frame);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = Bench::g_allocations.load();
        manager.DoUpdate(frame);
        allocations += Bench::g_allocations.load() - before;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["tweeners"] = count;
}
// Two loads ten times apart show how the frame's cost grows with the number of tweeners.
BENCHMARK(BM_TweenFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
