// The map's host in a world with a screen canvas over it: the map's three
// cameras draw their own layers alone, back to front, before the canvas's
// camera, which leaves those layers to them; the drawing follows the map
// shown and hidden and is cut to the screen's mask; and the host goes with
// its map whichever of the two goes first. Set EVENTSMAP_SHOTS to a folder
// to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiServices.h"
#include "events/map/KVTEventsHubSagaMapCloudsObject.h"
#include "events/map/KVTEventsHubSagaMapSceneBackground.h"
#include "events/map/KVTEventsHubSagaMapSceneHost.h"
#include "events/map/KVTEventsHubSagaMapSceneView.h"
#include "events/map/tests/EventsMapFixture.h"
#include "foundations/engine_bound/KVTEngineContext.h"

namespace KVT::Events::Testing {
namespace {

using Host = KVTEventsHubSagaMapSceneHost;

class SceneHostTest : public EventsMapFixture {
protected:
    SceneHostTest() {
        Engine::WorldSettings s;
        s.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
        world = std::make_unique<Engine::World>(s);
        Engine::RegisterRenderTypes(*world);
        world->GetScreen().SetSize(360, 640);
        Common::KVTEngineContext::SetWorld(world.get());
        ui = Engine::UI::UiServices::Install(*world);
        fonts.AddDefaultFont();
        ui->fonts = &fonts;
        // The screen's canvas and its camera, as the app's overlay canvas.
        Engine::Object& cameraObject = world->CreateObject("UiCamera");
        cameraObject.GetTransform().SetLocalPosition({0, 0, -100});
        uiCamera = &cameraObject.Add<Engine::Camera>();
        uiCamera->SetOrthographicSize(320);
        uiCamera->SetClearMode(Engine::CameraClear::Nothing);
        uiCamera->SetDepth(1);
        Engine::Object& canvasObject = world->CreateObject("Canvas");
        canvasObject.Add<Engine::UI::RectTransform>();
        canvas = &canvasObject.Add<Engine::UI::Canvas>();
        canvas->SetWorldCamera(uiCamera);
        Open(8);
    }
    ~SceneHostTest() override {
        map.reset();
        Common::KVTEngineContext::SetWorld(nullptr);
        world.reset();
    }
    Host& MakeHost() {
        auto& host = Host::Create(*world, *map, canvas);
        handle = &host;
        return host;
    }
    void Frame() {
        Frames(1);
        world->RunFrame(kFrame);
    }
    std::unique_ptr<Engine::Texture> Render() {
        auto frame = std::make_unique<Engine::Texture>(360, 640);
        Engine::SoftwareRenderDevice out(*frame);
        renderer.Render(*world, out);
        return frame;
    }
    // The frame, kept in the folder EVENTSMAP_SHOTS names when it is set.
    void SaveShotIfAsked(const std::string& name) {
        if (const char* dir = std::getenv("EVENTSMAP_SHOTS"))
            Render()->SavePng(std::filesystem::path(dir) / (name + ".png"));
    }
    Engine::Color32 PixelAt(SagaMap::KVTMapPoint p) {
        const auto frame = Render();
        const auto* h = handle.Get();
        const Engine::Vector3 s = h->camera().WorldToScreenPoint({p.x, p.y, 0});
        return frame->GetPixel(static_cast<int>(s.x), 639 - static_cast<int>(s.y));
    }

    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> ui;
    std::unique_ptr<Engine::World> world;
    Engine::Camera* uiCamera = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
    Engine::SceneRenderer renderer;
    Engine::Handle<Host> handle;
};

TEST_F(SceneHostTest, TheMapsThreeCamerasDrawTheirOwnLayersBeforeTheScreenCanvas) {
    auto& host = MakeHost();
    Frame();
    // Back to front, each drawing its layer alone; the canvas's camera
    // after them sees none of theirs.
    const Engine::Camera* cameras[] = {&host.backgroundCamera(), &host.camera(),
                                       &host.foregroundCamera()};
    const int layers[] = {Host::BACKGROUND_LAYER, Host::MAP_LAYER, Host::FOREGROUND_LAYER};
    EXPECT_EQ(map->backgroundCamera(), cameras[0]);
    EXPECT_EQ(map->sagaMapCamera(), cameras[1]);
    EXPECT_EQ(map->sagaMapForegroundCamera(), cameras[2]);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cameras[i]->CullingMask(), 1u << layers[i]);
        EXPECT_FALSE(uiCamera->SeesLayer(layers[i]));
        EXPECT_LT(cameras[i]->Depth(), i < 2 ? cameras[i + 1]->Depth() : uiCamera->Depth());
        EXPECT_FLOAT_EQ(cameras[i]->OrthographicSize(), map->GetOrthographicSize());
        // Only the one behind the others clears the screen.
        EXPECT_EQ(cameras[i]->ClearMode(),
                  i == 0 ? Engine::CameraClear::SolidColor : Engine::CameraClear::Nothing);
    }
    // The background fills what its camera sees, also on a screen of
    // another shape than the one the map was told of.
    world->GetScreen().SetSize(480, 640);
    map->UpdateBackgroundSize();
    const float size = map->GetOrthographicSize();
    EXPECT_FLOAT_EQ(map->background().height, 2 * size);
    EXPECT_FLOAT_EQ(map->background().width, 2 * size * 480.0f / 640.0f);
    world->GetScreen().SetSize(360, 640);
    // What stands higher on the map is drawn behind what stands lower.
    EXPECT_EQ(host.camera().Settings().transparencySortAxis, Engine::Vector3(0, 1, 0));
    // Every object of the drawing is on its camera's layer, also those made
    // as the map scrolled: the background's and the clouds' on theirs.
    std::function<void(const Engine::Object&, int)> onLayer = [&](const Engine::Object& o,
                                                                  int layer) {
        if (&o == &host.view().backgroundObject().root()) layer = Host::BACKGROUND_LAYER;
        if (&o == &host.view().cloudsObject().GetObject()) layer = Host::FOREGROUND_LAYER;
        EXPECT_EQ(o.Layer(), layer) << o.Name();
        for (const Engine::Object& child : o.Children()) onLayer(child, layer);
    };
    onLayer(host.GetObject(), Host::MAP_LAYER);
}

