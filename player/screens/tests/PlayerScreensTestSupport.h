#pragma once
// A UI world on the real templates with the player screens' types, the
// built-in font for the labels and a profile manager; Render draws the
// canvas offscreen (saved as PNG under RUMMY_PLAYER_RENDER_DIR when set).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "player/screens/RummyPlayerScreensTypes.h"
#include "player/screens/tests/RecordingEmotePicker.h"
#include "player/screens/tests/RecordingOfflineAvatarPage.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace PlayerScreensTest {

struct ScreensFixture : ControlsTest::ControlsFixture {
    Engine::Text::FontLibrary fonts;
    std::unique_ptr<TBX::Profile::TBXPlayerProfileManager> profile =
        TBX::Profile::TBXPlayerProfileManager::Create({});
    int width, height;
    std::shared_ptr<Engine::UI::UiServices> uiServices;

    // `recordingAvatarPage`: the customizations page's picture-avatar page is
    // the recording one (off where the real page is registered instead).
    explicit ScreensFixture(int w = 1280, int h = 720, bool recordingAvatarPage = true)
        : ControlsFixture(w, h), width(w), height(h) {
        // Pictures load as in the app (the statistic icons among them).
        Engine::RegisterRenderTypes(world);
        Rummy::Avatars::RegisterRummyPlayerScreensTypes(world);
        world.Registry().Register<RecordingEmotePicker>("TBXCustomizeEmotePickerController");
        if (recordingAvatarPage)
            world.Registry().Register<RecordingOfflineAvatarPage>(
                "TBXPlayerProfileOfflineAvatarCustomizationsPageController");
        fonts.AddDefaultFont();
        // The world's resources keep the services only while someone holds them.
        uiServices = Engine::UI::UiServices::Find(world);
        if (!uiServices) uiServices = Engine::UI::UiServices::Install(world);
        uiServices->fonts = &fonts;
    }

    // Pixels of the last render, y from the top.
    Engine::Texture frame{width, height};
    void Render(const std::string& file) {
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::SceneRenderer renderer;
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(world, out);
        if (const char* dir = std::getenv("RUMMY_PLAYER_RENDER_DIR"))
            frame.SavePng(std::filesystem::path(dir) / (file + ".png"));
    }
    // The share of pixels near a colour within a rectangle of the frame.
    struct Box {
        int x0, y0, x1, y1;
        int count;
    };
    // From row yFrom down (rows from the top).
    Box FindColour(int r, int g, int b, int yFrom = 0) const {
        Box box{width, height, -1, -1, 0};
        for (int y = std::max(yFrom, 0); y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Engine::Color32 c = frame.GetPixel(x, y);
                if (std::abs(c.r - r) > 5 || std::abs(c.g - g) > 5 || std::abs(c.b - b) > 5)
                    continue;
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x);
                box.y1 = std::max(box.y1, y);
                ++box.count;
            }
        return box;
    }
};

}  // namespace PlayerScreensTest
