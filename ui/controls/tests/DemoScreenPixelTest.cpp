// A demo screen drawn offscreen at a phone and a tablet size in both
// orientations: a toast at the bottom of a game canvas, a message box over
// it, then the loading indicator. The pixels show the box centred in the
// safe area, its buttons where their rectangles are, the toast on its side
// and the indicator's visuals over everything; a raycast shows it takes
// the input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiServices.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/controls/toasts/KVTToastManager.h"

namespace ControlsTest {
namespace {

struct Device {
    const char* name;
    int width, height;
    float dpi;
    Engine::Rect safeArea;  // screen pixels, origin at the bottom left
    bool tablet;
};

struct DemoFixture : ControlsFixture {
    std::unique_ptr<KVTToastManager> toasts;
    KVTLoadingIndicator* indicator = nullptr;
    Engine::Texture frame;
    Engine::SceneRenderer renderer;
    Device device;

    explicit DemoFixture(const Device& d)
        : ControlsFixture(d.width, d.height), frame(d.width, d.height), device(d) {
        auto& screen = world.GetScreen();
        screen.SetPlatform(KVT::Common::KVTEngineSystemInfo::PLATFORM_ANDROID);
        screen.SetDpi(d.dpi);
        screen.SetSafeArea(d.safeArea);
        KVTUIManagerBaseCore::ResetTabletCheck();
        Engine::UI::UiServices::Install(world);
        ui->DoFirstUpdate();
        ui->DoUpdate({0, 0});

        // The game canvas: a plain green table under all the UI.
        Engine::Object& table = world.CreateObject("Table", *canvasObject);
        auto& rect = table.Add<Engine::UI::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        table.Add<Engine::UI::Image>().SetColor({0, 0.5f, 0, 1});

        toasts = std::make_unique<KVTToastManager>(*ui);
        for (auto& t : toasts->toastPrefabs)
            t = world.GetResources().Load<Engine::ObjectTemplate>("ui/toasts/KVTToast");
        auto indicatorTemplate =
            world.GetResources().Load<Engine::ObjectTemplate>("ui/loading/KVTLoadingIndicator");
        indicator =
            world.Instantiate(*indicatorTemplate, canvasObject)->Find<KVTLoadingIndicator>();
        indicator->setVisibilityDelegate = [this](bool shown) {
            if (shown)
                ui->ShowView(indicator);
            else
                ui->DismissView(indicator);
        };
    }
    void Frame(float dt = 0.05f) {
        Step(dt);
        toasts->DoUpdate({dt, dt});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Render() {
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(world, out);
    }
    // y from the bottom, as screen points are.
    Engine::Color32 Pixel(float x, float y) const {
        return frame.GetPixel(static_cast<int>(x), device.height - 1 - static_cast<int>(y));
    }
    Engine::Rect ScreenRect(const Engine::Object& o) const {
        auto corners = Engine::UI::RectTransform::Of(o)->GetWorldCorners();
        const Engine::Vector2 a =
            Engine::UI::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const Engine::Vector2 b =
            Engine::UI::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    // The bounding box of pixels near a colour.
    Engine::Rect FindColour(int r, int g, int b) const {
        int minX = device.width, minY = device.height, maxX = -1, maxY = -1;
        for (int y = 0; y < device.height; ++y)
            for (int x = 0; x < device.width; ++x) {
                const Engine::Color32 c = Pixel(static_cast<float>(x), static_cast<float>(y));
                if (std::abs(c.r - r) > 6 || std::abs(c.g - g) > 6 || std::abs(c.b - b) > 6)
                    continue;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
        if (maxX < 0) return {};
        return {float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1)};
    }
};

bool Near(Engine::Color32 c, int r, int g, int b, int tolerance = 8) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
           std::abs(c.b - b) <= tolerance;
}

// The drawn pixels cover the rectangle to within a pixel on each edge.
void ExpectCovers(const Engine::Rect& drawn, const Engine::Rect& rect, const char* name) {
    EXPECT_NEAR(drawn.x, rect.x, 1.0f) << name;
    EXPECT_NEAR(drawn.y, rect.y, 1.0f) << name;
    EXPECT_NEAR(drawn.x + drawn.width, rect.x + rect.width, 1.0f) << name;
    EXPECT_NEAR(drawn.y + drawn.height, rect.y + rect.height, 1.0f) << name;
}

void PrintTo(const Device& d, std::ostream* os) {
    *os << d.name;
}

class DemoScreenPixels : public ::testing::TestWithParam<Device> {};

TEST_P(DemoScreenPixels, BoxToastAndIndicatorWhereTheyBelong) {
    const Device d = GetParam();
    DemoFixture fx(d);
    EXPECT_EQ(fx.ui->isTablet(), d.tablet);

    ASSERT_TRUE(fx.toasts->EnqueueToast(
        KVTToastManager::ToastType::DealInfo,
        std::make_shared<KVTToastConfig>("Deal 42", ToastImages::None, 30.0f)));
    fx.Frames(12);
    KVTMessageBoxController* box = CreateMessageBox(*fx.ui, fx.world);
    ASSERT_NE(box, nullptr);
    box->SetMainText("Keep playing?")
        .SetButton1("Yes", nullptr, KVTMessageBoxController::ButtonColor::Blue);
    box->SetButton2("No", nullptr, KVTMessageBoxController::ButtonColor::Grey);
    ShowMessageBox(*fx.ui, *box);
    fx.Frames(12);
    fx.Render();

    // The box's white panel is centred in the safe area.
    const Engine::Rect panel = fx.FindColour(255, 255, 255);
    ASSERT_GT(panel.width, 0) << d.name;
    const Engine::Rect& safe = d.safeArea;
    EXPECT_NEAR(panel.x + panel.width / 2, safe.x + safe.width / 2, 2.0f) << d.name;
    EXPECT_NEAR(panel.y + panel.height / 2, safe.y + safe.height / 2, 2.0f) << d.name;
    ExpectCovers(panel, fx.ScreenRect(*box->currentlyDisplayedElement->presentationTarget), d.name);

    // Each button is drawn over its own rectangle, in its colour.
    for (auto* button : {box->currentlyDisplayedElement->button1.Get(),
                         box->currentlyDisplayedElement->button2.Get()}) {
        const Engine::Rect r = fx.ScreenRect(button->GetObject());
        const Engine::Color c = button->GetObject().Find<Engine::UI::Image>()->GetColor();
        const Engine::Rect drawn =
            fx.FindColour(int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f));
        ExpectCovers(drawn, r, d.name);
    }

