// The world-cup link's flag picker in the real executable, at 1280x720 from a
// fresh data folder: a first start opened by the campaign link shows the
// flags, a click on the second flag (Germany) and Save make it the person's
// avatar, and the person's seat on the table then shows the flag's gold band.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using Engine::Color32;
using PlayAppTest::PlayAppProcess;

namespace {

// Window pixels, origin at the bottom left: the picker's second flag and Save.
constexpr int kGermanyX = 309, kGermanyY = 550;
constexpr int kSaveX = 763, kSaveY = 79;

bool Gold(Color32 c) {
    return c.r > 200 && c.g > 150 && c.b < 80;
}

// Gold pixels in the lower band of the person's seat picture (screenshot
// rows from the top), inside the seat's turn frame.
int GoldInThePersonsSeat(const Engine::Texture& shot) {
    int count = 0;
    for (int y = 378; y < 394; ++y)
        for (int x = 615; x < 665; ++x) count += Gold(shot.GetPixel(x, y)) ? 1 : 0;
    return count;
}

}  // namespace

TEST(WorldCupFlagPicker, TheSavedFlagIsThePersonsSeatPicture) {
    const ShotFolder run("rummy-world-cup-");
    // The picker is up once the loading screen has gone (by four seconds).
    std::ofstream(run.path() / "clicks.txt") << PlayAppTest::ClickScript(6.0, kGermanyX, kGermanyY)
                                             << PlayAppTest::ClickScript(7.0, kSaveX, kSaveY);
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--data-dir", (run.path() / "data").string(),
         "--players", "2", "--launch-url", "rummy://open?c=worldcup", "--input-script",
         (run.path() / "clicks.txt").string(), "--frames", "700", "--screenshot",
         "690:" + (run.path() / "after.png").string()},
        (run.path() / "stderr.txt").string(), false, false, /*howToPlay=*/true);
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);
    auto after = run.Shot("after");
    ASSERT_TRUE(after);
    EXPECT_GE(GoldInThePersonsSeat(*after), 200) << "the person's seat shows no German flag";
}
