// The events map's per-frame cost on the shipped test definitions and props:
// 600 frames of flings over a 10,000-level travel map through the
// controller (elements recycled per frame, heap allocations and prop zones
// made once warm), the element lookup of the largest 32-bit level index,
// and one frame of the scrolling map drawn headless at 720x1280 (level
// numbers included, the camera taking the map's pointer; over the whole
// screen, and cut to the screen's scroll area as the app draws it; over the
// travel ground, the scrolling holiday background or the souvenir ground); and the
// scene host's per-frame sync of that map in a world (allocations apart for
// the syncs after a recycling).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "bench/AllocationCounter.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "events/map/KVTEventsHubSagaMapBackground.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "events/map/KVTEventsHubSagaMapSceneHost.h"
#include "events/map/KVTEventsHubSagaMapSceneView.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"

namespace {

using namespace KVT::Events;

std::string Read(const char* relative) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A travel map of 10,000 levels shown at level 5,000.
struct Map {
    // What lies behind the map: the travel kind's ground, the holiday
    // picture that scrolls under its vignette, or the souvenir kind's ground.
    enum class Ground { Travel, Holiday, Souvenir };

    KVTEventsHubSagaMapDefinitions definitions =
        *KVTEventsHubSagaMapDefinitions::FromJson(Read("eventsmap/test/map_definitions.json"));
    MapPathConfigData path{{0.55f, 0.55f, 0.6f, 1}, {0.98f, 0.78f, 0.2f, 1}};
    KVTSagaMapBlockerDefinition blocker;
    // The map camera the scroller turns the pointer through: without one
    // the map does not move.
    Engine::World cameraWorld;
    Engine::Camera& camera = cameraWorld.CreateObject("SagaMapCamera").Add<Engine::Camera>();
    std::unique_ptr<KVTEventsHubSagaMapWorldSpaceController> map;
    std::unique_ptr<KVTEventsHubSagaMapConfigData> config;

    explicit Map(Ground ground = Ground::Travel) {
        blocker.blockerLevelsDistance = 5;
        blocker.rewardedVideosEnabled = [] { return true; };
        std::unique_ptr<KVTEventsHubSagaMapBackground> background;
        switch (ground) {
            case Ground::Travel:
                background = std::make_unique<KVTTravelEventsSagaMapBackground>();
                break;
            case Ground::Holiday:
                background = std::make_unique<KVTHolidayEventsSagaMapBackground>();
                break;
            case Ground::Souvenir:
                background = std::make_unique<KVTTravelSouvenirEventsSagaMapBackground>();
                break;
        }
        map =
            KVTEventsHubSagaMapWorldSpaceController::Create(definitions, {}, std::move(background));
        map->SetScreen(720, 1280, false);
        map->scroller().UpdateReferenceCamera(&camera);
        // The ground colours of the kinds' themes: a pale green under a blue
        // gradient for travel, sand for the souvenir kind.
        if (ground == Ground::Souvenir) {
            const Engine::Color sand{0.95f, 0.85f, 0.6f, 1.0f};
            config = Travel<KVTTravelSouvenirEventsSagaMapConfigData>(sand, sand);
        } else {
            config = Travel<KVTTravelEventsSagaMapConfigData>({0.78f, 0.9f, 0.8f, 1.0f},
                                                              {0.45f, 0.7f, 0.9f, 1.0f});
        }
        blocker.SetBlockerLevel(blocker.GetNextBlockerLevel(5000, 10000));
        map->Configure(config.get(), 5000, nullptr, nullptr, nullptr);
        map->ShowSagaMapElements(true);
    }

