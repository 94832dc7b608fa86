// The map's host in a world with a screen canvas over it: the map's camera
// draws only the map's layer, before the canvas's camera, which leaves that
// layer to it; the drawing follows the map shown and hidden; and the host
// goes with its map whichever of the two goes first.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiServices.h"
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
    Engine::Color32 PixelAt(SagaMap::KVTMapPoint p) {
        Engine::Texture frame(360, 640);
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(*world, out);
        const auto* h = handle.Get();
        const Engine::Vector3 s = h->camera().WorldToScreenPoint({p.x, p.y, 0});
        return frame.GetPixel(static_cast<int>(s.x), 639 - static_cast<int>(s.y));
    }

    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> ui;
    std::unique_ptr<Engine::World> world;
    Engine::Camera* uiCamera = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
    Engine::SceneRenderer renderer;
    Engine::Handle<Host> handle;
};

TEST_F(SceneHostTest, TheMapsCameraDrawsOnlyTheMapBeforeTheScreenCanvas) {
    auto& host = MakeHost();
    Frame();
    const Engine::Camera& camera = host.camera();
    EXPECT_EQ(camera.CullingMask(), 1u << Host::MAP_LAYER);
    EXPECT_LT(camera.Depth(), uiCamera->Depth());
    EXPECT_FALSE(uiCamera->SeesLayer(Host::MAP_LAYER));
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), map->sagaMapCamera().orthographicSize);
    // What stands higher on the map is drawn behind what stands lower.
    EXPECT_EQ(camera.Settings().transparencySortAxis, Engine::Vector3(0, 1, 0));
    // Every object of the drawing is on the map's layer, also those made
    // as the map scrolled.
    std::function<void(const Engine::Object&)> onMapLayer = [&](const Engine::Object& o) {
        EXPECT_EQ(o.Layer(), Host::MAP_LAYER) << o.Name();
        for (const Engine::Object& child : o.Children()) onMapLayer(child);
    };
    onMapLayer(host.GetObject());
    // The marker's blue pin over level 8's node, seen through the host.
    const auto* node8 = Node(8);
    ASSERT_NE(node8, nullptr);
    const Engine::Color32 pin = PixelAt({node8->position.x, node8->position.y + 0.4f});
    EXPECT_NEAR(pin.r, 40, 45);
    EXPECT_NEAR(pin.g, 150, 45);
    EXPECT_NEAR(pin.b, 210, 45);
}

TEST_F(SceneHostTest, TheDrawingAndCameraHideAndShowWithTheMap) {
    auto& host = MakeHost();
    Frame();
    EXPECT_TRUE(host.view().root().IsActiveSelf());
    EXPECT_TRUE(host.camera().GetObject().IsActiveSelf());
    map->sagaMapCamera().active = false;
    map->ShowSagaMapElements(false);
    Frame();
    EXPECT_FALSE(host.view().root().IsActiveSelf());
    EXPECT_FALSE(host.camera().GetObject().IsActiveSelf());
    map->ShowSagaMapElements(true);
    map->sagaMapCamera().active = true;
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
