// The CPU outline of a 1024 x 1024 image: distance field, band, blur and
// cut-out into the outline texture.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/render/Texture.h"
#include "ui/framework/outline/KVTOutlineRenderer.h"

namespace {

void BM_Outline1024(benchmark::State& state) {
    Engine::Texture source(1024, 1024);
    for (int y = 128; y < 896; ++y)
        for (int x = 128; x < 896; ++x) source.SetPixel(x, y, Engine::Color32(255, 255, 255, 255));
    KVT::UI::KVTOutlineSettings settings;  // 25 solid + 25 soft units
    // A target drawn at 1024 units on a 1124-unit outline, one pixel per unit.
    const auto plan = KVT::UI::KVTOutlineRenderer::Plan({1024, 1024}, {1024, 1024}, {1124, 1124},
                                                        {1124, 1124}, settings);
    for (auto _ : state)
        benchmark::DoNotOptimize(KVT::UI::KVTOutlineRenderer::Render(source, plan));
    state.counters["texture_width"] = plan.width;
    state.counters["blur_samples"] = plan.samples;
}
BENCHMARK(BM_Outline1024)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
