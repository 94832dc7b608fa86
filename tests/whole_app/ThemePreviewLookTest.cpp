// The new theme's preview, as a returning player meets it in the winter
// season ("New Theme!", "Have a Look"), in both orientations: the card back
// stands on the theme's felt with at most its soft shadow beside it, never
// a light slab where the shadow's picture should be, and the fan of faces
// stands whole on the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

using Engine::Color32;
using PlayAppTest::PlayAppProcess;

namespace {

struct Screen {
    const char* size;
    int width, height;
    int lookX, lookY;  // the box's "Have a Look", window pixels from the bottom left
    // Screenshot pixels (rows from the top): just right of the card back and
    // just under it, where its shadow falls, and open felt between the back and the faces.
    int rightX, rightY, underX, underY, feltX, feltY;
};

int Sum(Color32 c) {
    return c.r + c.g + c.b;
}

class ThemePreviewLook : public ::testing::TestWithParam<Screen> {};

TEST_P(ThemePreviewLook, TheCardBackHasNoSlabBehindIt) {
    const Screen& s = GetParam();
    const ShotFolder run(std::string("rummy-theme-preview-") + s.size + "-");
    const std::string data = (run.path() / "data").string();
    {
        // A first start makes the data folder: no theme box on a fresh install.
        PlayAppProcess app(
            {"--headless", "--size", s.size, "--seed", "3", "--data-dir", data, "--frames", "300"},
            (run.path() / "stderr.txt").string());
        app.ReadUntil({}, std::chrono::seconds(60));
        ASSERT_EQ(app.Wait(), 0);
    }
    std::ofstream(run.path() / "clicks.txt") << PlayAppTest::ClickScript(7.0, s.lookX, s.lookY);
    PlayAppProcess app(
        {"--headless", "--size", s.size, "--data-dir", data, "--app-time", "2026-12-20T12:00",
         "--input-script", (run.path() / "clicks.txt").string(), "--frames", "570", "--screenshot",
         "560:" + (run.path() / "preview.png").string()},
        (run.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(60));
    ASSERT_EQ(app.Wait(), 0);
    auto shot = run.Shot("preview");
    ASSERT_TRUE(shot);
    const Color32 felt = shot->GetPixel(s.feltX, s.feltY);
    ASSERT_GT(felt.r, felt.g + 20) << "not the winter theme's red felt";
    // The fan of faces ends inside the screen: felt at its right edge.
    const std::pair<int, int> screenEdge{s.width - 8, s.feltY};
    for (const auto& [x, y] :
         {std::pair{s.rightX, s.rightY}, std::pair{s.underX, s.underY}, screenEdge}) {
        const Color32 c = shot->GetPixel(x, y);
        EXPECT_LE(Sum(c), Sum(felt) + 20) << "light at " << x << "," << y << ": " << int(c.r) << ","
                                          << int(c.g) << "," << int(c.b);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothOrientations, ThemePreviewLook,
    ::testing::Values(Screen{"1280x720", 1280, 720, 756, 230, 457, 300, 382, 425, 480, 300},
                      Screen{"720x1280", 720, 1280, 491, 497, 177, 590, 102, 705, 200, 590}),
    [](const auto& info) {
        return std::string(info.param.width > info.param.height ? "Landscape" : "Portrait");
    });

}  // namespace
