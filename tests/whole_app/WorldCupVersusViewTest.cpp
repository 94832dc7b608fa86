// The world-cup versus view in the real executable, at 1280x720 from a fresh
// data folder with the leagues on: the campaign link's flag picker saves
// Germany, the tournament game begins, and before its cards come the versus
// view plays its sound and shows the person's flag against the opponent's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"
#include "tests/whole_app/WorldCupGermanyStart.h"

using Engine::Color32;
using PlayAppTest::Gold;
using PlayAppTest::PlayAppProcess;

namespace {

bool Red(Color32 c) {
    return c.r > 140 && c.g < 90 && c.b < 90;
}

// Pixels of a kind in a box of the screenshot (rows from the top).
template <typename Kind>
int Count(const Engine::Texture& shot, int left, int top, int right, int bottom, Kind kind) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) count += kind(shot.GetPixel(x, y)) ? 1 : 0;
    return count;
}

}  // namespace

TEST(WorldCupVersusView, TheTournamentGameOpensWithBothFlags) {
    const ShotFolder run("rummy-world-cup-vs-");
    // The versus view follows the save at once and plays for under two seconds.
    std::vector<std::string> args = PlayAppTest::WorldCupGermanyStart(run.path());
    args.insert(args.end(), {"--report-sounds", "--frames", "560", "--screenshot",
                             "470:" + (run.path() / "versus.png").string()});
    PlayAppProcess app(args, (run.path() / "stderr.txt").string(), false, /*leagues=*/true,
                       /*howToPlay=*/true);
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);
    const auto& lines = app.lines();
    const auto versus = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("rummy: sound worldCupVs ", 0) == 0;
    });
    ASSERT_NE(versus, lines.end()) << "no versus view before the tournament game";
    const auto shuffle = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("rummy: sound shuffleSound ", 0) == 0;
    });
    EXPECT_LT(versus, shuffle) << "the cards came before the versus view";
    auto shot = run.Shot("versus");
    ASSERT_TRUE(shot);
    // The person's picture (left) is the German flag, the opponent's (right)
    // the flag the avatar manager gives (red stripes).
    EXPECT_GE(Count(*shot, 300, 390, 512, 440, Gold), 2000) << "no German flag for the person";
    EXPECT_GE(Count(*shot, 767, 280, 978, 440, Red), 2000) << "no flag for the opponent";
}
