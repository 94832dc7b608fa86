// The genie effect: the view's picture rendered offscreen at the expected
// size and content, everything the render touched restored exactly, the
// curve texture, and the animation's duration and end.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "ui/controls/effects/KVTUIGenieEffect.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

struct GenieFixture : ControlsFixture {
    Engine::Object* container = nullptr;
    Engine::Object* view = nullptr;
    KVTUIGenieEffect* genie = nullptr;

    GenieFixture() : ControlsFixture(640, 360) {
        ui->DoUpdate({0, 0});
        container = &world.CreateObject("Container", *canvasObject);
        auto& c = container->Add<Engine::UI::RectTransform>();
        c.SetAnchors({0, 0}, {1, 1});
        c.SetAnchoredPosition({30, -20});
        c.SetSizeDelta({0, 0});
        view = &world.CreateObject("View", *container);
        auto& v = view->Add<Engine::UI::RectTransform>();
        v.SetAnchors({0, 0}, {1, 1});
        v.SetSizeDelta({0, 0});
        v.SetPivot({0.2f, 0.7f});
        view->Add<Engine::UI::Image>().SetColor({1, 0, 0, 1});
        Engine::Object& effect = world.CreateObject("Genie", *canvasObject);
        effect.Add<Engine::UI::RectTransform>();
        genie = &effect.Add<KVTUIGenieEffect>();
        genie->uiManager = ui.get();
        Engine::UI::Canvas::ForceUpdateCanvases(world);
    }
};

TEST(GenieEffect, RendersTheViewAndPutsEverythingBack) {
    GenieFixture fx;
    auto* rect = Engine::UI::RectTransform::Of(*fx.view);
    auto* containerRect = Engine::UI::RectTransform::Of(*fx.container);
    auto* scaler = fx.ui->uiRootCanvas.second.Get();
    const Engine::Vector2 resolution = scaler->ReferenceResolution();
    fx.Step();
    const Engine::Vector2 position = rect->AnchoredPosition();
    const float match = scaler->MatchWidthOrHeight();

    Engine::Object* canvas = fx.genie->SetupEffect(*fx.view, true);
    EXPECT_EQ(canvas, fx.canvasObject);

    // The view fills the canvas once its container is full-screen: 71 % of the screen.
    ASSERT_NE(fx.genie->renderedUITexture, nullptr);
    EXPECT_EQ(fx.genie->renderedUITexture->Width(), static_cast<int>(std::floor(0.7071f * 640)));
    EXPECT_EQ(fx.genie->renderedUITexture->Height(), static_cast<int>(std::floor(0.7071f * 360)));
    const Engine::Color32 centre = fx.genie->renderedUITexture->GetPixel(
        fx.genie->renderedUITexture->Width() / 2, fx.genie->renderedUITexture->Height() / 2);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.a, 255);

    EXPECT_EQ(rect->Pivot(), (Engine::Vector2{0.2f, 0.7f}));
    EXPECT_EQ(rect->AnchoredPosition(), position);
    EXPECT_EQ(fx.view->Layer(), 0);
    EXPECT_EQ(fx.view->Find<Engine::UI::Canvas>(), nullptr);
    EXPECT_EQ(containerRect->AnchoredPosition(), (Engine::Vector2{30, -20}));
    EXPECT_EQ(containerRect->SizeDelta(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(scaler->ReferenceResolution(), resolution);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), match);
    EXPECT_EQ(fx.ui->uiRootCanvas.first->WorldCamera(), fx.camera);
    EXPECT_EQ(fx.canvasObject->GetScene().FindRoot("KVT_UI_GENIE__TEMP_RT_CAM"), nullptr)
        << "no camera left behind";
    EXPECT_TRUE(fx.genie->rawImage->IsEnabled());
}

TEST(GenieEffect, TheViewsChildrenKeepTheirShareOfThePicture) {
    GenieFixture fx;
    // A child half as wide and high as the view, in its middle.
    Engine::UI::RectTransform::Of(*fx.view)->SetPivot({0.5f, 0.5f});
    Engine::Object& child = fx.world.CreateObject("Child", *fx.view);
    auto& c = child.Add<Engine::UI::RectTransform>();
    fx.Step();
    const Engine::Vector2 size = Engine::UI::RectTransform::Of(*fx.view)->Size();
    c.SetSizeDelta({size.x / 2, size.y / 2});
    child.Add<Engine::UI::Image>().SetColor({0, 1, 0, 1});
    Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
    fx.genie->SetupEffect(*fx.view, true);
    const auto& picture = *fx.genie->renderedUITexture;
    const int w = picture.Width(), h = picture.Height();
    auto at = [&](float x) { return picture.GetPixel(static_cast<int>(x * w), h / 2); };
    // The child spans the middle half: green inside, the view's red outside.
    EXPECT_EQ(at(0.3f).g, 255);
    EXPECT_EQ(at(0.7f).g, 255);
    EXPECT_EQ(at(0.2f).r, 255);
    EXPECT_EQ(at(0.2f).g, 0);
    EXPECT_EQ(at(0.8f).r, 255);
}

TEST(GenieEffect, CurveTextureAndAnimation) {
    GenieFixture fx;
    auto curve = KVTUIGenieEffect::ConvertCurveToTexture(fx.genie->horizontalShapeCurve, 64);
    ASSERT_EQ(curve->Width(), 64);
    EXPECT_EQ(curve->GetPixel(0, 0).r, 255);
    EXPECT_LT(curve->GetPixel(63, 0).r, 5);

    fx.genie->SetupEffect(*fx.view, false);
    EXPECT_FALSE(fx.genie->rawImage->IsEnabled());
    int done = 0;
    fx.genie->animationDurationSeconds = 0.5f;
    fx.genie->PlayEffectAnimation(
        fx.container, [&] { ++done; }, 0.0f);
    fx.Step(0.1f);
    EXPECT_TRUE(fx.genie->rawImage->IsEnabled());
    fx.Steps(3, 0.1f);
    EXPECT_EQ(done, 0);
    fx.Steps(6, 0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(fx.genie->rawImage->IsEnabled());
    EXPECT_EQ(fx.genie->renderedUITexture, nullptr);
    EXPECT_FLOAT_EQ(fx.genie->runtimeMaterial->GetFloat("_ShapeWarpFactor"), 1.0f);
}

}  // namespace
}  // namespace ControlsTest
