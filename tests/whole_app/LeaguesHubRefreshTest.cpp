// The leagues hub shown again after the person changes their picture from it,
// in the real executable headless at 1280x720: the hub from the toolbar, a
// tap on the person's own row opens the avatar selector, the carousel's next
// picture and Done; the hub under it then shows the new picture in the
// person's row and in the next game's panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// The first choosable picture's blue and the second one's coral.
bool Near(Engine::Color32 c, int r, int g, int b) {
    return std::abs(c.r - r) < 30 && std::abs(c.g - g) < 30 && std::abs(c.b - b) < 30;
}

std::string Text(Engine::Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

TEST(LeaguesHubRefresh, APictureChosenFromTheHubShowsInItsRowsAtOnce) {
    ShotFolder shots("rummy-leagues-hub-refresh-");
    const fs::path data = shots.path() / "data";
    const fs::path script = shots.path() / "clicks.txt";
    // Window pixels from the bottom left: Play, the play menu's new game, the
    // toolbar's leagues button, the close of the leagues' first-time info;
    // then the person's row, the carousel's right side and Done.
    std::ofstream(script) << PlayAppTest::ClickScript(7.0, 640, 48)
                          << PlayAppTest::ClickScript(8.0, 640, 478)
                          << PlayAppTest::ClickScript(11.0, 1152, 48)
                          << PlayAppTest::ClickScript(13.0, 956, 582)
                          << PlayAppTest::ClickScript(15.5, 400, 82)
                          << PlayAppTest::ClickScript(17.0, 850, 381)
                          << PlayAppTest::ClickScript(18.0, 640, 150);
    const auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (shots.path() / (std::string(name) + ".png")).string();
    };
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "5", "--players", "2",
                        "--data-dir", data.string(), "--app-time", "2026-03-10T10:00",
                        "--input-script", script.string(), "--frames", "1300", "--screenshot",
                        shot(900, "hub_before"), "--screenshot", shot(1280, "hub_after")},
                       (shots.path() / "stderr.txt").string(), false, true);
    app.ReadUntil({}, std::chrono::seconds(150));
    ASSERT_EQ(app.Wait(), 0);
    const auto before = shots.Shot("hub_before");
    const auto after = shots.Shot("hub_after");
    ASSERT_TRUE(before && after);
    // The tile behind the person's face in the next game's panel and in the
    // person's row (y from the top).
    struct Spot {
        const char* what;
        int x, y;
    };
    for (const Spot s : {Spot{"panel", 975, 230}, Spot{"row", 121, 624}}) {
        SCOPED_TRACE(s.what);
        EXPECT_TRUE(Near(before->GetPixel(s.x, s.y), 70, 130, 200))
            << Text(before->GetPixel(s.x, s.y));
        EXPECT_TRUE(Near(after->GetPixel(s.x, s.y), 220, 110, 80))
            << Text(after->GetPixel(s.x, s.y));
    }
}

}  // namespace
