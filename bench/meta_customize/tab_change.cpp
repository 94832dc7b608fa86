// The customize picker's tab change on its largest tab (the card faces: a
// row of twelve tiles for each face set), from the tap to the end of the
// layout pass that frames the chosen row. Goal: under 4 ms a change.
#include <benchmark/benchmark.h>

#include "meta/customize/KVTCustomizationCatalogue.h"
#include "meta/customize/KVTCustomizePickerController.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using Type = KVT::UI::KVTICustomizePicker::CustomizationType;
using Page = KVT::UI::KVTICustomizePicker::CustomizationPage;

void BM_TabChangeToTheLargestTab(benchmark::State& state) {
    ShellTest::ShellFixture fx(1280, 720);
    KVT::UI::KVTCustomizePickerController* picker = nullptr;
    if (auto* shown =
            fx.shell->InstantiateEntry<KVT::UI::KVTCustomizePickerController>("themesPath")) {
        picker = shown;
        std::string error;
        static std::shared_ptr<KVT::Common::KVTCustomizationOptions> options =
            KVT::Common::KVTCustomizationCatalogue::LoadFile(
                std::string(RUMMY_SOURCE_DIR) + "/assets/customize/catalogue.json", "/tmp", &error);
        fx.shell->ShowView(picker);
        picker->Configure(Page::BasicCustomization, options, Type::Backgrounds);
        fx.Settle();
    }
    if (!picker) {
        state.SkipWithError("no picker");
        return;
    }
    auto& element = *picker->currentlyDisplayedElement;
    for (auto _ : state) {
        state.PauseTiming();
        picker->OnTabChanged(0);
        element.FinishLayoutNow();
        state.ResumeTiming();
        picker->OnTabChanged(1);
        element.FinishLayoutNow();
    }
    state.counters["tiles"] = double(element.activeViews.size());
}
BENCHMARK(BM_TabChangeToTheLargestTab)->Unit(benchmark::kMicrosecond);

}  // namespace
