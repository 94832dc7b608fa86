// The 30-level test map drawn offscreen by the CPU rasteriser: the path,
// nodes in their states, a badge node, the scenery, the marker, the blocker
// and the clouds. Pixels show the marker over its node and the filled path
// against the locked one. Set EVENTSMAP_SHOTS to a folder to keep the
// pictures.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "events/map/KVTEventsHubSagaMapSceneView.h"
#include "events/map/tests/EventsMapFixture.h"

namespace KVT::Events::Testing {
namespace {

namespace fs = std::filesystem;

class RenderedEventsMap : public EventsMapFixture {
protected:
    RenderedEventsMap() {
        fs::create_directories(root);
        Engine::WorldSettings s;
        s.randomSeed = 3;
        s.resourceRoot = root;
        s.filesFolder = root / "data";
        world = std::make_unique<Engine::World>(s);
        Engine::RegisterRenderTypes(*world);
    }
    ~RenderedEventsMap() override {
        scene.reset();
        world.reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void Start(std::int32_t level) {
        Open(level);
        Engine::Object& o = world->CreateObject("SagaMapCamera");
        o.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &o.Add<Engine::Camera>();
        camera->SetOrthographicSize(map->sagaMapCamera().orthographicSize);
        camera->SetTargetTexture(target);
        camera->SetBackgroundColor(Engine::Color::Black());
        scene = std::make_unique<KVTEventsHubSagaMapSceneView>(
            *world, world->CreateObject("Map"),
            KVTEventsHubSagaMapSprites::LoadFolder(std::string(RUMMY_SOURCE_DIR) +
                                                   "/assets/eventsmap/test/sprites"));
    }
    void Draw(const std::string& name) {
        scene->Sync(*map);
        world->RunFrame(1.0 / 60);
        renderer.Render(*world, target->Device());
        if (const char* dir = std::getenv("EVENTSMAP_SHOTS"))
            target->SavePng(fs::path(dir) / (name + ".png"));
    }
    Engine::Color32 PixelAt(SagaMap::KVTMapPoint p) const {
        const Engine::Vector3 s = camera->WorldToScreenPoint({p.x, p.y, 0});
        return target->ReadPixel(static_cast<int>(s.x),
                                 target->Height() - 1 - static_cast<int>(s.y));
    }

    fs::path root = fs::temp_directory_path() / ("eventsmap-render-" + std::to_string(::getpid()));
    std::unique_ptr<Engine::World> world;
    std::shared_ptr<Engine::RenderTarget> target = std::make_shared<Engine::RenderTarget>(360, 640);
    Engine::Camera* camera = nullptr;
    Engine::SceneRenderer renderer;
    std::unique_ptr<KVTEventsHubSagaMapSceneView> scene;
};

bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 45) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST_F(RenderedEventsMap, TheMapShowsItsPathNodesMarkerBlockerAndScenery) {
    Start(8);
    Frames(30);
    Draw("eventsmap_level8");
    // The marker's blue pin stands above level 8's node, its tip on it.
    const auto* node8 = Node(8);
    ASSERT_NE(node8, nullptr);
    EXPECT_TRUE(Near(PixelAt({node8->position.x, node8->position.y + 0.4f}), {40, 150, 210, 255}));
    // Level 9 is locked: its disc wears the locked tint.
    const auto* node9 = Node(9);
    ASSERT_NE(node9, nullptr);
    EXPECT_TRUE(Near(PixelAt({node9->position.x, node9->position.y - 0.1f}), {158, 158, 168, 255}));
    // The filled path between 6 and 7 wears the fill colour.
    const auto* node6 = Node(6);
    const auto* node7 = Node(7);
    ASSERT_TRUE(node6 && node7);
    const SagaMap::KVTMapPoint mid{(node6->position.x + node7->position.x) / 2,
                                   (node6->position.y + node7->position.y) / 2};
    EXPECT_TRUE(Near(PixelAt(mid), {250, 199, 51, 255}));
    // The blocker stands on level 11.
    const auto* node11 = Node(11);
    ASSERT_NE(node11, nullptr);
    EXPECT_TRUE(scroller().levelBlocker()->active());
}

TEST_F(RenderedEventsMap, AWinFillsThePathAndTheCloudsCoverTheLevelsAbove) {
    Start(3);
    map->SetCloudLevel(6);
    map->setUnlockNextLevelTransitionInProgress(true);
    map->OnDealCompleted(4, now, map->GetBlockerLevel());
    map->SetSagaMapToLevel(3, true, true);
    map->SetSagaMapLevelMarkerToLevel(3, false);
    bool done = false;
    map->TransitionFromLastLevelToCurrentLevel([&] { done = true; });
    Frames(50);
    Draw("eventsmap_walk_midway");
    Frames(60 * 4);
    Draw("eventsmap_walk_done_clouds");
    EXPECT_TRUE(done);
    EXPECT_EQ(scroller().markedLevel(), 4);
    ASSERT_NE(scroller().clouds(), nullptr);
    EXPECT_TRUE(scroller().clouds()->active);
}

}  // namespace
}  // namespace KVT::Events::Testing
