// The profile page's "Customize" button by mouse in the real executable,
// headless at 1280x720 with the profile page offered: the settings list's
// "My Profile", then "Customize", which opens the customizations page with
// its avatar tab over the page it replaces.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

constexpr int kHeight = 720;
// Window points (origin at the bottom left): settings, "My Profile", the
// page's Customize; the page's Edit and the customizations page's close X.
constexpr int kSettingsX = 39, kSettingsY = 687, kProfileX = 71, kProfileY = 422;
constexpr int kCustomizeX = 288, kCustomizeY = 114;
constexpr int kEditX = 828, kEditY = 620, kCloseX = 1104, kCloseY = 650;

bool Red(Engine::Color32 c) {
    return c.r > 180 && c.g < 110 && c.b < 110;
}
bool Orange(Engine::Color32 c) {
    return c.r > 200 && c.g > 100 && c.g < 190 && c.b < 90;
}

TEST(ProfileCustomizeByMouse, TheCustomizeButtonOpensTheCustomizationsPage) {
    ShotFolder shots("rummy-profile-customize-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "RemoteConfigFile = remote-config.json\n";
    std::ofstream(data / "remote-config.json") << R"({"player_profile_screen_viewable": true})";
    const fs::path script = shots.path() / "input.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY)
                          << PlayAppTest::ClickScript(8.0, kProfileX, kProfileY)
                          << PlayAppTest::ClickScript(11.0, kCustomizeX, kCustomizeY);
    const auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (shots.path() / (std::string(name) + ".png")).string();
    };
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        data.string(), "--input-script", script.string(), "--frames", "900",
                        "--screenshot", shot(620, "page"), "--screenshot", shot(860, "customize")},
                       (shots.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(200));
    ASSERT_EQ(app.Wait(), 0);
    const auto page = shots.Shot("page");
    const auto customize = shots.Shot("customize");
    ASSERT_TRUE(page && customize);
    const auto at = [](const Engine::Texture& t, int x, int y) {
        return t.GetPixel(x, kHeight - 1 - y);
    };
    // The profile page with its orange Edit and no close X ...
    EXPECT_TRUE(Orange(at(*page, kEditX, kEditY)));
    EXPECT_FALSE(Red(at(*page, kCloseX, kCloseY)));
    // ... gave way to the customizations page and its red close X.
    EXPECT_FALSE(Orange(at(*customize, kEditX, kEditY)));
    EXPECT_TRUE(Red(at(*customize, kCloseX, kCloseY)));
}

}  // namespace
