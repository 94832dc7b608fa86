// The play screen of a late four-seat, two-deck round (sixteen melds of four
// on the table) with its HUD, through the real controller:
// - the layout of the whole table after a screen-size change (goal: under
//   1 ms);
// - the per-frame update of the screen (timers, tweens, touch input, the
//   table, the HUD) with its allocations (goal: under 0.5 ms, none in steady
//   state), and the same with the HUD's canvas building its draw list;
// - a whole frame drawn by the offscreen renderer at 1280x720 (goal: under
//   4 ms median), whole and drawn only where it changed.
// The person's idle reminder (every 8 seconds of the person's turn) pulses
// the seat with tweens it keeps and starts again; what allocates is the
// controller's inactivity countdown, made anew at each reminder (about 0.004
// allocations a frame on average); every other frame allocates nothing.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/ui/Canvas.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/tests/PlayScreenWorld.h"

namespace {

using namespace TableTest;

constexpr int kWarmUpFrames = 600;

struct LateRound : PlayScreenWorld {
    explicit LateRound(int width = 1280, int height = 720) {
        Build(width, height, false, true);
        Deal(4, 2, 21);
        Frames(60);
        ok = LayMelds(16, 4);
        // The melds were written into the model by hand, which the turn loop
        // cannot replay: the screen runs on without the controller's turns.
        driver->logic = nullptr;
    }
    bool ok = false;
};

void BM_LayoutAfterScreenSizeChange(benchmark::State& state) {
    LateRound r;
    if (!r.ok) state.SkipWithError("no late round");
    bool portrait = false;
    for (auto _ : state) {
        portrait = !portrait;
        r.world->GetScreen().SetSize(portrait ? 720 : 1280, portrait ? 1280 : 720);
        benchmark::DoNotOptimize(r.table->UpdatePlayfield());
    }
    state.counters["meld_scale"] = r.positioner().layoutValues.tableCardScale;
}
BENCHMARK(BM_LayoutAfterScreenSizeChange)->Unit(benchmark::kMicrosecond);

void BM_FrameUpdate(benchmark::State& state) {
    LateRound r;
    if (!r.ok) state.SkipWithError("no late round");
    const KVT::Common::KVTTimeVals frame(1.0f / 60.0f, 1.0f / 60.0f);
    // Ten seconds: the bots' last timers have run out.
    for (int i = 0; i < kWarmUpFrames; ++i) r.driver->Step(frame);
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) r.driver->Step(frame);
    state.counters["allocs_per_frame"] = static_cast<double>(Bench::g_allocations.load() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

// The update and the HUD canvas's own work for the frame (layout and
// geometry when something changed, the draw list it hands the camera).
void BM_FrameUpdateAndHudDrawList(benchmark::State& state) {
    LateRound r;
    if (!r.ok) state.SkipWithError("no late round");
    const KVT::Common::KVTTimeVals frame(1.0f / 60.0f, 1.0f / 60.0f);
    auto* canvas = r.hud->canvas.Get();
    for (int i = 0; i < kWarmUpFrames; ++i) {
        r.driver->Step(frame);
        canvas->UpdateNow();
    }
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) {
        r.driver->Step(frame);
        canvas->UpdateNow();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(Bench::g_allocations.load() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameUpdateAndHudDrawList)->Unit(benchmark::kMicrosecond);

// whole:1 draws every frame whole (the table in motion); whole:0 only what
// changed (the table standing still while the person thinks).
void BM_FrameDrawnOffscreen1280x720(benchmark::State& state) {
    LateRound r;
    if (!r.ok) state.SkipWithError("no late round");
    Engine::BackendConfig config;
    config.width = 1280;
    config.height = 720;
    config.dpi = 160;
    config.redrawOnlyChanges = state.range(0) == 0;
    Engine::Host host(Engine::CreateHeadlessBackend(config, nullptr), *r.world);
    std::string error;
    host.Run(5, &error);
    if (!error.empty()) state.SkipWithError(error.c_str());
    for (auto _ : state) host.Run(1, &error);
}
BENCHMARK(BM_FrameDrawnOffscreen1280x720)
    ->ArgName("whole")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