    template <typename Config>
    std::unique_ptr<Config> Travel(Engine::Color base, Engine::Color gradient) {
        auto c = std::make_unique<Config>(map.get(), &definitions, &path, &blocker, 10000);
        for (int badge : {100, 5000, 10000}) c->badgeNodeLevelConfigData[badge] = {};
        c->propsDefinitions =
            KVTSagaMapPropsDefinitions::FromJson(Read("eventsmap/test/props.json"));
        c->backgroundBaseColor = base;
        c->backgroundGradientColor = gradient;
        c->UpdateSpecialNodeLocations();
        return c;
    }
};

// A fling: the finger moves over three frames, then lets the strip glide.
// Flings alternate toward higher levels and back.
void Fling(KVTEventsHubSagaMapWorldSpaceController& map, int count) {
    auto& s = map.scroller();
    const float sign = count % 2 == 0 ? -1.0f : 1.0f;
    s.OnPointerDown({0, 0}, 0.0f);
    for (int i = 1; i <= 3; ++i) {
        s.OnDrag({0, sign * 40.0f * i}, sign * 0.9f * i);
        map.DoUpdate({1.0f / 60, 1.0f / 60});
    }
    s.OnPointerUp();
}

void BM_EventsMapFlingOverTenThousandLevels(benchmark::State& state) {
    Map m;
    auto& scroller = m.map->scroller();
    int flings = 0;
    const KVT::Common::KVTTimeVals frame(1.0f / 60, 1.0f / 60);
    for (int i = 0; i < 600; ++i) {
        if (i % 40 == 0) Fling(*m.map, flings++);
        m.map->DoUpdate(frame);
    }
    long long frames = 0, allocations = 0, worstRecycled = 0;
    const auto zonesWarm = m.map->propsPools().CreatedCount();
    for (auto _ : state) {
        const long long before = Bench::g_allocations.load();
        for (int f = 0; f < 600; ++f) {
            if (f % 40 == 0) Fling(*m.map, flings++);
            const auto first = scroller.window().spawnedElements().front().index;
            m.map->DoUpdate(frame);
            const auto now = scroller.window().spawnedElements().front().index;
            worstRecycled = std::max<long long>(worstRecycled, std::llabs(now - first));
        }
        allocations += Bench::g_allocations.load() - before;
        frames += 600;
    }
    state.counters["seconds_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["max_recycled_per_frame"] = static_cast<double>(worstRecycled);
    state.counters["zones_made_after_warmup"] =
        static_cast<double>(m.map->propsPools().CreatedCount() - zonesWarm);
    state.counters["element"] = static_cast<double>(scroller.currentElementIndex());
}
BENCHMARK(BM_EventsMapFlingOverTenThousandLevels)->Unit(benchmark::kMillisecond);

void BM_EventsMapElementLookupOfTheLargestLevelIndex(benchmark::State& state) {
    Map m;
    const auto& scroller = m.map->scroller();
    std::int64_t node = std::numeric_limits<std::int32_t>::max();
    for (auto _ : state) {
        benchmark::DoNotOptimize(scroller.GetElementIndexBasedOnNodeIndex(node));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EventsMapElementLookupOfTheLargestLevelIndex);

void BM_EventsMapFrameDrawnHeadless(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() / ("eventsmap-bench-" + std::to_string(::getpid()));
    fs::create_directories(root);
    Engine::WorldSettings settings;
    settings.resourceRoot = root;
    settings.filesFolder = root / "data";
    Engine::World world(settings);
    Engine::RegisterRenderTypes(world);
    Engine::Text::FontLibrary fonts;
    fonts.AddDefaultFont();
    const auto ui = Engine::UI::UiServices::Install(world);
    ui->fonts = &fonts;
    Map m(static_cast<Map::Ground>(state.range(1)));
    auto target = std::make_shared<Engine::RenderTarget>(720, 1280);
    auto& cameraObject = world.CreateObject("SagaMapCamera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.Add<Engine::Camera>();
    camera.SetOrthographicSize(m.map->GetOrthographicSize());
    camera.SetTargetTexture(target);
    // Argument 1: cut to the map screen's scroll area as the app cuts it
    // (the portrait layout's 240 footer and 300 header of 1920 rows).
    if (state.range(0) == 1) camera.SetScissor({0, 240.0f / 1920, 1, 1380.0f / 1920});
    KVTEventsHubSagaMapSceneView scene(
        world, world.CreateObject("Map"),
        KVTEventsHubSagaMapSprites::LoadFolder(std::string(RUMMY_SOURCE_DIR) +
                                               "/assets/eventsmap/test/sprites"));
    scene.SetCamera(camera);
    Engine::SceneRenderer renderer;
    const KVT::Common::KVTTimeVals frame(1.0f / 60, 1.0f / 60);
    int flings = 0, f = 0;
    for (auto _ : state) {
        if (f++ % 40 == 0) Fling(*m.map, flings++);
        m.map->DoUpdate(frame);
        scene.Sync(*m.map);
        world.RunFrame(1.0 / 60);
        renderer.Render(world, target->Device());
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
// Second argument 0: the travel ground; 1: the holiday background scrolling;
// 2: the souvenir ground.
BENCHMARK(BM_EventsMapFrameDrawnHeadless)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// A 720x1280 world over the shipped assets, with text, for the map's host.
struct HostWorld {
    HostWorld() {
        Engine::RegisterRenderTypes(world);
        world.GetScreen().SetSize(720, 1280);
        fonts.AddDefaultFont();
        ui->fonts = &fonts;
    }
    static Engine::WorldSettings Settings() {
        Engine::WorldSettings settings;
        settings.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
        return settings;
    }
    Engine::World world{Settings()};
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> ui = Engine::UI::UiServices::Install(world);
};

// The map in a world through its scene host, under a screen canvas's
// camera: the host's sync of a frame (the drawing, every object on its
// camera's layer) as the map flings, without drawing; heap allocations once
// the drawing has made its objects.
void BM_EventsMapSceneHostSync(benchmark::State& state) {
    HostWorld w;
    Engine::World& world = w.world;
    Map m;
    auto& host = KVTEventsHubSagaMapSceneHost::Create(world, *m.map, nullptr);
    const KVT::Common::KVTTimeVals frame(1.0f / 60, 1.0f / 60);
    int flings = 0;
    for (int i = 0; i < 600; ++i) {
        if (i % 40 == 0) Fling(*m.map, flings++);
        m.map->DoUpdate(frame);
        host.Sync();
    }
    // Syncs after a frame that recycled an element (renames, new level
    // numbers and scenery) apart from the others.
    long long syncs = 0, allocations = 0, recycledSyncs = 0, recycledAllocations = 0;
    const auto& window = m.map->scroller().window();
    for (auto _ : state) {
        if (syncs % 40 == 0) Fling(*m.map, flings++);
        const auto first = window.spawnedElements().front().index;
        m.map->DoUpdate(frame);
        const bool recycled = window.spawnedElements().front().index != first;
        const long long before = Bench::g_allocations.load();
        host.Sync();
        const long long made = Bench::g_allocations.load() - before;
        if (recycled) {
            ++recycledSyncs;
            recycledAllocations += made;
        } else {
            ++syncs;
            allocations += made;
        }
    }
    state.counters["allocations_per_sync"] =
        static_cast<double>(allocations) / static_cast<double>(std::max(syncs, 1LL));
    state.counters["allocations_per_recycling_sync"] =
        static_cast<double>(recycledAllocations) /
        static_cast<double>(std::max(recycledSyncs, 1LL));
    std::function<int(const Engine::Object&)> count = [&](const Engine::Object& o) {
        int n = 1;
        for (const Engine::Object& child : o.Children()) n += count(child);
        return n;
    };
    state.counters["objects"] = count(host.GetObject());
}
BENCHMARK(BM_EventsMapSceneHostSync)->Unit(benchmark::kMicrosecond);

// One whole frame as the app draws the map: through its scene host's three
// cameras (background, map, foreground, each drawing its own layer) onto a
// 720x1280 screen, to set against the one-camera frame above.
// Argument: the ground, as the one-camera frame's second.
void BM_EventsMapFrameThroughTheSceneHostsCameras(benchmark::State& state) {
    HostWorld w;
    Engine::World& world = w.world;
    Map m(static_cast<Map::Ground>(state.range(0)));
    KVTEventsHubSagaMapSceneHost::Create(world, *m.map, nullptr);
    Engine::Texture screen(720, 1280);
    Engine::SoftwareRenderDevice device(screen);
    Engine::SceneRenderer renderer;
    const KVT::Common::KVTTimeVals frame(1.0f / 60, 1.0f / 60);
    int flings = 0, f = 0;
    std::size_t cameras = 0;
    for (auto _ : state) {
        if (f++ % 40 == 0) Fling(*m.map, flings++);
        m.map->DoUpdate(frame);
        world.RunFrame(1.0 / 60);
        cameras = renderer.Render(world, device).cameras;
    }
    state.counters["cameras"] = static_cast<double>(cameras);
}
BENCHMARK(BM_EventsMapFrameThroughTheSceneHostsCameras)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
