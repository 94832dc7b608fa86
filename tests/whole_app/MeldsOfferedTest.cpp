// The person's melds are offered the moment they exist, seen in a seeded
// two-seat game at 1280x720 played with the mouse. Seed 5 deals the person
// the run 2-3-4 of spades among deadwood, and the ace of clubs on the stock
// completes ace-2-3 of clubs. The dealt hand shows the run's cards side by
// side with one meld bar under them; a click on the stock draws the ace, and
// without a press of sort both melds carry their bars (in the first two
// meld colours) and their Meld buttons, each in the hue of its meld's bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using Engine::Color32;
using PlayAppTest::PlayAppProcess;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The meld bars' first two colours (the table's meld_bars.json): pure red
// and pure green, unlike the red pips (about 200, 16, 32) and the felt.
bool FirstMeldBar(Color32 c) {
    return c.r > 230 && c.g < 50 && c.b < 50;
}
bool SecondMeldBar(Color32 c) {
    return c.g > 230 && c.r < 50 && c.b < 50;
}

struct Place {
    int x = -1, y = -1;  // pixels, origin at the bottom left
};

// A place named in the app's "layout EVENT name x,y ..." line.
Place PlaceIn(const std::string& line, const std::string& name) {
    std::istringstream in(line);
    std::string word, value;
    while (in >> word) {
        if (word != name || !(in >> value)) continue;
        Place p;
        if (std::sscanf(value.c_str(), "%d,%d", &p.x, &p.y) == 2) return p;
    }
    return {};
}

// Whether the person's hand (the first hand of a reported table state)
// holds the card.
bool PersonHolds(const std::string& state, const std::string& card) {
    std::istringstream in(state);
    std::string part;
    while (in >> part)
        if (part[0] == 'h') {
            for (std::size_t i = 1; i + 1 < part.size(); i += 2)
                if (part.substr(i, 2) == card) return true;
            return false;
        }
    return false;
}

// The longest row of pixels passing the test, over the rows from the
// hand's middle down to the bottom of its cards (where the bars run). A
// few pixels that fail do not break the row: a tutorial hint's glow lines
// at the cards' edges cross a bar; a deadwood card between melded ones
// breaks it by much more.
int LongestRun(const Engine::Texture& shot, Place hand, const std::function<bool(Color32)>& test) {
    constexpr int kGap = 4;
    const int top = kHeight - 1 - hand.y;
    int best = 0;
    for (int y = std::max(0, top); y < std::min(kHeight, top + 110); ++y) {
        int start = -1, lastPass = -1;
        for (int x = 0; x < kWidth; ++x) {
            if (!test(shot.GetPixel(x, y))) continue;
            if (start < 0 || x - lastPass > kGap + 1) start = x;
            lastPass = x;
            best = std::max(best, x - start + 1);
        }
    }
    return best;
}

// The Meld buttons' faces, in the hue of their meld's bar: the first meld's
// red (a greyed 255, 70, 70: unlike the red pips, its green and blue stand
// well above zero), the second's green.
bool FirstMeldButton(Color32 c) {
    return c.r > 170 && c.g > 35 && c.g < 100 && c.b > 35 && c.b < 100;
}
bool SecondMeldButton(Color32 c) {
    return c.g > 140 && c.r < 110 && c.b < 130 && c.g > c.r + 50;
}

// Pixels of the Meld buttons' faces in the band above the hand's cards.
int MeldButtonPixels(const Engine::Texture& shot, Place hand,
                     const std::function<bool(Color32)>& test) {
    const int middle = kHeight - 1 - hand.y;
    int count = 0;
    for (int y = std::max(0, middle - 200); y < middle; ++y)
        for (int x = 0; x < kWidth; ++x) count += test(shot.GetPixel(x, y)) ? 1 : 0;
    return count;
}

class MeldsOffered : public ::testing::Test {
protected:
    // Runs the app on a data folder of the name (fresh the first time); its
    // output lines. The app clock stands outside the seasons unless the
    // test gives a time, so that no new-theme notice comes up.
    std::vector<std::string> Run(const std::string& name, std::vector<std::string> args,
                                 const std::string& appTime = "2026-06-15T12:00") {
        args.insert(args.begin(), {"--headless", "--size", "1280x720", "--data-dir",
                                   (folder / (name + "-data")).string(), "--seed", "5", "--players",
                                   "2", "--app-time", appTime});
        PlayAppProcess app(args, (folder / (name + "-stderr.txt")).string());
        app.ReadUntil({}, std::chrono::seconds(240));
        EXPECT_EQ(app.Wait(), 0);
        return app.lines();
    }
    ShotFolder shots{"rummy-melds-"};
    const fs::path& folder = shots.path();
};