// Each camera draws its own layer: with one of them off, what it alone
// draws is gone from the frame (the ground behind, the marker's pin, the
// sky over the levels above the clouds) and the rest stays.
TEST_F(SceneHostTest, EachCameraDrawsOnlyWhatItsLayerHolds) {
    auto& host = MakeHost();
    map->SetCloudLevel(10);
    Frames(30);
    Frame();
    const auto* node8 = Node(8);
    const auto* node11 = Node(11);
    ASSERT_TRUE(node8 && node11);
    const SagaMap::KVTMapPoint pin{node8->position.x, node8->position.y + 1.0f};
    const Engine::Vector3 corner = host.camera().ViewportToWorldPoint({0.04f, 0.04f, 10});
    const SagaMap::KVTMapPoint ground{corner.x, corner.y};
    const auto near = [](Engine::Color32 a, Engine::Color32 b) {
        return std::abs(a.r - b.r) < 45 && std::abs(a.g - b.g) < 45 && std::abs(a.b - b.b) < 45;
    };
    const Engine::Color32 bluePin(40, 150, 210, 255), paleSky(225, 235, 250, 255);
    const Engine::Color32 allGround = PixelAt(ground);
    ASSERT_TRUE(near(PixelAt(pin), bluePin));
    ASSERT_TRUE(near(PixelAt(node11->position), paleSky));
    ASSERT_NE(allGround, Engine::Color32(0, 0, 0, 255)) << "the ground, not the clear";
    SaveShotIfAsked("eventsmap_three_cameras");
    struct Case {
        const char* off;
        Engine::Camera& camera;
        bool pin, sky, ground;
    };
    for (const Case& c : {Case{"background", host.backgroundCamera(), true, true, false},
                          Case{"map", host.camera(), false, true, true},
                          Case{"foreground", host.foregroundCamera(), true, false, true}}) {
        SCOPED_TRACE(c.off);
        c.camera.GetObject().SetActive(false);
        EXPECT_EQ(near(PixelAt(pin), bluePin), c.pin);
        EXPECT_EQ(near(PixelAt(node11->position), paleSky), c.sky);
        EXPECT_EQ(PixelAt(ground) == allGround, c.ground);
        c.camera.GetObject().SetActive(true);
    }
}

TEST_F(SceneHostTest, TheDrawingAndTheMapsCameraHideAndShowWithTheMap) {
    auto& host = MakeHost();
    Frame();
    EXPECT_TRUE(host.view().root().IsActiveSelf());
    EXPECT_TRUE(host.camera().GetObject().IsActiveSelf());
    map->ShowSagaMapElements(false);
    Frame();
    EXPECT_FALSE(host.view().root().IsActiveSelf());
    EXPECT_FALSE(host.camera().GetObject().IsActiveSelf());
    map->ShowSagaMapElements(true);
    Frame();
    EXPECT_TRUE(host.view().root().IsActiveSelf());
    EXPECT_TRUE(host.camera().GetObject().IsActiveSelf());
}

