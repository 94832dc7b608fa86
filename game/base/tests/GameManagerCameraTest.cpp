// The screen helpers' safe area in world units, through the game manager's
// table camera: at a camera moved off the origin and showing two screen
// pixels per world unit, the safe area's centre lands where that camera puts
// it; the helpers forget the camera with the game manager's.
#include <gtest/gtest.h>

#include <span>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "game/base/services/KVTGameManagerCamera.h"
#include "game/base/services/KVTIGameManagerBase.h"

namespace {

using namespace KVT::Common;

class TableManager : public KVTIGameManagerBase {
public:
    Engine::Camera* gameCamera() const override { return camera; }
    std::span<const Engine::Handle<KVTCardStack>> GetAllStacksArray() const override { return {}; }
    float cardDragTweeningDuration() const override { return 0.1f; }
    KVT::UI::KVTTweenerBase::TweenEasing cardDragTweeningMethod() const override {
        return KVT::UI::KVTTweenerBase::TweenEasing::Linear;
    }
    void HandleSupportGameCameras() override {}
    KVTIGameLogicBase* gameLogicBase() const override { return nullptr; }
    Engine::Camera* camera = nullptr;
};

TEST(GameManagerCamera, TheSafeAreaInWorldUnitsGoesThroughTheTablesCamera) {
    Engine::WorldSettings settings;
    settings.resourceRoot = "no-resources";
    settings.filesFolder = "no-files";
    Engine::World world(settings);
    KVTEngineContext::SetWorld(&world);
    world.GetScreen().SetSize(1000, 2000);
    world.GetScreen().SetSafeArea(Engine::Rect(0, 200, 1000, 1800));  // 100 px above the middle
    Engine::Object& cameraObject = world.CreateObject("GameCamera");
    auto& camera = cameraObject.Add<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(500.0f);  // half of the screen's 2000 pixels: 2 pixels a unit
    cameraObject.GetTransform().SetPosition({300, -200, -10});
    TableManager manager;
    manager.camera = &camera;
    {
        const KVTGameManagerCamera installed(manager);
        const Engine::Rect area = KVTUtil::GetSafeAreaInWorldSpace();
        // Centre (300, -150): the camera's place, 100 pixels (50 units) up.
        EXPECT_NEAR(area.x, 300.0f - 500.0f, 1e-2f);
        EXPECT_NEAR(area.y, -150.0f - 900.0f, 1e-2f);
        EXPECT_EQ(area.width, 1000.0f);
        EXPECT_EQ(area.height, 1800.0f);
        manager.camera = nullptr;  // the scene without its camera: pixels
        EXPECT_NEAR(KVTUtil::GetSafeAreaInWorldSpace().y, 200.0f, 1e-2f);
    }
    EXPECT_EQ(KVTIGameCamera::Instance(), nullptr);
    KVTEngineContext::SetWorld(nullptr);
}

}  // namespace
