// A steady frame of the shell's header and toolbar (both built from their
// templates, every layout element alive): the tween manager, the UI manager,
// the toolbar's and header's per-frame hooks and the world's frame, with the
// Play glow running. Counts heap allocations per frame (the goal is none),
// and times a re-layout of both after a screen-size change.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "events/objectives/KVTObjectivesTypes.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "ui/controls/KVTUIControlsTypes.h"
#include "ui/framework/KVTUIFrameworkTypes.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/shell/widgets/KVTShellWidgetFactory.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/header/KVTHeaderController.h"
#include "ui/shell/widgets/rummy/RummyShellWidgetsTypes.h"
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"

namespace {

using namespace KVT::UI;

// Gives the base template a concrete type, with itself as the template argument, and inherits the
// base's constructors so that Shell can build it from a world.
class BenchUIManager : public KVTUIManagerBase<BenchUIManager> {
public:
    using KVTUIManagerBase::KVTUIManagerBase;
};

// Walks up from the running program's own folder until one holds the header template, so the bench
// works from any current directory. For a program in /a/build/bench it tries /a/build/bench,
// /a/build and /a; the root itself is not tried. If the link cannot be read, the path is empty,
// the loop does not run and the relative "assets" is returned.
std::filesystem::path AssetsFolder() {
    std::error_code ec;
    for (auto dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
         !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "assets/shell/widgets/KVTHeader.json"))
            return dir / "assets";
    }
    return "assets";
}

// Member order matters: the UI manager is constructed from the world, so the world must come
// before it and is destroyed after it. The header and toolbar are plain pointers that this struct
// does not delete; they stay null, singly or together, when a template cannot be built.
struct Shell {
    Engine::World world;
    KVTTweenManager tweens;
    BenchUIManager ui{world};
    KVTShellWidgetsHost host;
    KVTShellWidgetFactory factory;
    KVTHeaderController* header = nullptr;
    KVTToolbarController* toolbar = nullptr;

    static Engine::WorldSettings Settings() {
        Engine::WorldSettings s;
        s.resourceRoot = AssetsFolder();
        s.filesFolder = "no-files";
        return s;
    }
    // Types are registered before the factory builds the templates, and the UI manager has its
    // root, canvas, scaler and event system before its first update. The layouts given to both
    // Init calls are read after that update.
    Shell() : world(Settings()) {
        world.GetScreen().SetSize(1080, 1920);
        // The templates' icons are textures read from the assets.
        Engine::RegisterRenderTypes(world);
        Engine::UI::RegisterUiTypes(world);
        RegisterUiFrameworkTypes(world);
        RegisterUiControlsTypes(world);
        Rummy::UI::RegisterRummyShellWidgetsTypes(world);
        KVT::Objectives::RegisterObjectivesTypes(world);  // the header's objective area
        KVT::Common::KVTEngineContext::SetWorld(&world);
        Engine::Object& root = world.CreateObject("Canvas");
        ui.uiRoot = &root.Add<Engine::UI::RectTransform>();
        ui.uiRootCanvas.first = &root.Add<Engine::UI::Canvas>();
        auto& scaler = root.Add<Engine::UI::CanvasScaler>();
        scaler.SetScaleMode(Engine::UI::CanvasScaleMode::ScaleWithScreenSize);
        ui.uiRootCanvas.second = &scaler;
        ui.eventSystem = &world.CreateObject("EventSystem").Add<Engine::UI::EventSystem>();
        host.viewStack = &ui;
        ui.DoFirstUpdate();
        ui.DoUpdate({0, 0});
        header = dynamic_cast<KVTHeaderController*>(
            factory.CreateHeader("shell/widgets/KVTHeader", root));
        toolbar = dynamic_cast<KVTToolbarController*>(
            factory.CreateToolbar("shell/widgets/RummyToolbar", root));
        // Leaves before the warm-up, because Frames uses both pointers unchecked. Whoever builds a
        // Shell must test them before calling Frames.
        if (!header || !toolbar) return;
        host.inGameHeader = header;
        host.toolBar = toolbar;
        header->Init(ui.currentLayout(), ui.supportedLayouts());
        toolbar->Init(ui.currentLayout(), ui.supportedLayouts());
        header->SetSettingsButtonVisible(true);
        toolbar->StartPlayButtonGlow();
        // Half a second of frames at 60 per second, run here so that one-time work of the first
        // frames is over before a benchmark starts to count.
        Frames(30);
    }
    // Needs both widgets to be non-null. The tweens advance first and the world's frame comes
    // last, after the managers and widgets have made their changes for this step.
    void Frames(int n) {
        const KVT::Common::KVTTimeVals frame(1.0f / 60, 1.0f / 60);
        for (int i = 0; i < n; ++i) {
            tweens.DoUpdate(frame);
            ui.DoUpdate(frame);
            toolbar->DoUpdate(frame);
            header->DoUpdate(frame);
            world.RunFrame(1.0 / 60);
        }
    }
};

void BM_SteadyShellFrame(benchmark::State& state) {
    Shell shell;
    if (!shell.header || !shell.toolbar) {
        state.SkipWithError("no header or toolbar template");
        return;
    }
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        // The counter is read directly around one frame, so allocations made elsewhere in the loop
        // are left out of the sum.
        const long long before = Bench::g_allocations.load();
        shell.Frames(1);
        allocations += Bench::g_allocations.load() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_SteadyShellFrame);

void BM_ShellRelayoutAfterSizeChange(benchmark::State& state) {
    Shell shell;
    if (!shell.header || !shell.toolbar) {
        state.SkipWithError("no header or toolbar template");
        return;
    }
    // Matches the 1080 by 1920 screen set by the constructor. The first pass flips to 1920 by
    // 1080, so no iteration sets the size that is already there.
    bool portrait = true;
    for (auto _ : state) {
        portrait = !portrait;
        shell.world.GetScreen().SetSize(portrait ? 1080 : 1920, portrait ? 1920 : 1080);
        // A reference to the manager's own layout: the new orientation is written in place, as
        // this loop does not run the manager's update.
        KVTLayout& layout = KVTUIManagerBaseCore::currentLayout();
        layout.orientation = portrait ? KVTLayout::LayoutOrientations::Portrait
                                      : KVTLayout::LayoutOrientations::Landscape;
        shell.header->HandleScreenSizeChanged(layout);
        shell.toolbar->HandleScreenSizeChanged(layout);
        // No world frame runs in this loop, so the canvases are brought up to date here, inside
        // the timed iteration.
        Engine::UI::Canvas::ForceUpdateCanvases(shell.world);
    }
}
BENCHMARK(BM_ShellRelayoutAfterSizeChange)->Unit(benchmark::kMicrosecond);

}  // namespace
