#pragma once
// A UI world on the real templates under assets/: the engine's, the
// framework's and the controls' component types, a root canvas, the tween
// and timer managers and a UI manager, with the controls' host pointing at
// it. Step runs one frame in the game loop's order.
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTIUICanvas.h"
#include "foundations/timers/KVTTimerManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/KVTUIControlsTypes.h"
#include "ui/framework/KVTUIFrameworkTypes.h"
#include "ui/framework/tests/ViewStackTestSupport.h"

namespace ControlsTest {

using namespace KVT::UI;
using UiFrameworkTest::TestUIManager;

inline Engine::WorldSettings AssetSettings() {
    Engine::WorldSettings s = UiFrameworkTest::WorldSettingsForTests();
    s.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
    return s;
}

// The UI manager as the canvas service of the foundations.
struct ManagerCanvas : KVT::Common::KVTIUICanvas {
    TestUIManager* manager = nullptr;
    Engine::Vector2 GetCanvasSize() const override { return manager->GetCanvasSize(); }
    Engine::Vector2 GetCanvasScaleFactor() const override {
        return manager->GetCanvasScaleFactor();
    }
    const Engine::UI::Canvas* rootCanvas() const override { return manager->GetUIRootCanvas(); }
};

struct ControlsFixture : UiFrameworkTest::TweenFixture {
    ManagerCanvas managerCanvas;
    KVT::Timer::KVTTimerManager timers;
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVTUIControlsHost host;
    Engine::World world{AssetSettings()};
    std::unique_ptr<TestUIManager> ui;
    Engine::Object* canvasObject = nullptr;
    Engine::Camera* camera = nullptr;

    explicit ControlsFixture(int width = 1080, int height = 1920) {
        world.GetScreen().SetSize(width, height);
        Engine::UI::RegisterUiTypes(world);
        RegisterUiFrameworkTypes(world);
        RegisterUiControlsTypes(world);
        KVT::Common::KVTEngineContext::SetWorld(&world);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        KVTUIManagerBaseCore::ResetTabletCheck();
        ui = std::make_unique<TestUIManager>(world);
        Engine::Object& root = world.CreateObject("Canvas");
        ui->uiRoot = &root.Add<Engine::UI::RectTransform>();
        ui->uiRootCanvas.first = &root.Add<Engine::UI::Canvas>();
        auto& scaler = root.Add<Engine::UI::CanvasScaler>();
        scaler.SetScaleMode(Engine::UI::CanvasScaleMode::ScaleWithScreenSize);
        ui->uiRootCanvas.second = &scaler;
        ui->eventSystem = &world.CreateObject("EventSystem").Add<Engine::UI::EventSystem>();
        canvasObject = &root;
        // A camera whose world units are screen pixels, centred on the canvas.
        Engine::Object& cam = world.CreateObject("UiCamera");
        cam.GetTransform().SetLocalPosition({0, 0, -100});
        camera = &cam.Add<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(static_cast<float>(height) / 2);
        camera->SetBackgroundColor({0, 0, 0, 1});
        ui->uiRootCanvas.first->SetWorldCamera(camera);
        managerCanvas.manager = ui.get();
        KVT::Common::KVTIUICanvas::SetInstance(&managerCanvas);
        host.productName = "Rummy Test";
        host.uiManager = ui.get();
        ui->DoFirstUpdate();
        ui->DoUpdate({0, 0});
    }
    ~ControlsFixture() {
        KVT::Common::KVTIUICanvas::SetInstance(nullptr);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        KVT::Common::KVTEngineContext::SetWorld(nullptr);
    }

    void Step(float dt = 0.05f) {
        Frame(dt);
        timers.DoUpdate({dt, dt});
        ui->DoUpdate({dt, dt});
        world.RunFrame(dt);
    }
    void Steps(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) Step(dt);
    }
    // A screen of another size (a phone turned), the UI camera following.
    void ResizeScreen(int width, int height) {
        world.GetScreen().SetSize(width, height);
        camera->SetOrthographicSize(static_cast<float>(height) / 2);
        Step();
    }
};

}  // namespace ControlsTest
