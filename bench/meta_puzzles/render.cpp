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

namespace {

// One frame of the award animation at its busiest: the tweens advanced and
// the view's camera drawing the new piece flying and scaling (baked anew at
// its new size) over the flattened puzzle, into a 1080 x 1920 frame. Each
// iteration starts a new award and times one frame in the middle of the
// landing.
void BM_PuzzleAwardFrame(benchmark::State& state) {
    PuzzleViewFixture f;
    auto frame = std::make_shared<Engine::RenderTarget>(1080, 1920);
    Engine::SceneRenderer renderer;
    KVT::Common::KVTPuzzleUpdateResult award;
    award.pieceAdded = true;
    award.pieceAddedIndex = 12;
    std::vector<int> earned(25);
    for (int k = 0; k < 25; ++k) earned[k] = k;
    earned.erase(earned.begin() + 20);
    // Only the view's camera draws (the UI's would fill the whole frame).
    f.camera->SetEnabled(false);
    const auto& v = *f.view;
    const float landing = v.animPiecePopInParams.duration + v.animPiecePopInParams.delay +
                          v.animPuzzleSlideInParams.delay + v.animPuzzleSlideInParams.duration +
                          v.animPieceLandingParams.delay + v.animPieceLandingParams.duration / 2;
    for (auto _ : state) {
        state.PauseTiming();
        award.puzzleProgress = f.Progress(1, earned);
        f.view->StartPieceAwardAnimationSequence(award, {});
        for (float t = 0; t < landing; t += 0.05f) f.Step(0.05f);
        state.ResumeTiming();
        f.Frame(0.016f);
        benchmark::DoNotOptimize(renderer.Render(f.world, frame->Device()));
        state.PauseTiming();
        f.view->PerformCleanup(false);
        f.Steps(2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PuzzleAwardFrame)->Unit(benchmark::kMillisecond);

}  // namespace
