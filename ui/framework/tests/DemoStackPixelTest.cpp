// A demo stack drawn offscreen: A under a covering B with its dimmer. The
// pixels show A hidden while B covers it, A back (darkened) as soon as B
// starts dismissing, and the dimmer between the two.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/tests/UiTestSupport.h"
#include "ui/framework/tests/ViewStackTestSupport.h"

namespace UiFrameworkTest {
namespace {

// Renders a small view stack in software and judges it by two pixels: the centre, which B's panel
// covers, and a corner, which only the full-size layers reach. The fixture joins a UI world, a
// view manager and a renderer, and steps them together so that tweens, stack and canvas stay in
// time. The single test shows A, covers it with B, dismisses B and samples the picture at each
// stage.
constexpr Engine::Color kBackground{0, 0, 1, 1};
constexpr Engine::Color kRed{1, 0, 0, 1};
constexpr Engine::Color kGreen{0, 1, 0, 1};

struct PixelStack : TweenFixture {
    UiTest::UiWorld ui{200, 200};
    // Declared after the UI world, so it is destroyed before the world it was built on.
    std::unique_ptr<TestUIManager> manager;
    std::vector<std::string> journal;
    Engine::Texture frame{200, 200};
    Engine::SceneRenderer renderer;

    PixelStack() {
        KVT::Common::KVTEngineContext::SetWorld(&ui.world);
        manager = std::make_unique<TestUIManager>(ui.world);
        manager->uiRoot = Engine::UI::RectTransform::Of(ui.canvas->GetObject());
        manager->uiRootCanvas.first = ui.canvas;
        manager->DoFirstUpdate();
    }
    ~PixelStack() { KVT::Common::KVTEngineContext::SetWorld(nullptr); }

    Engine::Object& Full(const std::string& name, Engine::Object* parent, Engine::Color colour) {
        Engine::Object& o = ui.Element(name, parent, {0, 0}, {1, 1}, {}, {0, 0});
        o.Add<Engine::UI::Image>().SetColor(colour);
        return o;
    }
    // Tweens advance first, then the manager, then the canvas, so that a picture taken afterwards
    // shows the tween values of this same step.
    void Step() {
        Frame(0.05f);
        manager->DoUpdate({0.05f, 0.05f});
        ui.Step({}, 0.05);
    }
    // Draws the world afresh for each sample and moves no time, so several pixels can be read from
    // one moment.
    Engine::Color32 Pixel(int x, int y) {
        Engine::SoftwareRenderDevice device(frame);
        ui.camera->SetBackgroundColor(kBackground);
        renderer.Render(ui.world, device);
        return frame.GetPixel(x, y);
    }
};

bool Near(Engine::Color32 c, int r, int g, int b, int tolerance = 8) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
           std::abs(c.b - b) <= tolerance;
}

TEST(DemoStackPixels, CoveredViewIsHiddenAndTheDimmerSitsBetween) {
    PixelStack fx;
    // A: a red page. B: a dimmer and a green panel sliding in over it.
    Engine::Object& aObject = fx.Full("A", nullptr, kRed);
    auto& a = aObject.Add<TestView>();
    a.hasParams = false;
    Engine::Object& bObject = fx.ui.Element("B", nullptr, {0, 0}, {1, 1}, {}, {0, 0});
    auto& b = bObject.Add<TestView>();
    Engine::Object& dimObject = fx.Full("Dimmer", &bObject, {0, 0, 0, 0});
    auto& dimmer = dimObject.Add<KVTBackgroundDimmer>();
    // The panel spans 50 to 150 on both axes, so (100, 100) is inside it and (10, 10) is outside.
    // It is added after the dimmer because it has to be drawn above it.
    Engine::Object& panel =
        fx.ui.Element("Panel", &bObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    panel.Add<Engine::UI::Image>().SetColor(kGreen);
    b.viewDimmer = &dimmer;
    b.covering = true;
    b.presentationTarget = &panel;
    bObject.SetActive(false);

    fx.manager->ShowView(&a);
    fx.Step();
    EXPECT_TRUE(Near(fx.Pixel(10, 10), 255, 0, 0)) << "A alone";

    fx.manager->ShowView(&b);
    for (int i = 0; i < 10; ++i) fx.Step();
    EXPECT_FALSE(aObject.IsActiveSelf());
    EXPECT_TRUE(Near(fx.Pixel(100, 100), 0, 255, 0)) << "B's panel in the centre";
    // Blue falls from 255 to about 64, so the full dimmer lets a quarter of the light through. A
    // red tint here would mean that A is still being drawn.
    EXPECT_TRUE(Near(fx.Pixel(10, 10), 0, 0, 64)) << "A hidden: the background under the dimmer";

    ASSERT_TRUE(fx.manager->DismissView(&b));
    // A step of zero time refreshes the canvas without moving the tweens, which catches the very
    // start of the dismissal, while the dimmer is still dark.
    fx.ui.Step({}, 0.0);
    EXPECT_TRUE(aObject.IsActiveSelf());
    const Engine::Color32 corner = fx.Pixel(10, 10);
    EXPECT_GT(corner.r, 20) << "A shown again while B dismisses";
    EXPECT_LT(corner.r, 200) << "under the dimmer";
    EXPECT_TRUE(Near(fx.Pixel(100, 100), 0, 255, 0)) << "B's panel above the dimmer";

    for (int i = 0; i < 10; ++i) fx.Step();
    EXPECT_TRUE(Near(fx.Pixel(10, 10), 255, 0, 0)) << "A alone again";
}

}  // namespace
}  // namespace UiFrameworkTest
