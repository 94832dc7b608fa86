// A hand that one meld empties is offered the Go Out button, seen in the
// leagues' tutorial game at 1280x720 played with the mouse. The tutorial's
// scripted deal (given here through a ladder folder of the test's own) deals
// the person a set of sevens, a club run, two jacks, the king of hearts and
// the two of diamonds, and puts a joker, then the nine and the seven of clubs
// on the stock. The person draws the joker, lays the sevens and the run with
// their Meld buttons, discards the two; the opponent draws the nine; the
// person draws the seven of clubs and lays it off. Jack, jack and joker with
// the king are left, and the tutorial points at that meld: while a hand can
// go out the Meld buttons make way for the Go Out button, which must be up
// (before, it was never shown at this point, and the meld could only be
// dragged); a click on it lays the meld and ends the round. The offer also
// ends with its round, however the hand went out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"
#include "tests/whole_app/TutorialScriptedDeal.h"

namespace fs = std::filesystem;
using Engine::Color32;
using PlayAppTest::PlayAppProcess;

namespace {

constexpr int kHeight = 720;

// A click at a pixel given from the top of the frame, as a screenshot reads.
std::string Click(double at, int x, int yFromTop) {
    return PlayAppTest::ClickScript(at, x, kHeight - yFromTop);
}

// A press, a move in eight steps and a release, pixels from the top.
std::string Drag(double at, int fromX, int fromY, int toX, int toY) {
    std::ostringstream s;
    const int y0 = kHeight - fromY, y1 = kHeight - toY;
    s << at << " mouse move " << fromX << " " << y0 << "\n"
      << at + 0.05 << " mouse down " << fromX << " " << y0 << "\n";
    for (int k = 1; k <= 8; ++k)
        s << at + 0.05 + 0.05 * k << " mouse move " << fromX + (toX - fromX) * k / 8 << " "
          << y0 + (y1 - y0) * k / 8 << "\n";
    s << at + 0.6 << " mouse up " << toX << " " << y1 << "\n";
    return s.str();
}

// The Go Out button's orange face (about 245, 150, 30), unlike the felt,
// the cards and the red and green Meld buttons.
bool GoOutFace(Color32 c) {
    return c.r > 220 && c.g > 110 && c.g < 190 && c.b < 80;
}

// The face's dark rim (about 150, 70, 10), which a plain box has none of.
bool GoOutRim(Color32 c) {
    return c.r > 130 && c.r < 176 && c.g > 50 && c.g < 92 && c.b < 31;
}

int CountAtGoOut(const Engine::Texture& shot, bool (*is)(Color32)) {
    int count = 0;
    for (int y = 480; y < 630; ++y)
        for (int x = 880; x < 1180; ++x) count += is(shot.GetPixel(x, y)) ? 1 : 0;
    return count;
}

int GoOutPixels(const Engine::Texture& shot) {
    return CountAtGoOut(shot, GoOutFace);
}

// The parts of a reported table state ("h..." a hand, "m..." a table meld).
std::vector<std::string> Parts(const std::string& state) {
    std::istringstream in(state);
    std::vector<std::string> parts;
    for (std::string part; in >> part;) parts.push_back(part);
    return parts;
}

bool HoldsAll(const std::string& part, const std::vector<std::string>& cards) {
    return std::all_of(cards.begin(), cards.end(), [&](const std::string& card) {
        for (std::size_t i = 1; i + 1 < part.size(); i += 2)
            if (part.substr(i, 2) == card) return true;
        return false;
    });
}

}  // namespace

TEST(GoOutButtonOffered, AHandOneMeldEmptiesShowsGoOutAndItsClickLaysTheMeld) {
    const ShotFolder run("rummy-go-out-");
    // The person's turn begins by nine seconds. Places are those of the
    // 1280x720 table: the stock, the sevens' and then the run's Meld button,
    // the two of diamonds and the discard pile, the seven of clubs and its
    // Lay Off button, the Go Out button.
    const std::string script = Click(11.0, 1010, 415) + Click(14.0, 445, 437) +
                               Click(17.5, 485, 436) + Drag(20.0, 655, 550, 895, 415) +
                               Click(27.0, 1010, 415) + Click(30.0, 655, 560) +
                               Click(32.5, 626, 457) + Click(36.0, 1005, 555);
    std::ofstream(run.path() / "clicks.txt") << script;
    const auto app = PlayAppTest::PlayTutorialScriptedDeal(
        run, {"--input-script", (run.path() / "clicks.txt").string(), "--frames", "2600"},
        {"2100:offered"});

    std::vector<std::string> states;
    for (const auto& line : app->lines())
        if (line.rfind("rummy: state ", 0) == 0) states.push_back(line);
    ASSERT_FALSE(states.empty());
    // The scene the test means: jack, jack, joker and the king in the hand
    // after the lay-off.
    const auto offered = std::find_if(states.begin(), states.end(), [](const std::string& s) {
        const auto parts = Parts(s);
        return std::any_of(parts.begin(), parts.end(), [](const std::string& p) {
            return p.size() == 9 && p[0] == 'h' && HoldsAll(p, {"Jd", "Js", "At", "Kh"});
        });
    });
    ASSERT_NE(offered, states.end()) << "the hand never came down to J, J, joker and king";

    auto shot = run.Shot("offered");
    ASSERT_TRUE(shot);
    EXPECT_GE(GoOutPixels(*shot), 3000) << "no Go Out button";
    // Its face is the rimmed plate, not a bare orange box.
    EXPECT_GE(CountAtGoOut(*shot, GoOutRim), 500) << "the Go Out button has no face";

    // The click went out: the meld lies on the table and the hand is empty.
    const auto parts = Parts(states.back());
    EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [](const std::string& p) {
        return p[0] == 'm' && HoldsAll(p, {"Jd", "Js", "At"});
    })) << states.back();
    EXPECT_TRUE(std::find(parts.begin(), parts.end(), "h") != parts.end()) << states.back();
}

// The offer lasts no longer than its turn: the person played by the app's
// driver goes Rummy on the same deal with moves of its own, not with the
// button, and once the round is over (the XP award over the table, then the
// next deal) the button is gone. Before, it stayed up through the round's
// end and the next deal.
TEST(GoOutButtonOffered, TheOfferEndsWithTheRound) {
    const ShotFolder run("rummy-go-out-round-end-");
    PlayAppTest::PlayTutorialScriptedDeal(run, {"--auto-person", "--frames", "1950"},
                                          {"1000:offered", "1700:xp", "1900:next-deal"});
    for (const char* name : {"offered", "xp", "next-deal"}) {
        auto shot = run.Shot(name);
        ASSERT_TRUE(shot);
        if (std::string(name) == "offered")
            ASSERT_GE(GoOutPixels(*shot), 3000) << "no Go Rummy button to take down";
        else
            EXPECT_EQ(GoOutPixels(*shot), 0) << name << ": the button outlived its round";
    }
}
