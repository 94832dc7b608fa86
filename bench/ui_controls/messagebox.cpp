// Showing and dismissing a message box from its template, as a feature
// does: create the box with its phone layouts, set a title, a text and two
// buttons, show it with its fades and slide-in, click the first button
// (dismissal, slide-out and fades), run the frames until it has destroyed
// itself at the end of a frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/timers/KVTTimerManager.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/KVTUIControlsTypes.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/framework/KVTUIFrameworkTypes.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace {

using namespace KVT::UI;

// Supplies the concrete manager that the self-referring base template needs, with nothing changed.
class BenchUIManager : public KVTUIManagerBase<BenchUIManager> {
public:
    using KVTUIManagerBase::KVTUIManagerBase;
};

// Climbs from the program's folder until a parent holds the message box template: for
// /repo/build/bench/prog it tries /repo/build/bench, /repo/build and then /repo. If none does, or
// the link cannot be read, the result is the relative folder "assets", which depends on the
// working directory.
std::filesystem::path AssetsFolder() {
    std::error_code ec;
    for (auto dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
         !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "assets/ui/messagebox/KVTMessageBox.json"))
            return dir / "assets";
    }
    return "assets";
}

void BM_ShowAndDismissMessageBox(benchmark::State& state) {
    Engine::WorldSettings settings;
    settings.resourceRoot = AssetsFolder();
    settings.filesFolder = "no-files";
    Engine::World world(settings);
    world.GetScreen().SetSize(1080, 1920);
    // The three sets of types are registered before any box is created, so that the components of
    // the template can be built.
    Engine::UI::RegisterUiTypes(world);
    RegisterUiFrameworkTypes(world);
    RegisterUiControlsTypes(world);
    KVT::Common::KVTEngineContext::SetWorld(&world);
    KVTTweenManager tweens;
    KVT::Timer::KVTTimerManager timers;
    BenchUIManager ui(world);
    KVTUIControlsHost host;
    host.uiManager = &ui;
    host.productName = "Rummy";
    Engine::Object& root = world.CreateObject("Canvas");
    ui.uiRoot = &root.Add<Engine::UI::RectTransform>();
    ui.uiRootCanvas.first = &root.Add<Engine::UI::Canvas>();
    auto& scaler = root.Add<Engine::UI::CanvasScaler>();
    scaler.SetScaleMode(Engine::UI::CanvasScaleMode::ScaleWithScreenSize);
    ui.uiRootCanvas.second = &scaler;
    ui.DoFirstUpdate();
    const KVT::Common::KVTTimeVals frame(0.05f, 0.05f);
    // Advances the tweens and timers first, then the manager, and the world last, so an object
    // marked for destruction during the updates is gone when the frame ends. Eight frames of 0.05
    // s make 0.4 s.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            tweens.DoUpdate(frame);
            timers.DoUpdate(frame);
            ui.DoUpdate(frame);
            world.RunFrame(0.05);
        }
    };
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = Bench::g_allocations.load();
        KVTMessageBoxController* box = CreateMessageBox(ui, world);
        if (!box) {
            state.SkipWithError("no message box template");
            // Leaves the loop instead of the function, so the global context is still cleared
            // below.
            break;
        }
        // The buttons get no handlers of their own, so the click below measures the box's own
        // dismissal. The content is set before the box is shown.
        box->SetTitle("Leave the game?")
            .SetMainText("Your progress in this deal will be lost.")
            .SetButton1("Leave", nullptr, KVTMessageBoxController::ButtonColor::Red)
            .SetButton2("Stay", nullptr, KVTMessageBoxController::ButtonColor::Green);
        ShowMessageBox(ui, *box);
        run(8);
        // Invokes the click directly, with no pointer input. It comes after the first eight
        // frames, when the box has been shown and its displayed layout can be reached.
        box->currentlyDisplayedElement->button1->onClick.Invoke();
        run(8);
        allocations += Bench::g_allocations.load() - before;
        // The box is the only child the canvas gets, so any child left means that the dismissal
        // did not finish. Leftover boxes would also add work to later passes.
        if (root.ChildCount() != 0) {
            state.SkipWithError("the box was not destroyed");
            break;
        }
    }
    KVT::Common::KVTEngineContext::SetWorld(nullptr);
    // An average for the whole life of a box: creation, both animations and destruction.
    state.counters["allocs_per_box"] = benchmark::Counter(static_cast<double>(allocations) /
                                                          static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ShowAndDismissMessageBox)->Unit(benchmark::kMicrosecond);

}  // namespace
