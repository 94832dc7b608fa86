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

namespace {

struct HintScreen {
    const char* size;
    // The hint banner's text area, screenshot pixels (rows from the top).
    int x0, x1, y0, y1;
};

// The banner's white letters.
int LitTextPixels(const Engine::Texture& shot, const HintScreen& s) {
    int lit = 0;
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            const Color32 c = shot.GetPixel(x, y);
            lit += std::min({c.r, c.g, c.b}) > 200 ? 1 : 0;
        }
    return lit;
}

}  // namespace

// The tutorial's first prompt ("Start your turn by drawing a card from the
// stock.") stays up while the person's first turn waits: a tutorial hint
// stays until a clearing of tutorial hints (the person's next move), not for
// a moment.
TEST(TutorialFirstTurnHint, TheFirstPromptStaysUpWhileTheFirstTurnWaits) {
    for (const HintScreen& s :
         {HintScreen{"1280x720", 220, 550, 345, 395}, HintScreen{"720x1280", 150, 570, 275, 330}}) {
        SCOPED_TRACE(s.size);
        const ShotFolder run(std::string("rummy-tutorial-prompt-") + s.size + "-");
        // The tutorial deal's first turn waits for the draw by seven seconds.
        const std::vector<std::pair<int, std::string>> frames = {
            {450, "shown"}, {540, "after2s"}, {720, "after5s"}, {1200, "after13s"}};
        std::vector<std::string> args{
            "--headless", "--size", s.size, "--data-dir", (run.path() / "data").string(),
            "--frames",   "1210"};
        for (const auto& [frame, name] : frames)
            args.insert(args.end(), {"--screenshot", std::to_string(frame) + ":" +
                                                         (run.path() / (name + ".png")).string()});
        PlayAppProcess app(args, (run.path() / "stderr.txt").string(), false, /*leagues=*/true);
        app.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(app.Wait(), 0);
        for (const auto& [frame, name] : frames) {
            auto shot = run.Shot(name);
            ASSERT_TRUE(shot);
            EXPECT_GT(LitTextPixels(*shot, s), 300) << "no prompt on the table at " << name;
        }
    }
}
