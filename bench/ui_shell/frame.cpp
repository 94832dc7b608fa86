// The shell around the table: a steady frame of the UI manager with its
// header and toolbar (allocations per frame, expected 0), and the re-layout
// after a screen-size change (time per change; goal under 2 ms). The widgets
// are the tests' stand-ins, so the figures are the managers' own.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

void BM_SteadyShellFrame(benchmark::State& state) {
    ShellTest::ShellFixture fx;
    fx.shell->ShowHUD(true);
    for (int i = 0; i < 10; ++i) fx.Step();
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = Bench::g_allocations.load();
        fx.Frame(0.016f);
        fx.shell->DoUpdate({0.016f, 0.016f});
        allocations += Bench::g_allocations.load() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(frames ? frames : 1);
}
BENCHMARK(BM_SteadyShellFrame);

void BM_RelayoutAfterSizeChange(benchmark::State& state) {
    ShellTest::ShellFixture fx;
    fx.shell->ShowHUD(true);
    for (int i = 0; i < 10; ++i) fx.Step();
    bool landscape = false;
    for (auto _ : state) {
        landscape = !landscape;
        fx.world.GetScreen().SetSize(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
        fx.shell->DoUpdate({0.016f, 0.016f});
    }
}
BENCHMARK(BM_RelayoutAfterSizeChange)->Unit(benchmark::kMicrosecond);

}  // namespace
