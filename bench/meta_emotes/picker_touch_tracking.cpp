// The emote picker's per-frame update (the touch tracking that tells taps
// from drags) with nothing touched and with a press held still, counted in
// heap allocations per frame. Goal: none while idle.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Input.h"
#include "game/base/services/KVTUserSettings.h"
#include "meta/emotes/TBXCustomizeEmotePickerController.h"
#include "meta/emotes/TBXMetaEmotesTypes.h"
#include "player/avatars/TBXCustomizationOptions.h"
#include "player/emotes/TBXEmoteManager.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using TBX::Customization::TBXCustomizeEmotePickerController;
using TBX::Emotes::TBXEmoteConfiguration;

// Supplies the answers the emote manager needs from an app: the equipped menu is supported, and
// the user is index 0 of two players. The inherited constructors let Picker pass in the
// configuration directly.
class Emotes : public TBX::Emotes::TBXEmoteManager {
public:
    using TBXEmoteManager::TBXEmoteManager;
    bool SupportsEquippedEmoteMenu() const override { return true; }
    int GetAppUserIndex() const override { return 0; }
    int GetCurrentNumberOfPlayers() const override { return 2; }
};

// Creates 24 emotes with the ids 1000 to 1023 and two button pages of four, 1000 to 1003 and 1004
// to 1007. The other 16 are defined but are on neither page.
std::shared_ptr<TBXEmoteConfiguration> Configuration() {
    auto c = std::make_shared<TBXEmoteConfiguration>();
    for (std::int32_t id = 1000; id < 1024; ++id) {
        TBX::Emotes::TBXEmoteDefinition d;
        d.PopulateInfo(id, "emote" + std::to_string(id), 0, false, true, false, "", "", "");
        c->definitions.push_back(std::move(d));
    }
    TBX::Emotes::TBXEmoteButtonPage first, second;
    for (std::int32_t id = 1000; id < 1004; ++id) first.buttonConfigs.push_back({id});
    for (std::int32_t id = 1004; id < 1008; ++id) second.buttonConfigs.push_back({id});
    c->pages = {first, second};
    return c;
}

// The least a customization host can be: it owns the options and user settings, and answers
// everything else with an empty value or by doing nothing. Saving, analytics and visual changes
// therefore add no work to the measured frames.
struct Host : KVT::UI::KVTICustomizationHost {
    // Held as non-const so that Picker can add the emotes; CustomizationOptions hands out the same
    // object as const.
    std::shared_ptr<TBX::Common::TBXCustomizationOptions> options =
        std::make_shared<TBX::Common::TBXCustomizationOptions>();
    KVT::Common::KVTUserSettings settings;
    std::shared_ptr<const KVT::Common::KVTCustomizationOptions> CustomizationOptions()
        const override {
        return options;
    }
    KVT::UI::KVTCustomizationChoice CurrentCustomization() const override { return {}; }
    KVT::UI::KVTCustomizationChoice LastSavedCustomization() const override { return {}; }
    KVT::Common::KVTUserSettings* UserSettings() override { return &settings; }
    void LockScreenToCurrentOrientation() override {}
    void LockScreenToOrientation(bool) override {}
    void RestoreSupportedScreenOrientation() override {}
    std::string AppTitle() const override { return "Rummy"; }
    std::optional<EventObjective> HolidayEventObjective() const override { return std::nullopt; }
    std::optional<EventObjective> WeeklyEventObjective() const override { return std::nullopt; }
    void CacheCurrentCustomizationOptions() override {}
    void ChangeBackground(std::shared_ptr<KVT::Common::KVTBackgroundDefinition>) override {}
    void ChangeCardVisuals(std::shared_ptr<KVT::Common::KVTCardFaceDefinition>,
                           std::shared_ptr<KVT::Common::KVTCardBackDefinition>, bool) override {}
    void SavePreferencesNow() override {}
    void ReportAnalyticsForVisuals() override {}
    void UpdateLayout() override {}
};

// The picker built from its layout template under a hosting page, as the
// profile's customizations page holds it.
struct Picker : ShellTest::ShellFixture {
    Host host;
    Emotes emotes{Configuration()};
    // Points to a component that belongs to the holder object in the world, so it is not deleted
    // here.
    TBXCustomizeEmotePickerController* picker = nullptr;
    Picker() : ShellFixture(1280, 720) {
        // The order matters from here on: the types are registered, the emotes filled in and the
        // host attached before the picker is created and its template loaded.
        TBX::Customization::RegisterMetaEmotesTypes(world);
        emotes.AssignEquippedEmotes({});
        // Each definition is copied into an object of its own, so the host's options do not share
        // storage with the emote manager's configuration.
        for (const auto& d : emotes.configuration().definitions)
            host.options->emotes.push_back(std::make_shared<TBX::Emotes::TBXEmoteDefinition>(d));
        shell->customizationHost = &host;
        Engine::Object& page = world.CreateObject("HostingPage", *canvasObject);
        page.Add<Engine::UI::RectTransform>();
        Engine::Object& holder = world.CreateObject("EmotesPage", page);
        holder.Add<Engine::UI::RectTransform>();
        picker = &holder.Add<TBXCustomizeEmotePickerController>();
        picker->layoutPrefabs.push_back(world.GetResources().Load<Engine::ObjectTemplate>(
            "emotes/picker/TBXCustomizeEmotePickerElement"));
        const KVT::UI::KVTLayout layout;
        // The cast selects the interface's Init, which takes two layouts, here the same default
        // one twice. The picker's own Init with the hosting page follows it.
        static_cast<KVT::UI::KVTIMultiLayoutUI&>(*picker).Init(layout, layout);
        picker->Init(&page);
        picker->ConfigureAsEmotePage();
        // Ten frames let the new page settle, so that start-up work does not fall into the
        // measurement.
        for (int i = 0; i < 10; ++i) Step();
    }
};

// Common body of both benchmarks; pressHeld is the only difference between them. If the template
// gave no displayed element there is nothing to update, and the run is reported as an error.
void Run(benchmark::State& state, bool pressHeld) {
    Picker fx;
    if (!fx.picker || !fx.picker->currentlyDisplayedElement) {
        state.SkipWithError("no picker");
        return;
    }
    auto& input = fx.world.GetInput();
    if (pressHeld) {
        // The press is sent once and taken up by BeginFrame. No release, movement or further input
        // frame follows, so it stays at 300, 300 for the whole run.
        input.MouseButtonChanged(Engine::MouseButton::Left, true, 300, 300);
        input.BeginFrame();
    }
    // One update runs before the baseline is taken, so whatever is allocated on first noticing the
    // press is left out.
    fx.picker->DoUpdate({1 / 60.0f, 1 / 60.0f});
    const long long before = Bench::g_allocations.load();
    // Only the picker is updated, not the world around it, so the allocations counted are those of
    // its own frame.
    for (auto _ : state) fx.picker->DoUpdate({1 / 60.0f, 1 / 60.0f});
    // An average over all frames: a single allocation in 1000 frames shows as 0.001, so even a
    // rare one keeps the figure above zero.
    state.counters["allocs/frame"] =
        double(Bench::g_allocations.load() - before) / double(state.iterations());
}

void BM_EmotePickerUpdateNothingTouched(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_EmotePickerUpdateNothingTouched);

// A press that neither lifts nor moves gives no tap and no drag, so this measures the frames in
// which a touch is still being followed.
void BM_EmotePickerUpdatePressHeldStill(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_EmotePickerUpdatePressHeldStill);

}  // namespace
