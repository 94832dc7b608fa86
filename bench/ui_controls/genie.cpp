// The genie effect's render of a view to a texture at 1280 x 720: a message
// box panel with a title, a body and two buttons over a full-screen
// backdrop, rendered alone by the temporary camera and everything put back.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "ui/controls/effects/KVTUIGenieEffect.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace {

using namespace KVT::UI;

// The base takes the derived class as its template argument, so a concrete class is needed even
// though it adds nothing beyond the inherited constructors.
class BenchUIManager : public KVTUIManagerBase<BenchUIManager> {
public:
    using KVTUIManagerBase::KVTUIManagerBase;
};

// The position and size are in the parent's units, and the object belongs to the world, so the
// returned reference is valid while the world keeps it.
Engine::Object& Box(Engine::World& world, Engine::Object& parent, const char* name,
                    Engine::Vector2 position, Engine::Vector2 size, Engine::Color colour) {
    Engine::Object& o = world.CreateObject(name, parent);
    auto& r = o.Add<Engine::UI::RectTransform>();
    r.SetAnchoredPosition(position);
    r.SetSizeDelta(size);
    o.Add<Engine::UI::Image>().SetColor(colour);
    return o;
}

void BM_GenieRenderToTexture1280x720(benchmark::State& state) {
    Engine::WorldSettings settings;
    settings.resourceRoot = "no-resources";
    settings.filesFolder = "no-files";
    Engine::World world(settings);
    world.GetScreen().SetSize(1280, 720);
    Engine::UI::RegisterUiTypes(world);
    // The context is global and the world is local to this function, so the pointer is cleared
    // again before the function ends.
    KVT::Common::KVTEngineContext::SetWorld(&world);
    BenchUIManager ui(world);
    Engine::Object& cam = world.CreateObject("UiCamera");
    cam.GetTransform().SetLocalPosition({0, 0, -100});
    auto& camera = cam.Add<Engine::Camera>();
    camera.SetOrthographic(true);
    // 360 is half of the screen's 720 rows; the two numbers belong together if the screen size
    // changes.
    camera.SetOrthographicSize(360);
    Engine::Object& root = world.CreateObject("Canvas");
    ui.uiRoot = &root.Add<Engine::UI::RectTransform>();
    ui.uiRootCanvas.first = &root.Add<Engine::UI::Canvas>();
    auto& scaler = root.Add<Engine::UI::CanvasScaler>();
    scaler.SetScaleMode(Engine::UI::CanvasScaleMode::ScaleWithScreenSize);
    ui.uiRootCanvas.second = &scaler;
    ui.uiRootCanvas.first->SetWorldCamera(&camera);
    // Runs after the root, the canvas and the scaler have been handed over, so the manager starts
    // with them set.
    ui.DoFirstUpdate();
    ui.DoUpdate({0, 0});
    // The view: a full-screen backdrop holding the panel.
    Engine::Object& view = world.CreateObject("View", root);
    auto& rect = view.Add<Engine::UI::RectTransform>();
    // The anchors span the whole parent and the zero size delta adds nothing to it, so the
    // backdrop follows the canvas at whatever size the scaler gives it.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    view.Add<Engine::UI::Image>().SetColor({0, 0, 0, 0.5f});
    // The sizes are canvas units under the scaler, not pixels. The two buttons below, 600 wide at
    // -330 and 330, leave a gap of 60 between them.
    Engine::Object& panel = Box(world, view, "Panel", {0, 0}, {1500, 1000}, {1, 1, 1, 1});
    Box(world, panel, "Title", {0, 380}, {1300, 140}, {0.1f, 0.2f, 0.36f, 1});
    Box(world, panel, "Body", {0, 60}, {1300, 400}, {0.9f, 0.9f, 0.9f, 1});
    Box(world, panel, "Button1", {-330, -360}, {600, 160}, {0.13f, 0.45f, 0.85f, 1});
    Box(world, panel, "Button2", {330, -360}, {600, 160}, {0.55f, 0.55f, 0.55f, 1});
    // A child of the canvas beside the view, not inside it, so the effect's own object is not part
    // of what it renders.
    Engine::Object& effectObject = world.CreateObject("Genie", root);
    effectObject.Add<Engine::UI::RectTransform>();
    auto& genie = effectObject.Add<KVTUIGenieEffect>();
    genie.uiManager = &ui;
    // Lays the new boxes out before the loop, so the first pass does not carry that work.
    Engine::UI::Canvas::ForceUpdateCanvases(world);

    long long allocations = 0;
    for (auto _ : state) {
        const long long before = Bench::g_allocations.load();
        genie.SetupEffect(view, false);
        benchmark::DoNotOptimize(genie.renderedUITexture.get());
        // Counted before Cleanup, so the counter covers the setup alone, while the measured time
        // covers the setup and the cleanup.
        allocations += Bench::g_allocations.load() - before;
        // Puts the scene back, so the next pass starts from the same state.
        genie.Cleanup();
    }
    KVT::Common::KVTEngineContext::SetWorld(nullptr);
    state.counters["allocs_per_render"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GenieRenderToTexture1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
