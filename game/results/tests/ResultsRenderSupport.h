#pragma once
// A UI world on the real templates under assets/ with fonts, the results'
// component types and a software renderer, at a given screen size; the frame
// is drawn offscreen and read back, and saved under the build folder for
// people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "competition/leagues/screens/TBXLeaguesScreensTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiServices.h"
#include "game/results/RummyResultsTypes.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ResultsTest {

struct RenderFixture : ControlsTest::ControlsFixture {
    Engine::Text::FontLibrary fonts;
    // The world keeps its services only while someone holds them.
    std::shared_ptr<Engine::UI::UiServices> services;
    Engine::Texture frame;
    Engine::SceneRenderer renderer;
    int width, height;

    RenderFixture(int w, int h) : ControlsFixture(w, h), frame(w, h), width(w), height(h) {
        auto& screen = world.GetScreen();
        screen.SetPlatform(KVT::Common::KVTEngineSystemInfo::PLATFORM_ANDROID);
        screen.SetDpi(220);
        screen.SetSafeArea({0, 0, float(w), float(h)});
        KVT::UI::KVTUIManagerBaseCore::ResetTabletCheck();
        std::string error;
        EXPECT_NE(fonts.AddDefaultFont(&error), nullptr) << error;
        services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
        Engine::RegisterRenderTypes(world);  // the banners' text materials
        Rummy::Results::RegisterResultsTypes(world);
        // The leagues contents of the results templates.
        TBX::Leagues::RegisterLeaguesScreensTypes(world);
        ui->DoFirstUpdate();
        ui->DoUpdate({0, 0});
    }

    void Render() {
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(world, out);
    }
    void Save(const std::string& name) {
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        const auto dir =
            (ec ? std::filesystem::temp_directory_path() : exe.parent_path().parent_path()) /
            "game-results-renders";
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(frame.SavePng(dir / (name + ".png"), &error)) << error;
    }
    // y from the bottom, as screen points are.
    Engine::Color32 Pixel(int x, int y) const { return frame.GetPixel(x, height - 1 - y); }

    // The screen rectangle of an object's rect transform (origin bottom left).
    Engine::Rect ScreenRect(const Engine::Object& o) const {
        auto corners = Engine::UI::RectTransform::Of(o)->GetWorldCorners();
        const Engine::Vector2 a =
            Engine::UI::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const Engine::Vector2 b =
            Engine::UI::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }

    // The light pixels (text) inside a rectangle, as a mask cropped to their
    // bounding box: rows of '#' and '.'.
    std::string InkMask(const Engine::Rect& r) const {
        const int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
        const int x1 = std::min(width, int(r.x + r.width)),
                  y1 = std::min(height, int(r.y + r.height));
        int minX = x1, minY = y1, maxX = -1, maxY = -1;
        auto ink = [&](int x, int y) {
            const auto c = Pixel(x, y);
            return c.r > 200 && c.g > 200 && c.b > 200;
        };
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (ink(x, y)) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        std::string mask;
        for (int y = maxY; y >= minY; --y) {
            for (int x = minX; x <= maxX; ++x) mask += ink(x, y) ? '#' : '.';
            mask += '\n';
        }
        return mask;
    }

    // Whether the label's area shows `text`: its drawn ink equals what the
    // same label draws for that text (put in its place, drawn, then undone).
    bool ShowsText(Engine::UI::Label& label, const std::string& text) {
        Render();
        const Engine::Rect r = ScreenRect(label.GetObject());
        const std::string shown = InkMask(r);
        const std::string before = label.GetText();
        label.SetText(text);
        Render();
        const std::string expected = InkMask(r);
        label.SetText(before);
        Render();
        return !shown.empty() && shown == expected;
    }
};

}  // namespace ResultsTest
