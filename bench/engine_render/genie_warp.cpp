// One frame of the genie warp: a 1000 x 1000 picture drawn through the warp
// on its 16 x 16 grid onto a 1000 x 1000 target by the CPU rasteriser, at
// three stages of the effect: untouched (the whole picture on the screen,
// the largest fill, drawn as one cell), bent and a third of the way down
// (the hardest: most of the picture's area over all of the grid's cells),
// and nearly in the target; beside them the same picture as a plain quad
// (no warp), the peer they are held against. The second argument is the picture:
// 0 as the effect renders a view (clear in the margin of 1 % around it),
// 1 opaque to its edges (a view whose children fill the margin: every cell
// then hides what is under it, the rasteriser's costlier path). The list is
// built and drawn each frame, as a canvas hands it over.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/DrawList.h"
#include "engine/render/GenieWarp.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace {

using namespace Engine;

void BM_GenieWarpFrame1000(benchmark::State& state) {
    constexpr int kSide = 1000;
    RenderTarget target(kSide, kSide);
    CameraProjection camera;
    CameraSettings settings;
    settings.orthographicSize = kSide / 2.0f;
    camera.Update(settings, {0, 0, -10}, Quaternion::Identity(), kSide, kSide);
    // A picture with detail in every texel, so that sampling does real work.
    const int margin = state.range(1) == 0 ? kSide / 100 : 0;
    auto picture = std::make_shared<Texture>(kSide, kSide);
    for (int y = margin; y < kSide - margin; ++y)
        for (int x = margin; x < kSide - margin; ++x)
            picture->SetPixel(x, y,
                              Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                      static_cast<std::uint8_t>(x ^ y), 255));
    Material material{std::string(GenieWarp::kShader)};
    material.SetMainTexture(picture);
    material.SetRect(GenieWarp::kStartRect, {0, 0, 1, 1});
    material.SetRect(GenieWarp::kEndRect, {0.45f, 0.02f, 0.1f, 0.1f});
    const float stages[][2] = {{0, 0}, {1, 0.33f}, {1, 0.9f}, {0, 0}};
    material.SetFloat(GenieWarp::kShapeWarpFactor, stages[state.range(0)][0]);
    material.SetFloat(GenieWarp::kScrollFactor, stages[state.range(0)][1]);
    if (state.range(0) == 3) material.SetShaderName("Default");
    const Vector3 corners[4] = {{-500, -500, 0}, {-500, 500, 0}, {500, 500, 0}, {500, -500, 0}};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    DrawList list;
    auto frame = [&] {
        list.Begin(camera);
        list.AddGeometry(corners, uvs, {}, quad, Matrix4x4::Identity(), material, {});
        target.Device().Clear(Color32(0, 0, 0, 255));
        list.Sort();
        list.Submit(target.Device());
        target.FinishDrawing();
    };
    frame();  // buffers at their size
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = Bench::g_allocations.load();
        frame();
        allocations += Bench::g_allocations.load() - before;
        benchmark::DoNotOptimize(target.ReadPixel(500, 500));
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GenieWarpFrame1000)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The grid alone: what the warp adds to a frame before the rasteriser.
void BM_GenieWarpGrid16(benchmark::State& state) {
    GenieWarp::Inputs in;
    in.start = {0, 0, 1, 1};
    in.end = {0.45f, 0.02f, 0.1f, 0.1f};
    in.warp = 1;
    in.scroll = 0.33f;
    GenieWarp::Grid grid;
    GenieWarp::Build(in, grid);
    for (auto _ : state) {
        GenieWarp::Build(in, grid);
        benchmark::DoNotOptimize(grid.positions.data());
    }
}
BENCHMARK(BM_GenieWarpGrid16);

}  // namespace
