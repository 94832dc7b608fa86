// The XP bar over the play menu in the real executable, headless at
// 1280x720: with the profile page offered (the desktop's remote values) the
// bar is the one with the avatar button, which the UI manager builds again
// at its first update; that bar shows the person's picture, not a blank
// button, and carries the streak tracker.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

bool NearWhite(Engine::Color32 c) {
    return c.r > 235 && c.g > 235 && c.b > 235;
}

TEST(ProgressionBarInTheApp, TheBarOverThePlayMenuShowsThePersonsPictureAndTheTracker) {
    ShotFolder shots("rummy-xp-bar-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "RemoteConfigFile = remote-config.json\n";
    std::ofstream(data / "remote-config.json") << R"({"player_profile_screen_viewable": true})";
    const fs::path script = shots.path() / "clicks.txt";
    // Past the deal and the loading screen: the toolbar's Play.
    std::ofstream(script) << PlayAppTest::ClickScript(7.0, 640, 48);
    const fs::path shot = shots.path() / "xp_bar_menu.png";
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        data.string(), "--input-script", script.string(), "--frames", "520",
                        "--screenshot", "500:" + shot.string()},
                       (shots.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);
    std::string error;
    auto picture = Engine::Texture::LoadFile(shot, &error);
    ASSERT_TRUE(picture) << error;
    // The avatar button left of the level (y from the top): a picture, where
    // the bar built again without the person's services showed plain white.
    int white = 0;
    // The bar stands in the header's band, scaled about the screen's top centre.
    for (const auto& [x, y] : {std::pair{468, 21}, {484, 37}, {471, 53}, {499, 21}, {484, 25}})
        white += NearWhite(picture->GetPixel(x, y)) ? 1 : 0;
    EXPECT_LE(white, 1) << "the avatar button shows no picture";
    // The streak tracker hangs left of the bar: its grey flame is lighter
    // than the dimmed table around it.
    const Engine::Color32 flame = picture->GetPixel(425, 35);
    const Engine::Color32 beside = picture->GetPixel(394, 37);
    EXPECT_GT(flame.r + flame.g + flame.b, beside.r + beside.g + beside.b + 120)
        << "no tracker beside the bar";
}

}  // namespace
