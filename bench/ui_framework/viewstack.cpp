// Pushing and popping a screen built from its JSON template: instantiate the
// controller and its elements, show it with its slide-in, dismiss it with its
// slide-out, run the frames, destroy it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "ui/framework/KVTUIFrameworkTypes.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace {

using namespace KVT::UI;

// A screen with empty hooks, so the time measured is that of the framework and not of a screen's
// own work. What it shows comes from the layout elements of its template.
class BenchScreen : public KVTMultiLayoutUI<KVTMultiLayoutElementBase>,
                    public virtual KVTIPresentableUIView {
public:
    static void DescribeFields(Engine::FieldTable<BenchScreen> t) {
        // Passes the same table on, seen as the base's, so the base's fields are described for
        // this type too and the template can fill them.
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTMultiLayoutElementBase>>());
    }
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override { return true; }
    // Forwards the parameters of the layout element now displayed, and gives nullptr while there
    // is none.
    const KVTPresentationParams* GetPresentationParams() override {
        return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams()
                                         : nullptr;
    }
    Engine::Object* GetPresentationTarget() override { return nullptr; }
};

class BenchUIManager : public KVTUIManagerBase<BenchUIManager> {
public:
    using KVTUIManagerBase::KVTUIManagerBase;
};

// The repository's assets folder: found upward from the program's folder.
std::filesystem::path AssetsFolder() {
    std::error_code ec;
    // Climbs one parent at a time and stops before the root folder, which is not tested. A failed
    // read of the link gives an empty path, so the loop is skipped and the relative "assets" is
    // returned.
    for (auto dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
         !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "assets/ui/demo/DemoScreen.json")) return dir / "assets";
    }
    return "assets";
}

void BM_PushPopScreenFromTemplate(benchmark::State& state) {
    Engine::WorldSettings settings;
    settings.resourceRoot = AssetsFolder();
    settings.filesFolder = "no-files";
    Engine::World world(settings);
    world.GetScreen().SetSize(1080, 1920);
    Engine::UI::RegisterUiTypes(world);
    RegisterUiFrameworkTypes(world);
    // Registered under the name "DemoScreen", not its C++ name, and before the template of that
    // name is loaded and instantiated.
    world.Registry().Register<BenchScreen>("DemoScreen");
    KVT::Common::KVTEngineContext::SetWorld(&world);
    KVTTweenManager tweens;
    BenchUIManager ui(world);
    Engine::Object& root = world.CreateObject("Canvas");
    ui.uiRoot = &root.Add<Engine::UI::RectTransform>();
    ui.uiRootCanvas.first = &root.Add<Engine::UI::Canvas>();
    ui.DoFirstUpdate();
    // Loaded once before the loop, so reading the template's file is not measured; each pass
    // instantiates from the same template.
    auto screenTemplate = world.GetResources().Load<Engine::ObjectTemplate>("ui/demo/DemoScreen");
    const KVT::Common::KVTTimeVals frame(0.05f, 0.05f);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = Bench::g_allocations.load();
        auto* screen = InstantiateMultiLayoutUI<BenchScreen>(ui, *screenTemplate);
        ui.ShowView(screen);
        // Six frames of 0.05 s give the slide-in 0.3 s. The tweens move first, so the manager sees
        // their new state in the same frame.
        for (int i = 0; i < 6; ++i) {
            tweens.DoUpdate(frame);
            ui.DoUpdate(frame);
        }
        // The screen is dismissed through the manager and given the same 0.3 s to slide out before
        // its object is destroyed.
        ui.DismissView(screen);
        for (int i = 0; i < 6; ++i) {
            tweens.DoUpdate(frame);
            ui.DoUpdate(frame);
        }
        // The loop does not run the world's own frame, so the object is destroyed at once. Nothing
        // is left on the canvas for the next pass, and the cost of destruction falls within this
        // one.
        world.DestroyNow(screen->GetObject());
        allocations += Bench::g_allocations.load() - before;
    }
    // The world is destroyed when the function returns, so the global pointer must not keep its
    // address.
    KVT::Common::KVTEngineContext::SetWorld(nullptr);
    state.counters["allocs_per_push_pop"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PushPopScreenFromTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
