// A canvas of about 300 elements (labels, images and buttons in rows of a
// horizontal group inside a vertical group): the layout and draw-list build
// after a screen-size change (the goal is under 2 ms), and a frame without
// changes, which must allocate nothing and lay out nothing.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/backend/Input.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiServices.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// Builds one canvas scene and times it in two benchmarks that share the fixture. Construction sets
// up the world and its UI services, fills the scene and runs warm-up frames, so both benchmarks
// start from a settled canvas. One then flips the screen size through Resize, which updates the
// canvas directly. The other repeats Frame, which runs a whole world frame with nothing changed.
// Both note the canvas's running counters after construction and report how far these moved during
// the timed loop.
struct BigCanvas {
    // Declared before the world, so it is destroyed after it; the services installed in that world
    // point to this library.
    Text::FontLibrary fonts;
    World world;
    Input input;
    std::shared_ptr<UiServices> services;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    SceneRenderer renderer;
    int elements = 0;
    // False when no default font could be added. Construction still goes on, so a benchmark must
    // check this before it starts timing.
    bool haveFont = false;

    static WorldSettings Settings() {
        WorldSettings s;
        s.resourceRoot = "no-resources";
        s.filesFolder = "no-files";
        s.randomSeed = 1;
        return s;
    }

    // Panel, rows, cells and button texts are all made here, which keeps the count right: 1 panel
    // + 24 rows + 216 cells + 72 button texts = 313. The canvas root, camera and event system are
    // not counted. Callers rely on the RectTransform added here when they dereference Find without
    // a check.
    Object& Element(Object& parent) {
        Object& o = world.CreateObject("E", parent);
        o.Add<RectTransform>();
        ++elements;
        return o;
    }

    BigCanvas() : world(Settings()) {
        haveFont = fonts.AddDefaultFont() != nullptr;
        services = UiServices::Install(world);
        // The services get the addresses of members, so a copied or moved BigCanvas would leave
        // them pointing into the old object.
        services->fonts = &fonts;
        services->input = &input;
        world.GetScreen().SetSize(1280, 720);
        Object& cam = world.CreateObject("UiCamera");
        cam.GetTransform().SetLocalPosition({0, 0, -100});
        camera = &cam.Add<Camera>();
        Object& root = world.CreateObject("Canvas");
        root.Add<RectTransform>();
        canvas = &root.Add<Canvas>();
        canvas->SetWorldCamera(camera);
        CanvasScaler& scaler = root.Add<CanvasScaler>();
        scaler.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1280, 720});
        // Weighs width and height equally. This matters at the portrait size, where the ratios to
        // the reference pull opposite ways: 720 / 1280 = 0.56 and 1280 / 720 = 1.78.
        scaler.SetMatchWidthOrHeight(0.5f);
        world.CreateObject("EventSystem").Add<EventSystem>();

        Object& panel = Element(root);
        RectTransform& pr = *panel.Find<RectTransform>();
        // Stretched over the canvas less 40 units each way, so the panel follows the screen size
        // and a change reaches the rows inside it.
        pr.SetAnchors({0, 0}, {1, 1});
        pr.SetSizeDelta({-40, -40});
        auto& column = panel.Add<VerticalLayoutGroup>();
        column.SetSpacing(4);
        column.SetPadding({8, 8, 8, 8});
        for (int r = 0; r < 24; ++r) {
            Object& row = Element(panel);
            row.Add<Image>().SetColor(Color(0.1f, 0.1f, 0.15f, 1));
            auto& h = row.Add<HorizontalLayoutGroup>();
            h.SetSpacing(6);
            h.SetPadding({4, 4, 2, 2});
            for (int c = 0; c < 9; ++c) {
                Object& cell = Element(row);
                // The kind shifts by one cell from row to row: row 0 starts with an image, row 1
                // with a label, row 2 with a button. Nine cells hold three of each kind, so the
                // canvas has 72 of each.
                switch ((r + c) % 3) {
                    case 0:
                        cell.Add<Image>().SetColor(Color(0.2f + 0.03f * c, 0.4f, 0.6f, 1));
                        break;
                    case 1: {
                        Label& l = cell.Add<Label>();
                        l.SetFontSize(14);
                        // The number is unique to the cell, from "Label 1" in row 0 to "Label 215"
                        // in row 23, so no two of these labels share a text.
                        l.SetText("Label " + std::to_string(r * 9 + c));
                        break;
                    }
                    default: {
                        cell.Add<Image>().SetColor(Color(0.5f, 0.5f, 0.55f, 1));
                        cell.Add<Button>();
                        Object& text = Element(cell);
                        RectTransform& tr = *text.Find<RectTransform>();
                        tr.SetAnchors({0, 0}, {1, 1});
                        tr.SetSizeDelta({0, 0});
                        Label& l = text.Add<Label>();
                        l.SetFontSize(14);
                        l.SetHorizontalAlignment(Text::HorizontalAlignment::Center);
                        l.SetText("Button");
                        break;
                    }
                }
            }
        }
        // Warm up at both sizes so every glyph is in the atlas.
        for (int i = 0; i < 3; ++i) Frame();
        // The order matters: ending at 1280 x 720 makes the first timed change, which goes to
        // portrait, a real one.
        Resize(720, 1280);
        Resize(1280, 720);
    }

    void Frame() {
        input.BeginFrame();
        world.RunFrame(1.0 / 60);
        // Using the vertex count keeps the compiler from dropping the list build as unused work.
        benchmark::DoNotOptimize(renderer.BuildList(world, *camera).VertexCount());
    }
    void Resize(int w, int h) {
        world.GetScreen().SetSize(w, h);
        // Updates the canvas directly instead of running a world frame, so the time covers the
        // layout and the list build but no other per-frame work.
        canvas->UpdateNow();
        benchmark::DoNotOptimize(renderer.BuildList(world, *camera).VertexCount());
    }
};

