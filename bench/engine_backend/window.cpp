// One whole frame of 200 overlapping card sprites (bilinear, scaled from a
// card atlas) at 1280x720 through the host's frame loop: offscreen, and in a
// window through each drawing path, our raster streamed to the window or
// SDL's own renderer. The window runs need a display (a virtual one will
// do: Xvfb, where SDL's GL renderer is Mesa's llvmpipe); without one they
// are skipped. The goal: the window frame within 1.5x of the offscreen one.
// Each runs twice: with the frames drawn whole (what a table in motion costs)
// and drawn only where they changed (the table stands still: nothing is).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

using namespace Engine;

constexpr int kWidth = 1280, kHeight = 720, kCards = 200;

// Card faces of 13 x 5 cells of 96 x 144 texels, drawn at 72 x 108 pixels.
std::shared_ptr<Texture> Atlas() {
    auto atlas = std::make_shared<Texture>(13 * 96, 5 * 144, "atlas");
    for (int y = 0; y < atlas->Height(); ++y)
        for (int x = 0; x < atlas->Width(); ++x) {
            const bool edge = x % 96 < 4 || x % 96 >= 92 || y % 144 < 4 || y % 144 >= 140;
            atlas->SetPixel(x, y,
                            edge ? Color32(30, 30, 30)
                                 : Color32(static_cast<std::uint8_t>(x * 7),
                                           static_cast<std::uint8_t>(y * 5), 200));
        }
    return atlas;
}

struct Table {
    World world;
    Host host;

    explicit Table(std::unique_ptr<Backend> backend)
        : world(Seeded()), host(std::move(backend), world) {
        host.SetFixedStep(true);
        Object& cam = world.CreateObject("Camera");
        cam.GetTransform().SetLocalPosition({0, 0, -100});
        Camera& camera = cam.Add<Camera>();
        camera.SetOrthographicSize(kHeight / 2.0f);
        auto atlas = Atlas();
        for (int i = 0; i < kCards; ++i) {
            Object& card = world.CreateObject("Card");
            const int row = i / 20, col = i % 20;
            card.GetTransform().SetLocalPosition(
                {-kWidth / 2.0f + 60 + col * 58.0f, -kHeight / 2.0f + 60 + row * 62.0f, 0});
            card.GetTransform().SetLocalEulerAngles({0, 0, (col - 10) * 1.5f});
            // 96 texels over 72 pixels: 4/3 texels per unit.
            auto& sprite = card.Add<SpriteRenderer>();
            sprite.SetSprite(Sprite(
                atlas, {static_cast<float>(i % 13 * 96), static_cast<float>(i % 5 * 144), 96, 144},
                {0.5f, 0.5f}, 96.0f / 72.0f));
            sprite.SetSortingOrder(i);
        }
        host.Run(10);  // warm every cache and buffer
    }
    static WorldSettings Seeded() {
        WorldSettings s;
        s.randomSeed = 1;
        s.filesFolder = std::filesystem::temp_directory_path() / "bench-window";
        return s;
    }
};

void BM_FrameOffscreen(benchmark::State& state) {
    BackendConfig config{kWidth, kHeight, 0, "bench"};
    config.redrawOnlyChanges = state.range(0) == 0;
    Table table(CreateHeadlessBackend(config));
    for (auto _ : state) table.host.RunFrame();
}
BENCHMARK(BM_FrameOffscreen)->ArgName("whole")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Path 0: our raster streamed to the window, its frames drawn whole; 1: the
// same drawn only where they changed; 2: SDL's renderer. Each window is made
// once per process and kept: the benchmark library calls this several times.
void BM_FrameInWindow(benchmark::State& state) {
    static std::unique_ptr<Table> tables[3];
    static std::string errors[3];
    const auto path = static_cast<int>(state.range(0));
    if (!tables[path] && errors[path].empty()) {
        BackendConfig config{kWidth, kHeight, 0, "bench"};
        config.windowDrawing = path == 2 ? WindowDrawing::SdlRenderer : WindowDrawing::OwnRaster;
        config.redrawOnlyChanges = path == 1;
        std::unique_ptr<Backend> window = CreateSdlBackend(config, &errors[path]);
        if (!window)
            errors[path] = "no window: " + errors[path];
        else if (window->PixelWidth() != kWidth || window->PixelHeight() != kHeight)
            errors[path] = "the window did not get 1280x720 pixels";
        else
            tables[path] = std::make_unique<Table>(std::move(window));
    }
    if (!tables[path]) {
        state.SkipWithError(errors[path].c_str());
        return;
    }
    for (auto _ : state) tables[path]->host.RunFrame();
    state.SetLabel(path == 2   ? "SDL renderer"
                   : path == 1 ? "own raster, only changes"
                               : "own raster, whole frames");
}
BENCHMARK(BM_FrameInWindow)->ArgName("path")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
