// The weekly saga map's per-frame cost through its controller, rendering
// excluded: 600 frames of flings over a 10,000-level week on the shipped map
// definitions, counting the elements recycled per frame and the heap
// allocations once the pool is warm.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "bench/AllocationCounter.h"
#include "events/sagamap/KVTSagaMapWorldSpaceController.h"

namespace {

using namespace KVT::SagaMap;

// Drives the controller by hand, with pointer calls on its scroller window and fixed steps of a
// sixtieth of a second. The controller is created from the JSON definitions, configured at level
// 5,000 and shown before its window is fetched and flung. One fling counter runs on from the
// warm-up into the timed loop and picks each fling's direction.
KVTSagaMapDefinitionsAsset Definitions() {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/sagamap/weekly/map_definitions.json");
    std::stringstream s;
    s << in.rdbuf();
    return *KVTSagaMapDefinitionsAsset::FromJson(s.str());
}

// The offsets grow with i: fling 0 drags to -40, -80 and -120, fling 1 to the same distances with
// a plus sign, so the pull does not build up one way.
void Fling(KVTSagaMapScrollerWindow& w, int count) {
    const float sign = count % 2 == 0 ? -1.0f : 1.0f;
    w.OnPointerDown({0, 0}, 0.0f, true);
    for (int i = 1; i <= 3; ++i) w.OnDrag({0, sign * 40.0f * i}, sign * 0.9f * i, true);
    w.OnPointerUp();
}

void BM_WeeklyMapFlingOverTenThousandLevels(benchmark::State& state) {
    const auto definitions = Definitions();
    auto controller = KVTSagaMapWorldSpaceController::Create(definitions, {});
    KVT::Events::KVTSagaMapWeeklyEventsConfigData config;
    config.totalNumLevels = 10000;
    config.badgeObtainLevels = {100, 5000, 10000};
    config.decorationConfigs = {50, 4990, 5010};
    controller->Configure(5000, config, nullptr);
    controller->ShowSagaMapElements(true);
    auto& scroller = controller->scrollView().scroller();
    auto& w = scroller.window();
    const KVT::Common::KVTTimeVals frame(1.0f / 60, 1.0f / 60);
    int flings = 0;
    // Six flings over 240 frames, four seconds of map time, pass before counting starts, so
    // first-time element creation stays out of the allocation count.
    for (int i = 0; i < 240; ++i) {
        if (i % 40 == 0) Fling(w, flings++);
        controller->DoUpdate(frame);
    }
    long long frames = 0, allocations = 0;
    for (auto _ : state) {
        const long long before = Bench::g_allocations.load();
        for (int f = 0; f < 600; ++f) {
            if (f % 40 == 0) Fling(w, flings++);
            controller->DoUpdate(frame);
        }
        allocations += Bench::g_allocations.load() - before;
        frames += 600;
    }
    // The rate is frames per second; inverting it gives seconds per frame.
    state.counters["seconds_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["created_elements"] = w.createdElementCount();
}
BENCHMARK(BM_WeeklyMapFlingOverTenThousandLevels)->Unit(benchmark::kMillisecond);

}  // namespace
