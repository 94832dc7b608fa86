// The table screen's shell drawn offscreen at a phone in both orientations, a
// tablet and a tall phone with a top inset: the header and the toolbar over
// an empty table (the HUD's seats have their own place above the table).
// The pixels show the toolbar inside the safe area, the header below the top
// inset, and the toolbar buttons in their order, mirrored for the left hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiServices.h"
#include "ui/shell/widgets/tests/ShellWidgetsTestSupport.h"

namespace ShellWidgetsTest {
namespace {

struct Device {
    const char* name;
    int width, height;
    float dpi;
    Engine::Rect safeArea;  // screen pixels, origin at the bottom left
    bool tablet;
};

void PrintTo(const Device& d, std::ostream* os) {
    *os << d.name;
}

struct RenderFixture : ShellFixture {
    Device device;
    Engine::Texture frame;
    Engine::SceneRenderer renderer;
    Engine::Text::FontLibrary fonts;
    KVTHeaderController* header = nullptr;
    KVTToolbarController* toolbar = nullptr;

    explicit RenderFixture(const Device& d)
        : ShellFixture(d.width, d.height), device(d), frame(d.width, d.height) {
        auto& screen = world.GetScreen();
        screen.SetPlatform(KVT::Common::KVTEngineSystemInfo::PLATFORM_ANDROID);
        screen.SetDpi(d.dpi);
        screen.SetSafeArea(d.safeArea);
        KVTUIManagerBaseCore::ResetTabletCheck();
        // The button labels draw with the built-in font.
        fonts.AddDefaultFont();
        auto services = Engine::UI::UiServices::Find(world);
        if (!services) services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
        ui->DoFirstUpdate();
        ui->DoUpdate({0, 0});
        // The empty table under all the UI, and the place the HUD's seats go.
        Engine::Object& table = world.CreateObject("Table", *canvasObject);
        auto& rect = table.Add<Engine::UI::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        table.Add<Engine::UI::Image>().SetColor({0, 0.4f, 0.1f, 1});
        Engine::Object& seats = world.CreateObject("HudSeats", *canvasObject);
        auto& seatsRect = seats.Add<Engine::UI::RectTransform>();
        seatsRect.SetAnchors({0, 0}, {1, 1});
        seatsRect.SetSizeDelta({0, 0});
        header = MakeHeader();
        toolbar = MakeToolbar();
        // As the card-game UI manager sets them up for this game.
        if (header) {
            header->SetSettingsButtonVisible(true);
            header->SetDealTypeButtonVisible(true);
            header->SetDealTypeButtonImage(KVT::Assets::WinningDealImages::Local);
        }
        Steps(3);
    }
    void Render(const std::string& file) {
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(world, out);
        if (const char* dir = std::getenv("RUMMY_SHELL_RENDER_DIR"))
            frame.SavePng(std::filesystem::path(dir) / (file + ".png"));
    }
    Engine::Color32 Pixel(int x, int y) const { return frame.GetPixel(x, device.height - 1 - y); }
    // The bounding box (y from the bottom) of the pixels near a colour.
    Engine::Rect FindColour(int r, int g, int b) const {
        int minX = device.width, minY = device.height, maxX = -1, maxY = -1;
        for (int y = 0; y < device.height; ++y)
            for (int x = 0; x < device.width; ++x) {
                const Engine::Color32 c = Pixel(x, y);
                if (std::abs(c.r - r) > 4 || std::abs(c.g - g) > 4 || std::abs(c.b - b) > 4)
                    continue;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
        if (maxX < 0) return {};
        return {float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1)};
    }
    // The centre x of each toolbar button's colour, in toolbar order.
    std::vector<float> ButtonCentres() const {
        const int colours[][3] = {
            {230, 60, 60}, {60, 110, 230}, {60, 200, 90}, {240, 200, 40}, {160, 80, 200}};
        std::vector<float> xs;
        for (const auto& c : colours) {
            const Engine::Rect r = FindColour(c[0], c[1], c[2]);
            xs.push_back(r.width > 0 ? r.x + r.width / 2 : -1.0f);
        }
        return xs;
    }
};

class ShellRender : public ::testing::TestWithParam<Device> {};

TEST_P(ShellRender, HeaderAndToolbarInsideTheSafeAreaWithButtonsInOrder) {
    const Device d = GetParam();
    RenderFixture fx(d);
    ASSERT_NE(fx.header, nullptr);
    ASSERT_NE(fx.toolbar, nullptr);
    EXPECT_EQ(fx.ui->isTablet(), d.tablet) << d.name;
    fx.Render(std::string(d.name) + "_right");

    // The toolbar's bar sits on the bottom, at least the buffer above the
    // bottom of the safe area.
    const float pxPerUnit = float(std::min(d.width, d.height)) / 2048.0f;
    const Engine::Rect bar = fx.FindColour(32, 36, 58);
    ASSERT_GT(bar.width, 0) << d.name;
    EXPECT_GE(bar.y, d.safeArea.y + 20 * pxPerUnit - 1) << d.name;
    EXPECT_LT(bar.y, d.safeArea.y + 60 * pxPerUnit) << d.name;
    EXPECT_GE(bar.x, d.safeArea.x - 1) << d.name;
    EXPECT_LE(bar.x + bar.width, d.safeArea.x + d.safeArea.width + 1) << d.name;

    // The header's bar ends at the top of the safe area, not under the inset.
    const Engine::Rect top = fx.FindColour(44, 44, 70);
    ASSERT_GT(top.width, 0) << d.name;
    EXPECT_NEAR(top.y + top.height, d.safeArea.y + d.safeArea.height, 1.5f) << d.name;
    const Engine::Rect settings = fx.FindColour(200, 120, 160);
    const Engine::Rect deal = fx.FindColour(40, 170, 170);
    ASSERT_GT(settings.width, 0);
    ASSERT_GT(deal.width, 0);
    EXPECT_LT(settings.x, deal.x) << d.name << ": settings on the left";
    // The table shows between them.
    EXPECT_GT(fx.FindColour(0, 102, 26).height, 0) << d.name;

    // Buttons from left to right: More Games, Help, Play, Hint, Undo.
    const std::vector<float> right = fx.ButtonCentres();
    for (std::size_t i = 0; i < right.size(); ++i) ASSERT_GT(right[i], 0) << d.name << " " << i;
    for (std::size_t i = 1; i < right.size(); ++i) EXPECT_LT(right[i - 1], right[i]) << d.name;

    // For the left hand the order mirrors about the centre; the header's two
    // buttons exchange places.
    fx.toolbar->HandleHandednessChanged(KVTHandedness::Left);
    fx.header->HandleHandednessChanged(KVTHandedness::Left);
    fx.Steps(2);
    fx.Render(std::string(d.name) + "_left");
    const std::vector<float> left = fx.ButtonCentres();
    for (std::size_t i = 0; i < left.size(); ++i)
        EXPECT_NEAR(left[i], d.width - right[i], 2.0f) << d.name << " " << i;
    EXPECT_GT(fx.FindColour(200, 120, 160).x, fx.FindColour(40, 170, 170).x) << d.name;
}

// The header's objective area draws only once the header shows objective
// content: its bar (the panel colour) then stands in the header, under the
// top of the safe area.
TEST_P(ShellRender, TheObjectiveAreaDrawsOnlyWithObjectiveContent) {
    const Device d = GetParam();
    RenderFixture fx(d);
    ASSERT_NE(fx.header, nullptr);
    constexpr int kPanel[] = {31, 46, 92};
    fx.Render(std::string(d.name) + "_stats");
    EXPECT_EQ(fx.FindColour(kPanel[0], kPanel[1], kPanel[2]).width, 0) << d.name;
    fx.header->SetHeaderContentMode(KVTIHeaderController::HeaderContentMode::Objective);
    fx.header->SetObjectiveContainerVisibility(true);
    fx.Steps(2);
    fx.Render(std::string(d.name) + "_objective");
    const Engine::Rect bar = fx.FindColour(kPanel[0], kPanel[1], kPanel[2]);
    ASSERT_GT(bar.width, 0) << d.name;
    EXPECT_LE(bar.y + bar.height, d.safeArea.y + d.safeArea.height + 1) << d.name;
    EXPECT_GT(bar.y, d.height / 2) << d.name << ": in the header";
}

INSTANTIATE_TEST_SUITE_P(
    FourScreens, ShellRender,
    ::testing::Values(Device{"phoneLandscape1280x720", 1280, 720, 300, {0, 0, 1280, 720}, false},
                      Device{"phonePortrait720x1280", 720, 1280, 300, {0, 0, 720, 1280}, false},
                      Device{"tablet2048x1536", 2048, 1536, 264, {0, 0, 2048, 1536}, true},
                      Device{"tallPhone1080x2400", 1080, 2400, 400, {0, 0, 1080, 2300}, false}));

}  // namespace
}  // namespace ShellWidgetsTest
