// The how-to-play pages of a first start, in both orientations: each page's
// text stands in a panel laid out around it, with no empty band where a
// picture would go (the pages carry text only). Between the panel's top and
// bottom, no run of blank panel rows in the middle of the panel is taller
// than the gaps between its header, its text, its page counter and its dots.
#include <gtest/gtest.h>

#include <algorithm>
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
    int nextX, nextY;  // the pages' Next, window pixels from the bottom left
    int tallestGap;    // the tallest blank band the panel may hold, in pixels
};

bool PanelWhite(Color32 c) {
    return c.r > 245 && c.g > 245 && c.b > 245;
}

// The tallest run of blank panel rows inside the panel (the runs that touch
// its top or bottom edge are its margins), over a band of columns around the
// middle, clear of the page arrows.
int TallestInnerGap(const Engine::Texture& shot) {
    const int mid = shot.Width() / 2;
    int top = -1, bottom = -1;
    for (int y = 0; y < shot.Height(); ++y)
        if (PanelWhite(shot.GetPixel(mid - 200, y))) {
            if (top < 0) top = y;
            bottom = y;
        }
    if (top < 0) return -1;
    int tallest = 0, run = 0;
    bool inkSeen = false;
    for (int y = top; y <= bottom; ++y) {
        bool blank = true;
        for (int x = mid - 150; x <= mid + 150 && blank; ++x)
            blank = PanelWhite(shot.GetPixel(x, y));
        if (blank) {
            ++run;
            continue;
        }
        if (inkSeen) tallest = std::max(tallest, run);
        inkSeen = true;
        run = 0;
    }
    return tallest;
}

class HowToPlayPagesLook : public ::testing::TestWithParam<Screen> {};

TEST_P(HowToPlayPagesLook, EachPagesTextFillsItsPanelWithoutAnEmptyBand) {
    const Screen& s = GetParam();
    const ShotFolder run(std::string("rummy-how-to-play-look-") + s.size + "-");
    // The pages are up by seven seconds; Next twice shows the other two.
    std::ofstream(run.path() / "clicks.txt") << PlayAppTest::ClickScript(7.0, s.nextX, s.nextY)
                                             << PlayAppTest::ClickScript(7.6, s.nextX, s.nextY);
    const std::vector<std::pair<int, std::string>> pages = {
        {415, "page1"}, {450, "page2"}, {510, "page3"}};
    std::vector<std::string> args{"--headless",
                                  "--size",
                                  s.size,
                                  "--data-dir",
                                  (run.path() / "data").string(),
                                  "--input-script",
                                  (run.path() / "clicks.txt").string(),
                                  "--frames",
                                  "520"};
    for (const auto& [frame, name] : pages)
        args.insert(args.end(), {"--screenshot", std::to_string(frame) + ":" +
                                                     (run.path() / (name + ".png")).string()});
    PlayAppProcess app(args, (run.path() / "stderr.txt").string(), false, /*leagues=*/true,
                       /*howToPlay=*/true);
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);
    for (const auto& [frame, name] : pages) {
        SCOPED_TRACE(name);
        auto shot = run.Shot(name);
        ASSERT_TRUE(shot);
        const int gap = TallestInnerGap(*shot);
        EXPECT_GT(gap, 0) << "no panel";
        EXPECT_LE(gap, s.tallestGap) << "an empty band in the page";
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, HowToPlayPagesLook,
                         ::testing::Values(Screen{"1280x720", 1280, 720, 935, 360, 120},
                                           Screen{"720x1280", 720, 1280, 625, 654, 120}),
                         [](const auto& info) {
                             return std::string(info.param.width > info.param.height ? "Landscape"
                                                                                     : "Portrait");
                         });

}  // namespace
