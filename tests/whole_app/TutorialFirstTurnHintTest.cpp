// The toolbar's Hint on the first turn of the tutorial game, as a new player
// meets it at 1280x720: the first start pages through the how-to-play pages
// and closes them, the tutorial game is dealt, and a click on Hint while the
// person's first turn waits for the draw sends a glowing copy of the stock's
// top card from the stock into the hand (the place right of the hand, bare
// felt before the click, shows a card back on its way).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using Engine::Color32;
using PlayAppTest::PlayAppProcess;

namespace {

// Window pixels, origin at the bottom left: the how-to-play pages' Next and
// Close, the toolbar's Hint.
constexpr int kNextX = 935, kNextY = 360, kCloseX = 956, kCloseY = 501;
constexpr int kHintX = 896, kHintY = 48;

// The card back's blue, unlike the felt, the white sparkles of the piles and
// the hand's faces.
bool CardBackBlue(Color32 c) {
    return c.b > 150 && c.r < 110 && c.g < 140;
}

// Card-back pixels between the stock and the right end of the hand
// (screenshot rows from the top).
int BackPixelsOnTheWayToTheHand(const Engine::Texture& shot) {
    int count = 0;
    for (int y = 480; y < 628; ++y)
        for (int x = 890; x < 1060; ++x) count += CardBackBlue(shot.GetPixel(x, y)) ? 1 : 0;
    return count;
}

}  // namespace

TEST(TutorialFirstTurnHint, TheToolbarHintSendsTheStocksCardToTheHand) {
    const ShotFolder run("rummy-tutorial-hint-");
    // The pages are up by seven seconds; the first turn waits for the draw
    // by sixteen. Hint is clicked at nineteen; the table is taken just
    // before and three times while the copy flies.
    const std::string script = PlayAppTest::ClickScript(7.0, kNextX, kNextY) +
                               PlayAppTest::ClickScript(7.6, kNextX, kNextY) +
                               PlayAppTest::ClickScript(8.4, kCloseX, kCloseY) +
                               PlayAppTest::ClickScript(19.0, kHintX, kHintY);
    std::ofstream(run.path() / "clicks.txt") << script;
    const std::vector<std::pair<int, std::string>> frames = {
        {1128, "before"}, {1164, "flying1"}, {1182, "flying2"}, {1200, "flying3"}};
    std::vector<std::string> args{"--headless",
                                  "--size",
                                  "1280x720",
                                  "--data-dir",
                                  (run.path() / "data").string(),
                                  "--input-script",
                                  (run.path() / "clicks.txt").string(),
                                  "--frames",
                                  "1210"};
    for (const auto& [frame, name] : frames)
        args.insert(args.end(), {"--screenshot", std::to_string(frame) + ":" +
                                                     (run.path() / (name + ".png")).string()});
    PlayAppProcess app(args, (run.path() / "stderr.txt").string(), false, /*leagues=*/true,
                       /*howToPlay=*/true);
    app.ReadUntil({}, std::chrono::seconds(180));
    ASSERT_EQ(app.Wait(), 0);
    ASSERT_TRUE(std::find(app.lines().begin(), app.lines().end(),
                          "rummy: new game (leagues tutorial)") != app.lines().end());

    auto before = run.Shot("before");
    ASSERT_TRUE(before);
    EXPECT_LT(BackPixelsOnTheWayToTheHand(*before), 200) << "a card on its way before the click";
    int most = 0;
    for (const char* name : {"flying1", "flying2", "flying3"}) {
        auto shot = run.Shot(name);
        ASSERT_TRUE(shot);
        most = std::max(most, BackPixelsOnTheWayToTheHand(*shot));
    }
    EXPECT_GE(most, 2000) << "no hint card on its way to the hand";
}
