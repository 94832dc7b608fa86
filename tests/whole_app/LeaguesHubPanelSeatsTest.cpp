// The leagues hub's next-game panel after a leagues game at two, three and
// four seats, in the real executable, headless at 1280x720 from a fresh data
// folder (the person leaves the tutorial from the play menu for a leagues
// game the driver plays to its end): at every count the person stands at
// the top, "VS" under them, and the rivals of the next game in one row
// centred under it, one picture a rival.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/LeaguesGameStart.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// The panel's box (image pixels from the top left), the rows through the
// person's picture and through the rivals' row, and the band of "VS".
constexpr int kPanelLeft = 800, kPanelRight = 1236, kPanelCentre = 1018;
constexpr int kPersonRow = 240, kRivalsRow = 457, kVsTop = 330, kVsBottom = 380;

bool Panel(Engine::Color32 c) {
    return std::abs(c.r - 38) + std::abs(c.g - 51) + std::abs(c.b - 92) < 40;
}

// The runs of pictures along an image row across the panel: first and last
// column of each stretch of at least 40 pixels that are not the panel's.
std::vector<std::pair<int, int>> Pictures(const Engine::Texture& shot, int y) {
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    for (int x = kPanelLeft; x <= kPanelRight + 1; ++x) {
        const bool on = x <= kPanelRight && !Panel(shot.GetPixel(x, y));
        if (on && start < 0) start = x;
        if (!on && start >= 0) {
            if (x - start >= 40) runs.emplace_back(start, x - 1);
            start = -1;
        }
    }
    return runs;
}

class LeaguesHubPanelSeats : public ::testing::TestWithParam<int> {};

TEST_P(LeaguesHubPanelSeats, ThePersonStandsAgainstTheRivalsCentredInTheirRow) {
    const int seats = GetParam();
    ShotFolder shots("rummy-leagues-panel-" + std::to_string(seats) + "-");
    const fs::path& folder = shots.path();
    PlayAppProcess app(PlayAppTest::LeaguesGameStart(
                           folder, seats, "leagues-hub-panel:" + (folder / "panel.png").string()),
                       (folder / "stderr.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    const auto shot = shots.Shot("panel");
    ASSERT_TRUE(shot) << "no panel shot";

    const auto person = Pictures(*shot, kPersonRow);
    ASSERT_EQ(person.size(), 1u) << "the person's picture is not at the top";
    EXPECT_NEAR((person[0].first + person[0].second) / 2, kPanelCentre, 6);
    int vs = 0;
    for (int y = kVsTop; y < kVsBottom; ++y)
        for (int x = kPanelLeft; x <= kPanelRight; ++x) {
            const Engine::Color32 c = shot->GetPixel(x, y);
            if (c.r > 200 && c.g > 160 && c.b < 140) ++vs;
        }
    EXPECT_GT(vs, 50) << "no VS under the person";
    const auto rivals = Pictures(*shot, kRivalsRow);
    ASSERT_EQ(rivals.size(), static_cast<std::size_t>(seats - 1)) << "one picture a rival";
    EXPECT_NEAR((rivals.front().first + rivals.back().second) / 2, kPanelCentre, 6)
        << "the rivals' row is not centred under the person";
}

INSTANTIATE_TEST_SUITE_P(Seats, LeaguesHubPanelSeats, ::testing::Values(2, 3, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Seats"; });

}  // namespace
