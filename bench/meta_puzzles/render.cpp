// The puzzle view's snapshots on the CPU rasteriser, on the shipped template
// and pictures: a whole 5 x 5 puzzle at 512 pixels high (every piece bakes
// its part of the picture through its mask), laid out and cleaned up each
// time as the gallery does, and the render alone of a laid-out puzzle.
#include <benchmark/benchmark.h>

#include "meta/puzzles/tests/PuzzleViewFixture.h"

namespace {

using KVT::Testing::PuzzleViewFixture;

void BM_PuzzleSnapshot512Whole(benchmark::State& state) {
    PuzzleViewFixture f;
    const auto& definition = f.Background(1);
    for (auto _ : state) {
        auto texture = f.view->ConvertPuzzleToRenderTexture(definition, 512, 1.0f);
        benchmark::DoNotOptimize(texture.get());
    }
}
BENCHMARK(BM_PuzzleSnapshot512Whole)->Unit(benchmark::kMillisecond);

void BM_PuzzleSnapshot512RenderOnly(benchmark::State& state) {
    PuzzleViewFixture f;
    std::vector<int> all(25);
    for (int k = 0; k < 25; ++k) all[k] = k;
    f.view->UpdateWithPuzzleProgress(f.Progress(1, all), false);
    for (auto _ : state) {
        auto texture = f.view->CreateTextureOfCurrView(512);
        benchmark::DoNotOptimize(texture.get());
    }
}
BENCHMARK(BM_PuzzleSnapshot512RenderOnly)->Unit(benchmark::kMillisecond);

}  // namespace