void BM_CanvasLayoutAfterScreenSizeChange(benchmark::State& state) {
    BigCanvas ui;
    if (!ui.haveFont) {
        state.SkipWithError("DejaVu Sans is not installed");
        return;
    }
    // Read after construction, so the warm-up passes are not counted.
    const auto passes = ui.canvas->LayoutPassCount();
    bool portrait = false;
    for (auto _ : state) {
        portrait = !portrait;
        portrait ? ui.Resize(720, 1280) : ui.Resize(1280, 720);
    }
    state.counters["elements"] = ui.elements;
    state.counters["layouts_per_change"] = benchmark::Counter(
        double(ui.canvas->LayoutPassCount() - passes) / double(state.iterations()));
    state.counters["vertices"] = double(ui.canvas->Mesh().VertexCount());
}
BENCHMARK(BM_CanvasLayoutAfterScreenSizeChange)->Unit(benchmark::kMillisecond);

void BM_CanvasFrameWithoutChanges(benchmark::State& state) {
    BigCanvas ui;
    if (!ui.haveFont) {
        state.SkipWithError("DejaVu Sans is not installed");
        return;
    }
    const auto passes = ui.canvas->LayoutPassCount();
    const auto builds = ui.canvas->GeometryBuildCount();
    // Read last before the loop and again first after it, because adding entries to state.counters
    // may itself allocate.
    const long before = Bench::g_allocations.load();
    for (auto _ : state) ui.Frame();
    const long allocations = Bench::g_allocations.load() - before;
    state.counters["elements"] = ui.elements;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocations) / double(state.iterations()));
    // Left as totals over the whole run: a single stray layout in 100,000 frames shows as 1
    // instead of vanishing in an average.
    state.counters["layouts"] = double(ui.canvas->LayoutPassCount() - passes);
    state.counters["geometry_builds"] = double(ui.canvas->GeometryBuildCount() - builds);
}
BENCHMARK(BM_CanvasFrameWithoutChanges)->Unit(benchmark::kMicrosecond);

}  // namespace
