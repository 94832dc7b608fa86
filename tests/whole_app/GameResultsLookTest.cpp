// The Final Results of a won two-seat game, driven headless to its end at
// landscape and portrait phone sizes: the trophy's shine stands clear below
// the "Final Results" title, and the title's letters are whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

using PlayAppTest::PlayAppProcess;

namespace {

// The title's white letters and the shine's olive behind the won trophy.
bool TitleWhite(Engine::Color32 c) {
    return c.r > 235 && c.g > 235 && c.b > 235;
}
bool Shine(Engine::Color32 c) {
    return std::abs(c.r - 127) < 14 && std::abs(c.g - 115) < 14 && std::abs(c.b - 69) < 14;
}

// The first and last image rows (from the top) where a pixel of the kind
// shows within the columns [x0, x1) and rows [y0, y1); -1 when none.
template <typename Kind>
std::pair<int, int> Rows(const Engine::Texture& shot, Kind kind, int x0, int x1, int y0, int y1) {
    int first = -1, last = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (kind(shot.GetPixel(x, y))) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

}  // namespace

TEST(GameResultsLook, TheWonTrophysShineStandsClearBelowTheTitle) {
    ShotFolder shots("rummy-game-results-look-");
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        const std::string shot = (shots.path() / (size + ".png")).string();
        PlayAppProcess app(
            {"--headless", "--size", size, "--data-dir", (shots.path() / ("data-" + size)).string(),
             "--auto-person", "--seed", "5", "--players", "2", "--bot-delay", "0", "--target-score",
             "50", "--frames", "40000", "--shot-at", "game-results:" + shot},
            (shots.path() / "stderr.txt").string());
        app.ReadUntil({}, std::chrono::seconds(240));
        ASSERT_EQ(app.Wait(), 0);
        bool won = false;
        for (const auto& line : app.lines())
            won = won || line.rfind("rummy: game over: winner seat 0", 0) == 0;
        ASSERT_TRUE(won) << "the driven person did not win";
        auto picture = shots.Shot(size);
        ASSERT_TRUE(picture);
        // The title and the shine share the screen's middle columns.
        const int x0 = width * 2 / 5, x1 = width * 3 / 5;
        const auto title = Rows(*picture, TitleWhite, x0, x1, 0, height / 4);
        const auto shine = Rows(*picture, Shine, x0, x1, 0, height / 2);
        ASSERT_GE(title.first, 0) << "no title";
        ASSERT_GE(shine.first, 0) << "no shine behind the trophy";
        EXPECT_GE(shine.first - title.second, 4)
            << "the title's letters end at row " << title.second << ", the shine begins at row "
            << shine.first;
    }
}