TEST_F(MeldsOffered, ADealtMeldAndOneCompletedByADrawShowTheirBarsAndMeldButtons) {
    // The dealt table, and where the stock and the person's hand are.
    const auto dealt =
        Run("dealt", {"--frames", "900", "--shot-at", "dealt:" + (folder / "dealt.png").string()});
    std::string layout;
    for (const auto& l : dealt)
        if (l.rfind("rummy: layout dealt ", 0) == 0) layout = l;
    ASSERT_FALSE(layout.empty()) << "no dealt table";
    const Place stock = PlaceIn(layout, "stock"), hand = PlaceIn(layout, "hand0");
    ASSERT_GE(stock.x, 0);
    ASSERT_GE(hand.x, 0);
    auto shot = shots.Shot("dealt");
    ASSERT_TRUE(shot);
    // Before the draw nothing may be played: no Meld button yet.
    const int firstButtonBefore = MeldButtonPixels(*shot, hand, FirstMeldButton);
    const int secondButtonBefore = MeldButtonPixels(*shot, hand, SecondMeldButton);
    // The run's three cards stand together, their bar one stretch under
    // them (a melded card between deadwood shows half a card's bar at most);
    // no second meld yet.
    const int dealtRun = LongestRun(*shot, hand, FirstMeldBar);
    EXPECT_GE(dealtRun, 90) << "the dealt run's bar";
    EXPECT_EQ(LongestRun(*shot, hand, SecondMeldBar), 0);

    // The person's turn has begun by six seconds: a click on the stock draws
    // the ace of clubs; the table is taken at ten seconds.
    std::ofstream(folder / "clicks.txt") << PlayAppTest::ClickScript(6.0, stock.x, stock.y);
    const auto drawn = Run("drawn", {"--frames", "620", "--report-saves", "--input-script",
                                     (folder / "clicks.txt").string(), "--screenshot",
                                     "600:" + (folder / "drawn.png").string()});
    bool drewTheAce = false;
    for (const auto& l : drawn)
        if (l.rfind("rummy: state ", 0) == 0) drewTheAce |= PersonHolds(l, "Ac");
    ASSERT_TRUE(drewTheAce) << "the click drew no card";
    shot = shots.Shot("drawn");
    ASSERT_TRUE(shot);
    EXPECT_GE(LongestRun(*shot, hand, FirstMeldBar), 90) << "the first meld's bar";
    EXPECT_GE(LongestRun(*shot, hand, SecondMeldBar), 90) << "the second meld's bar";
    // A button stands above each meld (some 80 by 40 pixels).
    EXPECT_GE(MeldButtonPixels(*shot, hand, FirstMeldButton) - firstButtonBefore, 1500);
    EXPECT_GE(MeldButtonPixels(*shot, hand, SecondMeldButton) - secondButtonBefore, 1500);
}

// The person's hand shows its meld bars when the game is taken up again
// after a restart, before anything is played.
TEST_F(MeldsOffered, ARestartedGameShowsTheHandsMeldBarsAtOnce) {
    const auto dealt = Run(
        "restart", {"--frames", "900", "--shot-at", "dealt:" + (folder / "first.png").string()});
    std::string layout;
    for (const auto& l : dealt)
        if (l.rfind("rummy: layout dealt ", 0) == 0) layout = l;
    ASSERT_FALSE(layout.empty()) << "no dealt table";
    const Place hand = PlaceIn(layout, "hand0");
    const auto resumed = Run(
        "restart", {"--frames", "300", "--shot-at", "dealt:" + (folder / "resumed.png").string()});
    ASSERT_TRUE(std::any_of(resumed.begin(), resumed.end(), [](const std::string& l) {
        return l.rfind("rummy: resumed", 0) == 0;
    })) << "the second start did not resume the game";
    auto shot = shots.Shot("resumed");
    ASSERT_TRUE(shot);
    EXPECT_GE(LongestRun(*shot, hand, FirstMeldBar), 90) << "the dealt run's bar";
}

// A new theme taken from its notice ("New Theme!", "Have a Look", "Use This
// Look") on a later start rebuilds the cards' look; the hand keeps its bars.
TEST_F(MeldsOffered, ANewThemeFromItsNoticeKeepsTheHandsMeldBars) {
    const auto dealt = Run("theme", {"--frames", "900", "--shot-at",
                                     "dealt:" + (folder / "before-theme.png").string()});
    std::string layout;
    for (const auto& l : dealt)
        if (l.rfind("rummy: layout dealt ", 0) == 0) layout = l;
    ASSERT_FALSE(layout.empty()) << "no dealt table";
    const Place hand = PlaceIn(layout, "hand0");
    // In the winter season the notice comes up over the resumed table.
    std::ofstream(folder / "theme.txt")
        << PlayAppTest::ClickScript(7.0, 756, 230) << PlayAppTest::ClickScript(10.5, 1055, 65);
    Run("theme",
        {"--frames", "900", "--input-script", (folder / "theme.txt").string(), "--screenshot",
         "890:" + (folder / "theme.png").string()},
        "2026-12-20T12:00");
    auto shot = shots.Shot("theme");
    ASSERT_TRUE(shot);
    // The winter look's red felt is on the table.
    const Color32 felt = shot->GetPixel(250, 300);
    ASSERT_GT(felt.r, felt.g + 20) << "the new look was not taken";
    EXPECT_GE(LongestRun(*shot, hand, FirstMeldBar), 90) << "the dealt run's bar";
}

}  // namespace
