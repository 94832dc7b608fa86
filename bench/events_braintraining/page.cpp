// The event page opening with 1,000 and 2,000 new card points: configuring
// a layout creates one flying icon per point and the first tween frame
// moves them all. Goal: under 4 ms for creating and updating them in a frame.
// Run with the shipped icon template and its art, and in a world without
// them (every icon then built in code, the failed template remembered).
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "events/braintraining/KVTBrainTrainingEventInstance.h"
#include "events/braintraining/KVTBrainTrainingEventPage.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace {

using namespace KVT::Events::BrainTraining;
using Tier = KVTBrainTrainingEventBadgeTier;

void OpenWithNewPoints(benchmark::State& state, bool withArt) {
    const int points = static_cast<int>(state.range(0));
    Engine::WorldSettings settings;
    settings.resourceRoot = withArt ? std::string(RUMMY_SOURCE_DIR) + "/assets" : "no-assets";
    Engine::World world(settings);
    Engine::RegisterRenderTypes(world);
    Engine::UI::RegisterUiTypes(world);
    RegisterBrainTrainingTypes(world);
    KVT::UI::KVTTweenManager tweens;
    auto definition = std::make_shared<KVTBrainTrainingEventDefinition>();
    definition->brainTrainingTiers = {{Tier::First, points, 3},
                                      {Tier::Second, 10, 6},
                                      {Tier::Third, 15, 9},
                                      {Tier::Fourth, 20, 12}};
    Engine::Object& root = world.CreateObject("page");
    root.Add<Engine::UI::RectTransform>();
    Engine::Object& layout = world.CreateObject("layout", root);
    layout.Add<Engine::UI::RectTransform>();
    auto& elements = layout.Add<KVTBrainTrainingEventPageElements>();
    Engine::Object& sectionObject = world.CreateObject("card", layout);
    sectionObject.Add<Engine::UI::RectTransform>();
    auto& section = sectionObject.Add<KVTBrainTrainingGameTypeComponents>();
    Engine::Object& icon = world.CreateObject("icon", sectionObject);
    icon.Add<Engine::UI::RectTransform>();
    section.iconImage = &icon.Add<Engine::UI::Image>();
    Engine::Object& target = world.CreateObject("target", sectionObject);
    target.Add<Engine::UI::RectTransform>();
    target.GetTransform().SetPosition({300, 200, 0});
    section.brainAwardAnimationTargetPosition = target.Find<Engine::UI::RectTransform>();
    elements.cardGameSectionComponents = &section;
    for (auto _ : state) {
        KVTBrainTrainingEventInstance event(definition);
        event.cardGamePoints = points;
        elements.ConfigureBrainTrainingEvent(event, false, true);
        tweens.DoUpdate({1.0f / 60, 1.0f / 60});
        state.PauseTiming();
        elements.CancelAllAnimation(true);
        tweens.DoUpdate({0, 0});
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(OpenWithNewPoints, icon_art, true)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWithNewPoints, no_art, false)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