    // The toast keeps running under the box: its strip, dimmed by half,
    // spans the bottom of the safe area, centred.
    const Engine::Rect toast = fx.FindColour(122, 99, 23);
    ASSERT_GT(toast.width, 0) << d.name;
    EXPECT_LT(toast.y + toast.height, safe.y + safe.height * 0.25f) << d.name;
    EXPECT_NEAR(toast.x + toast.width / 2, d.width / 2.0f, 2.0f) << d.name;

    // The loading indicator: the blocker takes every tap at once, the
    // visuals cover the box once the delay has passed.
    const Engine::Rect b1 = fx.ScreenRect(box->currentlyDisplayedElement->button1->GetObject());
    const Engine::Vector2 tap{b1.x + b1.width / 2, b1.y + b1.height / 2};
    fx.indicator->StartLoading(nullptr, KVTLoadingIndicator::DEFAULT_DISPLAY_DELAY, true, false);
    fx.Frame();
    std::vector<Engine::UI::UiRaycastHit> hits;
    fx.ui->eventSystem->RaycastAll(tap, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().object.Get(), fx.indicator->inputBlocker.Get()) << d.name;
    fx.Frames(16);
    fx.Render();
    EXPECT_TRUE(Near(fx.Pixel(safe.x + safe.width / 2, safe.y + safe.height / 2), 255, 255, 255))
        << d.name << ": the spinner";
    const Engine::Color32 under = fx.Pixel(panel.x + 4, panel.y + panel.height - 4);
    EXPECT_TRUE(Near(under, 102, 102, 102)) << d.name << ": the panel under the visuals";
}

bool Meet(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The boxes that show a picture, as their callers build them: the quit box,
// "New Theme!" with its check box, more games, and the two that resize their
// picture. The picture never meets the body text's rectangle (the text
// shrinks to fit it), and the check box and its label keep clear of the
// buttons. RUMMY_BOX_SHOTS names a folder for the pictures.
TEST_P(DemoScreenPixels, APictureNeverMeetsTheTextAndTheCheckBoxKeepsOffTheButtons) {
    const Device d = GetParam();
    using Color = KVTMessageBoxController::ButtonColor;
    struct Case {
        const char* name;
        const char* image;
        const char* text;
        const char* checkBox;
        int resize;  // 0 none, 1 a rectangle at 1.2/0.6, 2 by its aspect at 1.3/0.7
    };
    const char* longText =
        "Your saved games and settings stay on this device. Play on with your table as you "
        "left it, or start afresh whenever you like.";
    for (const Case& c :
         {Case{"quit", "Message Box Images/Img_Popup_Icon_MessageBox_Cry_",
               "Are you sure you want to quit?", "", 0},
          Case{"theme", "Message Box Images/img_messagebox_icon_win_collection",
               "A new theme is ready for your table.", "Don't show again", 0},
          Case{"moregames", "Message Box Images/img_messagebox_new_features", longText, "", 0},
          Case{"orientation", "Message Box Images/Img_Popup_Icon_MessageBox_Orientation_Setting",
               longText, "", 1},
          Case{"aspect", "Message Box Images/img_messagebox_success", longText, "", 2}}) {
        SCOPED_TRACE(std::string(d.name) + " " + c.name);
        DemoFixture fx(d);
        // Pictures load as the app's world loads them.
        Engine::RegisterRenderTypes(fx.world);
        KVTMessageBoxController* box = CreateMessageBox(*fx.ui, fx.world);
        ASSERT_NE(box, nullptr);
        box->SetTitle("Title").SetMainText(c.text).SetImage(c.image);
        if (c.resize == 1) box->ChangeImageSize(true, 1.2f, 0.6f);
        if (c.resize == 2) box->ChangeImageSizeUsingImageAspectRatio(1.3f, 0.7f);
        box->SetButton1("Close", nullptr, Color::Grey);
        box->SetButton2("Go", nullptr, Color::Blue);
        if (*c.checkBox) box->SetCheckBox(c.checkBox, false);
        ShowMessageBox(*fx.ui, *box);
        fx.Frames(12);
        fx.Render();
        if (const char* keep = std::getenv("RUMMY_BOX_SHOTS"))
            fx.frame.SavePng(std::string(keep) + "/box-" + d.name + "-" + c.name + ".png");
        const KVTMessageBoxElements& e = *box->currentlyDisplayedElement;
        ASSERT_TRUE(e.mainImage->GetObject().IsActiveInHierarchy());
        const Engine::Rect image = fx.ScreenRect(e.mainImage->GetObject());
        const Engine::Rect text = fx.ScreenRect(e.mainText->GetObject());
        EXPECT_FALSE(Meet(image, text)) << "picture y " << image.y << ".." << image.y + image.height
                                        << ", text y " << text.y << ".." << text.y + text.height;
        for (auto* button : {e.button1.Get(), e.button2.Get()}) {
            const Engine::Rect br = fx.ScreenRect(button->GetObject());
            EXPECT_FALSE(Meet(br, text)) << "the text meets a button";
            if (!*c.checkBox) continue;
            EXPECT_FALSE(Meet(br, fx.ScreenRect(e.checkBoxToggle->GetObject())));
            EXPECT_FALSE(Meet(br, fx.ScreenRect(e.checkBoxText->GetObject())));
        }
        if (*c.checkBox) {
            EXPECT_FALSE(Meet(fx.ScreenRect(e.checkBoxText->GetObject()), text));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    FourSizes, DemoScreenPixels,
    ::testing::Values(Device{"phonePortrait", 540, 960, 220, {0, 0, 540, 920}, false},
                      Device{"phoneLandscape", 960, 540, 220, {40, 0, 880, 540}, false},
                      Device{"tabletPortrait", 768, 1024, 132, {0, 0, 768, 1024}, true},
                      Device{"tabletLandscape", 1024, 768, 132, {0, 0, 1024, 768}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ControlsTest