// The drawing is cut to the mask's rectangle on the screen while the mask
// lives: it follows the mask as it moves, and without it the whole screen
// is drawn again. The camera's view stays the whole screen.
TEST_F(SceneHostTest, TheDrawingIsCutToTheScreensMaskWhileItLives) {
    auto& host = MakeHost();
    // A mask 200 x 400 canvas units round the canvas's centre, then moved.
    Engine::Object& maskObject = world->CreateObject("ScrollAreaMask", canvas->GetObject());
    auto& mask = maskObject.Add<Engine::UI::RectTransform>();
    mask.SetSizeDelta({200, 400});
    host.ClipTo(&mask);
    Frame();
    const float orthographicSize = host.camera().OrthographicSize();
    const Engine::Rect cut = host.camera().Scissor();
    EXPECT_NEAR(cut.x, 80.0f / 360, 1e-3f);
    EXPECT_NEAR(cut.y, 120.0f / 640, 1e-3f);
    EXPECT_NEAR(cut.width, 200.0f / 360, 1e-3f);
    EXPECT_NEAR(cut.height, 400.0f / 640, 1e-3f);
    EXPECT_EQ(host.camera().Viewport(), Engine::Rect(0, 0, 1, 1));
    for (const Engine::Camera* other : {&host.backgroundCamera(), &host.foregroundCamera()})
        EXPECT_EQ(other->Scissor(), cut) << "every map camera is cut alike";
    EXPECT_FLOAT_EQ(host.camera().OrthographicSize(), orthographicSize);
    // Outside the cut only the camera's clear; inside it, the map.
    const auto at = [&](float vx, float vy) {
        const Engine::Vector3 p = host.camera().ViewportToWorldPoint({vx, vy, 10});
        return PixelAt({p.x, p.y});
    };
    const Engine::Color32 black(0, 0, 0, 255);
    EXPECT_NE(at(0.5f, 0.5f), black) << "the map inside the cut";
    for (auto [vx, vy] : {std::pair{0.05f, 0.5f}, {0.95f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}})
        EXPECT_EQ(at(vx, vy), black) << vx << ", " << vy;

    maskObject.GetTransform().SetLocalPosition({0, 100, 0});
    Frame();
    EXPECT_NEAR(host.camera().Scissor().y, 220.0f / 640, 1e-3f) << "the cut follows the mask";
    world->Destroy(maskObject);
    Frame();
    Frame();
    EXPECT_EQ(host.camera().Scissor(), Engine::Rect(0, 0, 1, 1));
}

// A layout pass that moves the map (here the first, which puts it back at
// the displayed level) moves the nodes' colliders with it at once: a tap
// before the frame's end meets a node where the node now is.
TEST_F(SceneHostTest, ALayoutPassMovesTheNodesCollidersAtOnce) {
    MakeHost();
    map->SetSagaMapToLevel(25, true, true);
    Frame();
    map->UpdateLayout();
    const auto* node8 = Node(8);
    ASSERT_NE(node8, nullptr);
    Engine::Physics2D physics(*world);
    const Engine::Collider2D* hit = physics.OverlapPoint({node8->position.x, node8->position.y});
    ASSERT_NE(hit, nullptr);
    const Engine::Vector3 at = hit->GetObject().GetTransform().Position();
    EXPECT_NEAR(at.x, node8->position.x, 1e-3f);
    EXPECT_NEAR(at.y, node8->position.y, 1e-3f);
}

// Whichever goes first, nothing is left behind or reached through.
TEST_F(SceneHostTest, TheHostGoesWithItsMap) {
    enum class First { MapDestroyed, MapCleanedUp, HostReleased };
    for (First first : {First::MapDestroyed, First::MapCleanedUp, First::HostReleased}) {
        SCOPED_TRACE(static_cast<int>(first));
        if (!map) Open(8);
        MakeHost();
        Frame();
        ASSERT_NE(handle.Get(), nullptr);
        switch (first) {
            case First::MapDestroyed:
                map.reset();
                break;
            case First::MapCleanedUp:
                map->Cleanup();
                break;
            case First::HostReleased:
                handle->Release();
                break;
        }
        world->RunFrame(kFrame);
        world->RunFrame(kFrame);
        EXPECT_EQ(handle.Get(), nullptr);
        EXPECT_EQ(world->ActiveScene().FindRoot("EventsSagaMapScene"), nullptr);
        // A map that outlived its drawing goes on without it.
        if (map && !map->destroyed()) {
            Frames(30);
            map->SetSagaMapToLevel(3, true, true);
            Frames(5);
        }
        map.reset();
    }
}

}  // namespace
}  // namespace KVT::Events::Testing
