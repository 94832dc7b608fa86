// One frame of a table of 200 textured card meshes under an orthographic
// camera at 1280x720: update, transform, sort, draw-list build, and the
// software raster into an offscreen target. Heap allocations are counted per
// frame once the scene is warm (the goal is none outside the raster step).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"

namespace {

using namespace Engine;

constexpr int kCards = 200;
constexpr int kWidth = 1280, kHeight = 720;
constexpr float kCardWidth = 72, kCardHeight = 108;

// Sways its card a little each frame, so every transform changes.
class Sway : public Component {
public:
    float phase = 0;

protected:
    void OnStart() override { baseY_ = GetTransform().LocalPosition().y; }
    void OnFrame() override {
        Transform& t = GetTransform();
        const float time = static_cast<float>(GetWorld().Clock().TimeSinceStart());
        Vector3 p = t.LocalPosition();
        p.y = baseY_ + 3.0f * std::sin(time * 2.0f + phase);
        t.SetLocalPosition(p);
    }

private:
    float baseY_ = 0;
};

// A double-sided card: front face vertices 0-3, back face 4-7, both centred,
// the back wound the other way so only the side facing the camera draws.
std::shared_ptr<Mesh> CardMesh(int index) {
    auto mesh = std::make_shared<Mesh>("card");
    const float w = kCardWidth / 2, h = kCardHeight / 2;
    mesh->SetVertices({{-w, -h, 0},
                       {-w, h, 0},
                       {w, h, 0},
                       {w, -h, 0},
                       {-w, -h, 0},
                       {-w, h, 0},
                       {w, h, 0},
                       {w, -h, 0}});
    // Faces from a 13 x 5 atlas; backs from its last cell.
    const float cw = 1.0f / 13, ch = 1.0f / 5;
    const float u = static_cast<float>(index % 13) * cw, v = static_cast<float>(index % 4) * ch;
    const float bu = 12 * cw, bv = 4 * ch;
    mesh->SetUVs(0, std::vector<Vector2>{{u, v},
                                         {u, v + ch},
                                         {u + cw, v + ch},
                                         {u + cw, v},
                                         {bu, bv},
                                         {bu, bv + ch},
                                         {bu + cw, bv + ch},
                                         {bu + cw, bv}});
    mesh->SetColors(std::vector<Color>(8, Color::White()));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6});
    return mesh;
}

WorldSettings Seeded() {
    WorldSettings s;
    s.randomSeed = 1;
    return s;
}

struct Table {
    World world{Seeded()};
    std::shared_ptr<RenderTarget> target = std::make_shared<RenderTarget>(kWidth, kHeight, "frame");
    SceneRenderer renderer;
    Camera* camera = nullptr;

    explicit Table(TextureFilter filter = TextureFilter::Point) {
        world.GetScreen().SetSize(kWidth, kHeight);
        Object& cam = world.CreateObject("Camera");
        cam.GetTransform().SetLocalPosition({0, 0, -100});
        camera = &cam.Add<Camera>();
        camera->SetOrthographicSize(kHeight / 2.0f);
        camera->SetTargetTexture(target);

        auto atlas = std::make_shared<Texture>(1024, 512, "atlas");
        for (int y = 0; y < atlas->Height(); ++y)
            for (int x = 0; x < atlas->Width(); ++x)
                atlas->SetPixel(x, y,
                                Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                        static_cast<std::uint8_t>((x ^ y) & 255)));
        atlas->SetFilter(filter);
        auto material = std::make_shared<Material>("Cards/Default");
        material->SetMainTexture(atlas);

        // Ten fanned rows of twenty overlapping cards over the whole frame.
        for (int i = 0; i < kCards; ++i) {
            Object& card = world.CreateObject("Card" + std::to_string(i));
            const int row = i / 20, col = i % 20;
            card.GetTransform().SetLocalPosition({-kWidth / 2.0f + 60 + col * 58.0f,
                                                  -kHeight / 2.0f + 60 + row * 62.0f, -0.01f * i});
            card.GetTransform().SetLocalEulerAngles({0, 0, (col - 10) * 1.5f});
            card.Add<MeshFilter>(CardMesh(i));
            auto& r = card.Add<MeshRenderer>();
            r.SetSharedMaterial(material);
            r.SetSortingOrder(row);
            card.Add<Sway>().phase = static_cast<float>(i);
        }
        for (int i = 0; i < 10; ++i) Frame(true);  // warm every buffer
    }

    void Update() { world.RunFrame(1.0 / 60.0); }
    void BuildList() { benchmark::DoNotOptimize(renderer.BuildList(world, *camera).ItemCount()); }
    void Frame(bool raster) {
        Update();
        if (raster) {
            benchmark::DoNotOptimize(renderer.Render(world, target->Device()).items);
        } else {
            BuildList();
        }
    }
};

void Report(benchmark::State& state, long allocations) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_Update(benchmark::State& state) {
    Table table;
    const long before = Bench::g_allocations.load();
    for (auto _ : state) table.Update();
    Report(state, Bench::g_allocations.load() - before);
}
BENCHMARK(BM_Update)->Unit(benchmark::kMillisecond);

void BM_BuildDrawList(benchmark::State& state) {
    Table table;
    const long before = Bench::g_allocations.load();
    for (auto _ : state) table.BuildList();
    Report(state, Bench::g_allocations.load() - before);
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

// Everything but the raster step: update, transform, sort, draw-list build.
void BM_FrameWithoutRaster(benchmark::State& state) {
    Table table;
    const long before = Bench::g_allocations.load();
    for (auto _ : state) table.Frame(false);
    Report(state, Bench::g_allocations.load() - before);
}
BENCHMARK(BM_FrameWithoutRaster)->Unit(benchmark::kMillisecond);

// The whole frame, rendered offscreen by the software rasteriser; the card
// atlas sampled point-wise (0) or bilinearly (1).
void BM_FrameOffscreen(benchmark::State& state) {
    Table table(state.range(0) ? TextureFilter::Bilinear : TextureFilter::Point);
    const long before = Bench::g_allocations.load();
    for (auto _ : state) table.Frame(true);
    Report(state, Bench::g_allocations.load() - before);
}
BENCHMARK(BM_FrameOffscreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
