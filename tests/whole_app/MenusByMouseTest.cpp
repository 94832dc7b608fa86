// The menus of the real executable opened by mouse, headless, at a landscape
// and a portrait size: the toolbar's Play opens the play menu with its new
// game, the header's settings button the settings list, whose statistics
// entry opens the statistics screen with its reset button. Each screen's
// screenshot is checked by pixels at the places the clicks used.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

struct Point {
    int x, y;  // screen pixels, origin at the bottom left
};

struct Layout {
    const char* size;
    int width, height;
    Point play, newGame, close, settings, statistics, reset, done;
};

void PrintTo(const Layout& l, std::ostream* os) {
    *os << l.size;
}

// The places of the buttons and rows at each size.
const Layout kLandscape{"1280x720", 1280,      720,        {640, 48},  {640, 478},
                        {640, 407}, {39, 687}, {200, 357}, {1188, 39}, {640, 39}};
const Layout kPortrait{"720x1280", 720,        1280,       {360, 60}, {360, 758},
                       {360, 690}, {45, 1240}, {200, 917}, {628, 39}, {360, 39}};

std::string Click(double at, Point p) {
    return PlayAppTest::ClickScript(at, p.x, p.y);
}

bool Green(Engine::Color32 c) {
    return c.g > c.r + 50 && c.g > c.b + 50;
}
bool Red(Engine::Color32 c) {
    return c.r > c.g + 80 && c.r > c.b + 80;
}
bool Grey(Engine::Color32 c) {
    return c.r > 90 && std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 25;
}
bool White(Engine::Color32 c) {
    return c.r > 225 && c.g > 225 && c.b > 225;
}
// The list screens' title band: a dark blue.
bool TitleBand(Engine::Color32 c) {
    return c.b > c.r + 30 && c.b > 60 && c.r < 60;
}
// The table under the play menu's dimmer: its green, darkened.
bool DimmedTable(Engine::Color32 c) {
    return c.g > c.r && c.g > c.b && c.g < 80;
}

// The play menu's panel, between its rows.
bool MenuPanel(Engine::Color32 c) {
    return std::abs(c.r - 242) < 5 && std::abs(c.g - 242) < 5 && std::abs(c.b - 247) < 5;
}
// The tallest run of bare panel rows down the menu's middle column, from the
// first row under the title to the panel's foot (image rows from the top).
int TallestPanelBand(const Engine::Texture& shot, int x, int titleRow) {
    int tallest = 0, run = 0;
    bool inRows = false;
    for (int y = titleRow; y < shot.Height(); ++y) {
        const bool panel = MenuPanel(shot.GetPixel(x, y));
        if (!inRows) {
            inRows = !panel;
            continue;
        }
        if (panel) {
            ++run;
            continue;
        }
        // The panel's foot: the dimmed table below it.
        if (DimmedTable(shot.GetPixel(x, y))) break;
        tallest = std::max(tallest, run);
        run = 0;
    }
    return tallest;
}
class MenusByMouse : public ::testing::TestWithParam<Layout> {
protected:
    std::shared_ptr<Engine::Texture> Shot(const std::string& name) { return shots.Shot(name); }
    Engine::Color32 At(const Engine::Texture& shot, Point p) const {
        return shot.GetPixel(p.x, GetParam().height - 1 - p.y);
    }
    ShotFolder shots{"rummy-menus-"};
    const fs::path& folder = shots.path();
};

TEST_P(MenusByMouse, PlayMenuSettingsAndStatisticsOpenAndShowTheirButtons) {
    const Layout& l = GetParam();
    const std::string tag = std::string("menus_") + l.size;
    const fs::path script = folder / "clicks.txt";
    // Past the deal and the loading screen (60 frames a second): Play, its
    // screen's Close, the header's settings, the statistics entry, then the
    // statistics' and the settings' done buttons.
    std::ofstream(script) << Click(7.0, l.play) << Click(8.0, l.close) << Click(9.0, l.settings)
                          << Click(10.0, l.statistics) << Click(11.0, l.done)
                          << Click(11.6, l.done);
    auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (folder / (tag + "_" + name + ".png")).string();
    };
    PlayAppProcess app(
        {"--headless", "--size", l.size, "--seed", "3", "--data-dir", (folder / "data").string(),
         "--input-script", script.string(), "--frames", "800", "--screenshot",
         shot(470, "playmenu"), "--screenshot", shot(590, "settings"), "--screenshot",
         shot(650, "statistics"), "--screenshot", shot(790, "table")},
        (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);

    // The play menu over the dimmed table: its new game in green, Close in grey.
    if (auto s = Shot(tag + "_playmenu")) {
        EXPECT_TRUE(Green(At(*s, {l.newGame.x - 100, l.newGame.y})));
        EXPECT_TRUE(Grey(At(*s, {l.close.x - 100, l.close.y})));
        EXPECT_TRUE(DimmedTable(At(*s, {20, l.height / 2})));
        // The rows follow each other down to Close: no band where a row the
        // menu does not offer would stand.
        EXPECT_LT(TallestPanelBand(*s, l.close.x - 100, l.height - l.newGame.y - 60), 20)
            << "an empty band in the play menu";
    }
    // The settings list: its title band, the statistics row, the done button.
    if (auto s = Shot(tag + "_settings")) {
        EXPECT_TRUE(TitleBand(At(*s, {20, l.height - 20})));
        EXPECT_TRUE(White(At(*s, {l.statistics.x, l.statistics.y + 12})));
        EXPECT_TRUE(Green(At(*s, {l.done.x - 60, l.done.y})));
    }
    // The statistics screen: title band, rows, done and the red reset button.
    if (auto s = Shot(tag + "_statistics")) {
        EXPECT_TRUE(TitleBand(At(*s, {20, l.height - 20})));
        EXPECT_TRUE(Green(At(*s, {l.done.x - 60, l.done.y})));
        EXPECT_TRUE(Red(At(*s, {l.reset.x - 40, l.reset.y})));
    }
    // Both done buttons closed the lists: the table and its toolbar again.
    if (auto s = Shot(tag + "_table")) {
        EXPECT_FALSE(TitleBand(At(*s, {l.width / 2, l.height / 2})));
        // The Play button's white triangle sits just above the button's middle.
        bool playIcon = false;
        for (int dy = 0; dy <= 16; dy += 2)
            for (int dx = -8; dx <= 8; dx += 2)
                playIcon = playIcon || White(At(*s, {l.play.x + dx, l.play.y + dy}));
        EXPECT_TRUE(playIcon);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenusByMouse, ::testing::Values(kLandscape, kPortrait),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             return info.param.width > info.param.height ? "Landscape" : "Portrait";
                         });

}  // namespace
