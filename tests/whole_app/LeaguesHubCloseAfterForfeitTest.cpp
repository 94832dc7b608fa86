// The leagues hub closed with its close button after the play menu's leagues
// entry gave the running game up, in the real executable, headless, from a
// fresh data folder: nothing is left to play at the table, so the play menu
// opens over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// Window pixels (origin bottom left) at 1280x720: the toolbar's Play, the
// play menu's first button (the tutorial's new game, then the leagues
// entry), and the hub's close button at the top right.
constexpr int kPlayX = 640, kPlayY = 48;
constexpr int kMenuX = 640, kMenuY = 478;
constexpr int kHubCloseX = 1228, kHubCloseY = 659;

}  // namespace

TEST(LeaguesHubCloseAfterForfeit, TheHubsCloseButtonOpensThePlayMenuOverTheForfeitedTable) {
    ShotFolder shots("rummy-hub-close-forfeit-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    const fs::path script = folder / "clicks.txt";
    // The tutorial's new game leaves the tutorial for a leagues game; the
    // menu's leagues entry in it asks before giving it up (the driver says
    // Yes) and opens the hub, whose close button is then pressed.
    // Each once its deal has settled: the toolbar takes no clicks while one runs.
    std::ofstream(script) << PlayAppTest::ClickScript(10.0, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(11.0, kMenuX, kMenuY)
                          << PlayAppTest::ClickScript(18.0, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(19.0, kMenuX, kMenuY)
                          << PlayAppTest::ClickScript(23.0, kHubCloseX, kHubCloseY);
    const fs::path after = folder / "after-close.png";
    PlayAppProcess app({"--headless",     "--size",
                        "1280x720",       "--data-dir",
                        data.string(),    "--auto-person-confirms",
                        "--seed",         "5",
                        "--players",      "4",
                        "--bot-delay",    "0.05",
                        "--app-time",     "2026-03-10T10:00",
                        "--input-script", script.string(),
                        "--frames",       "1800",
                        "--screenshot",   "1700:" + after.string()},
                       (folder / "stderr.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(150));
    ASSERT_EQ(app.Wait(), 0);
    const auto& lines = app.lines();
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    const auto forfeit = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("rummy: message box: Forfeit the Game?", 0) == 0;
    });
    ASSERT_NE(forfeit, lines.end()) << all;
    // After the forfeit, the play menu came up again.
    EXPECT_TRUE(std::any_of(forfeit, lines.end(), [](const std::string& l) {
        return l.rfind("rummy: play menu: ", 0) == 0;
    })) << all;
    // The menu's white panel stands in the middle of the screen: its margin
    // beside the rows (it ends under its last row, Close).
    const auto shot = shots.Shot("after-close");
    ASSERT_TRUE(shot);
    const Engine::Color32 panel = shot->GetPixel(488, 250);
    EXPECT_TRUE(panel.r > 225 && panel.g > 225 && panel.b > 225)
        << int(panel.r) << " " << int(panel.g) << " " << int(panel.b);
}
