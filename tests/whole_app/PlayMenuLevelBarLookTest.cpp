// The play menu over a dealt table, opened from the toolbar in both
// orientations: the level bar that it shows in front of its dim stands in
// the header's band, clear of the opponent's hand along the top of the table.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

using Engine::Color32;
using PlayAppTest::PlayAppProcess;

namespace {

struct Screen {
    const char* size;
    int width, height;
    int playX, playY;  // the toolbar's Play, window pixels from the bottom left
    // The top band of the opponent's hand, screenshot pixels (rows from the
    // top): the dealt hand's first rows, across the middle of the hand.
    int handTop, handLeft, handRight;
};

// The bar's own navy and its title's blue, which the menu's dim, darkening
// the table and its cards, never gives.
bool BarPixel(Color32 c) {
    return c.b >= 60 && c.b >= c.r + 20;
}

class PlayMenuLevelBarLook : public ::testing::TestWithParam<Screen> {};

TEST_P(PlayMenuLevelBarLook, TheBarCoversNoneOfTheTopHand) {
    const Screen& s = GetParam();
    const ShotFolder run(std::string("rummy-play-menu-bar-") + s.size + "-");
    // The tutorial game is dealt by seven seconds.
    std::ofstream(run.path() / "clicks.txt") << PlayAppTest::ClickScript(7.0, s.playX, s.playY);
    PlayAppProcess app(
        {"--headless", "--size", s.size, "--data-dir", (run.path() / "data").string(),
         "--input-script", (run.path() / "clicks.txt").string(), "--frames", "520", "--screenshot",
         "510:" + (run.path() / "menu.png").string()},
        (run.path() / "stderr.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(60));
    ASSERT_EQ(app.Wait(), 0);
    auto shot = run.Shot("menu");
    ASSERT_TRUE(shot);
    int barAboveTheBand = 0, barInTheBand = 0;
    for (int x = s.handLeft; x < s.handRight; ++x) {
        for (int y = s.handTop - 45; y < s.handTop; ++y)
            barAboveTheBand += BarPixel(shot->GetPixel(x, y)) ? 1 : 0;
        for (int y = s.handTop; y < s.handTop + 20; ++y)
            barInTheBand += BarPixel(shot->GetPixel(x, y)) ? 1 : 0;
    }
    EXPECT_GT(barAboveTheBand, 500) << "no level bar in the header's band";
    EXPECT_EQ(barInTheBand, 0) << "the level bar lies over the top hand";
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, PlayMenuLevelBarLook,
                         ::testing::Values(Screen{"1280x720", 1280, 720, 640, 48, 75, 380, 900},
                                           Screen{"720x1280", 720, 1280, 360, 60, 90, 240, 480}),
                         [](const auto& info) {
                             return std::string(info.param.width > info.param.height ? "Landscape"
                                                                                     : "Portrait");
                         });

}  // namespace
