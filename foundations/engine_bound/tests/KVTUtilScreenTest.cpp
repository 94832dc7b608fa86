#include "foundations/engine_bound/KVTUtilScreen.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/render/Camera.h"
#include "foundations/engine_bound/KVTIGameCamera.h"
#include "foundations/engine_bound/KVTIUICanvas.h"
#include "foundations/engine_bound/KVTScreen.h"

namespace {

namespace U = KVT::Common::KVTUtil;
using Engine::Rect;
using Engine::Vector2;

class KVTUtilScreenTest : public EngineBoundTest::WorldTest {
protected:
    void SetScreen(int w, int h, float dpi, const char* platform = "Android") {
        screen().SetSize(w, h);
        screen().SetDpi(dpi);
        screen().SetPlatform(platform);
    }
};

TEST_F(KVTUtilScreenTest, ScreenWrapperFollowsTheEnginesScreen) {
    SetScreen(1080, 1920, 420.0f);
    EXPECT_EQ(KVT::Common::KVTScreen::width(), 1080);
    EXPECT_EQ(KVT::Common::KVTScreen::height(), 1920);
    screen().SetSize(2732, 2048);
    EXPECT_EQ(KVT::Common::KVTScreen::width(), 2732);
    EXPECT_EQ(KVT::Common::KVTScreen::height(), 2048);
}

TEST_F(KVTUtilScreenTest, DensityFallsBackTo240AndKnownModelsOverrideIt) {
    SetScreen(1080, 1920, 0.0f);
    EXPECT_EQ(U::GetScreenDPI(), 240.0f);
    screen().SetDpi(-3.0f);
    EXPECT_EQ(U::GetScreenDPI(), 240.0f);
    screen().SetDpi(420.0f);
    EXPECT_EQ(U::GetScreenDPI(), 420.0f);
    EXPECT_FLOAT_EQ(U::GetScreenVectorLengthInches(252.0f, 336.0f), 1.0f);

    // The override is looked up once for the device model.
    U::ResetScreenCaches();
    screen().SetDeviceModel("iPhone12,3");
    EXPECT_EQ(U::GetScreenDPI(), 458.0f);
    screen().SetDeviceModel("Pixel 7");
    EXPECT_EQ(U::GetScreenDPI(), 458.0f);
    U::ResetScreenCaches();
    EXPECT_EQ(U::GetScreenDPI(), 420.0f);
    screen().SetDeviceModel("iphone12,1");  // case matters
    U::ResetScreenCaches();
    EXPECT_EQ(U::GetScreenDPI(), 420.0f);
}

TEST_F(KVTUtilScreenTest, TabletRuleUsesTheDiagonalThresholdOfTheAspect) {
    struct Case {
        int w, h;
        float dpi;
        float diagonal;
        bool tablet;
    };
    const Case cases[] = {
        {1080, 1920, 0.0f, 9.18f, true},   // no density: measured at 240
        {1536, 2048, 320.0f, 8.0f, true},  // aspect 1.333: threshold 5
        {2048, 1536, 320.0f, 8.0f, true},  // either orientation
        {1080, 2400, 400.0f, 6.58f, false},
        {490, 1680, 250.0f, 7.0f, true},     // exactly at the threshold of 7
        {1000, 1400, 300.0f, 5.73f, false},  // aspect exactly 1.4: threshold 7
        {1000, 1300, 300.0f, 5.47f, true},   // aspect below 1.4: threshold 5
    };
    for (const Case& c : cases) {
        SetScreen(c.w, c.h, c.dpi);
        EXPECT_NEAR(U::GetScreenDiagonal(), c.diagonal, 0.005f) << c.w << "x" << c.h;
        EXPECT_EQ(U::IsDeviceTablet(), c.tablet) << c.w << "x" << c.h;
    }
    EXPECT_FLOAT_EQ(U::GetScreenAspectRatio(), 1.3f);
    SetScreen(1536, 2048, 320.0f, "Linux");
    EXPECT_FALSE(U::IsDeviceTablet());
}

TEST_F(KVTUtilScreenTest, SafeAreaInPixelsCanvasUnitsAndWorld) {
    SetScreen(1000, 2000, 400.0f);
    EXPECT_FALSE(U::DeviceHasSafeArea());
    screen().SetSafeArea(Rect(0.00005f, 0, 1000, 2000));
    EXPECT_FALSE(U::DeviceHasSafeArea());
    screen().SetSafeArea(Rect(1, 0, 1000, 2000));
    EXPECT_TRUE(U::DeviceHasSafeArea());

    screen().SetSafeArea(Rect(0, 100, 1000, 1800));
    EXPECT_EQ(U::GetSafeAreaRect(), Rect(0, 100, 1000, 1800));
    // Without a UI manager, canvas units are pixels.
    EXPECT_EQ(U::GetSafeAreaInUISpace(), Rect(0, 100, 1000, 1800));

    struct Canvas : KVT::Common::KVTIUICanvas {
        Vector2 GetCanvasSize() const override { return {2048, 4096}; }
        Vector2 GetCanvasScaleFactor() const override { return {1000.0f / 2048, 2000.0f / 4096}; }
    } canvas;
    KVT::Common::KVTIUICanvas::SetInstance(&canvas);
    const Rect ui = U::GetSafeAreaInUISpace();
    const U::SafeAreaOffsets offsets = U::GetFullscreenSafeAreaOffsets();
    KVT::Common::KVTIUICanvas::SetInstance(nullptr);
    EXPECT_NEAR(ui.y, 204.8f, 1e-3f);
    EXPECT_NEAR(ui.height, 3686.4f, 1e-3f);
    EXPECT_NEAR(ui.width, 2048.0f, 1e-3f);
    EXPECT_TRUE(Vector2::Approximately(offsets.offsetMin, {0, 204.8f}, 1e-3f));
    EXPECT_TRUE(Vector2::Approximately(offsets.offsetMax, {0, -204.8f}, 1e-3f));

    // The table's camera shows one world unit per pixel, centred on the origin.
    Engine::Object& cameraObject = world.CreateObject("GameCamera");
    auto& camera = cameraObject.Add<Engine::Camera>();
    camera.SetOrthographicSize(1000.0f);
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    struct Manager : KVT::Common::KVTIGameCamera {
        const Engine::Camera* camera = nullptr;
        const Engine::Camera* gameCamera() const override { return camera; }
    } manager;
    manager.camera = &camera;
    KVT::Common::KVTIGameCamera::SetInstance(&manager);
    const Rect worldRect = U::GetSafeAreaInWorldSpace();
    KVT::Common::KVTIGameCamera::SetInstance(nullptr);
    EXPECT_NEAR(worldRect.x, -500.0f, 1e-2f);
    EXPECT_NEAR(worldRect.y, -900.0f, 1e-2f);
    EXPECT_EQ(worldRect.width, 1000.0f);
    EXPECT_EQ(worldRect.height, 1800.0f);
}

TEST_F(KVTUtilScreenTest, DisplayedSizeBranchesOnTheRectanglesOwnShape) {
    EXPECT_EQ(U::GetDisplayedSize({300, 100}, false, {50, 50}), Vector2(300, 100));
    EXPECT_EQ(U::GetDisplayedSize({300, 100}, true, {50, 100}), Vector2(50, 100));
    // A square rectangle keeps its width and derives the height.
    EXPECT_EQ(U::GetDisplayedSize({100, 100}, true, {200, 100}), Vector2(100, 50));
    EXPECT_EQ(U::GetDisplayedSize({100, 300}, true, {100, 50}), Vector2(100, 50));
}

}  // namespace
