// The game as a person hears it, from the sounds the real executable
// reports starting (--report-sounds), each at its moment:
// - a first start at 1280x720: the how-to-play pages' arrows and their
//   close, the tutorial deal's shuffle and flourish with the cards dealt
//   only after the shuffle's clip, the tutorial hints, a refused tap, the
//   toolbar's Hint, the help pages opening and closing, and the idle
//   reminders, no two alike in a row;
// - a seeded game played to its end by the driver: each round dealt only
//   after its shuffle's clip, each round's end by the person's result (their
//   win, a loss by 15 points or more, a smaller loss), and the victory once,
//   at the game's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/whole_app/HeardSounds.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

using PlayAppTest::FirstHeard;
using PlayAppTest::HeardSound;
using PlayAppTest::PlayAppProcess;

namespace {

// Window pixels, origin at the bottom left: the how-to-play pages' Next and
// Close, the stock, the hand's rightmost card, the discard pile, the
// toolbar's Help and Hint.
constexpr int kNextX = 935, kNextY = 360, kCloseX = 956, kCloseY = 501;
constexpr int kStockX = 1010, kStockY = 307, kCardX = 840, kCardY = 160;
constexpr int kPileX = 895, kPileY = 307;
constexpr int kHelpX = 384, kHintX = 896, kToolbarY = 48;

// A press, a move in small steps and a release: a drag by mouse.
std::string DragScript(double at, int x, int y, int toX, int toY) {
    std::string s = std::to_string(at) + " mouse move " + std::to_string(x) + " " +
                    std::to_string(y) + "\n" + std::to_string(at + 0.05) + " mouse down " +
                    std::to_string(x) + " " + std::to_string(y) + "\n";
    for (int i = 1; i <= 8; ++i)
        s += std::to_string(at + 0.05 + 0.05 * i) + " mouse move " +
             std::to_string(x + (toX - x) * i / 8) + " " + std::to_string(y + (toY - y) * i / 8) +
             "\n";
    return s + std::to_string(at + 0.55) + " mouse up " + std::to_string(toX) + " " +
           std::to_string(toY) + "\n";
}

std::string Listed(const std::vector<HeardSound>& heard) {
    std::string out;
    for (const auto& s : heard) out += s.hook + " " + s.clip + " " + std::to_string(s.at) + "\n";
    return out;
}

}  // namespace

TEST(SoundsInTheApp, AFirstStartIsHeardAtEachMoment) {
    const ShotFolder run("rummy-sounds-first-start-");
    // The pages are up by seven seconds; the person's first turn waits for
    // the draw by sixteen. The stock is tapped to draw, then again (a draw
    // in the play phase is refused), Hint is pressed, the help pages open
    // and close (an idle reminder waits while they are up), and at
    // thirty-seven the drawn hand's last card is dragged onto the discard
    // pile; the next turn is left to wait.
    const std::string script = PlayAppTest::ClickScript(7.0, kNextX, kNextY) +
                               PlayAppTest::ClickScript(7.6, kNextX, kNextY) +
                               PlayAppTest::ClickScript(8.4, kCloseX, kCloseY) +
                               PlayAppTest::ClickScript(17.0, kStockX, kStockY) +
                               PlayAppTest::ClickScript(18.5, kStockX, kStockY) +
                               PlayAppTest::ClickScript(20.0, kHintX, kToolbarY) +
                               PlayAppTest::ClickScript(23.0, kHelpX, kToolbarY) +
                               PlayAppTest::ClickScript(26.0, kCloseX, kCloseY) +
                               DragScript(37.0, kCardX, kCardY, kPileX, kPileY);
    std::ofstream(run.path() / "clicks.txt") << script;
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--data-dir", (run.path() / "data").string(),
         "--input-script", (run.path() / "clicks.txt").string(), "--frames", "3000",
         "--report-sounds"},
        (run.path() / "stderr.txt").string(), false, /*leagues=*/true,
        /*howToPlay=*/true);
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);
    const auto heard = PlayAppTest::HeardSounds(app.lines());
    SCOPED_TRACE(Listed(heard));

    // Each page turn by its arrow, then the pages go.
    EXPECT_TRUE(FirstHeard(heard, "defaultButtonTapSound", 7.0, 7.5)) << "first arrow";
    EXPECT_TRUE(FirstHeard(heard, "defaultButtonTapSound", 7.6, 8.1)) << "second arrow";
    EXPECT_TRUE(FirstHeard(heard, "windowOutSound", 8.4, 9.0)) << "the pages' close";
    EXPECT_TRUE(FirstHeard(heard, "defaultButtonTapSound", 8.4, 9.0)) << "the close's tap";

    // The deal: shuffle and flourish together; the first card only once the
    // shuffle's clip (a second long in a headless run) has played.
    const auto shuffle = FirstHeard(heard, "shuffleSound", 8.4);
    ASSERT_TRUE(shuffle);
    const auto flourish = FirstHeard(heard, "playGameFlourish", 8.4);
    ASSERT_TRUE(flourish);
    EXPECT_EQ(flourish->at, shuffle->at);
    const auto dealt = FirstHeard(heard, "dealSound", 8.4);
    ASSERT_TRUE(dealt);
    EXPECT_GE(dealt->at - shuffle->at, 1.0);

    // The tutorial's first hint as the person's first turn begins.
    EXPECT_TRUE(FirstHeard(heard, "ftueHintSounds", dealt->at, 17.0)) << "no tutorial hint";
    // The refused draw, the toolbar's Hint, the help pages in and out.
    EXPECT_TRUE(FirstHeard(heard, "errorSound", 18.5, 19.0)) << "the refused draw";
    EXPECT_TRUE(FirstHeard(heard, "hintButtonSounds", 20.0, 20.5)) << "the Hint button";
    EXPECT_TRUE(FirstHeard(heard, "windowInSound", 23.0, 23.5)) << "the help pages";
    EXPECT_TRUE(FirstHeard(heard, "windowOutSound", 26.0, 26.5)) << "their close";

    // An idle reminder in the second turn; none in the first, whose
    // tutorial hint stays up on the view stack (a busy table holds idle
    // hints back). The reminders' no-repeat rule is the composition test's.
    std::vector<HeardSound> reminders;
    std::copy_if(heard.begin(), heard.end(), std::back_inserter(reminders),
                 [](const HeardSound& s) { return s.hook == "hintReminderSounds"; });
    ASSERT_GE(reminders.size(), 1u);
    EXPECT_GT(reminders[0].at, 37.5);
    for (std::size_t i = 1; i < reminders.size(); ++i)
        EXPECT_NE(reminders[i].clip, reminders[i - 1].clip) << "reminder " << i;
}

TEST(SoundsInTheApp, EachRoundEndIsHeardByThePersonsResultAndTheGamesEndOnce) {
    const ShotFolder run("rummy-sounds-round-ends-");
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--data-dir", (run.path() / "data").string(), "--seed",
         "5", "--players", "2", "--target-score", "60", "--bot-delay", "0", "--auto-person",
         "--report-saves", "--report-sounds"},
        (run.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(200));
    ASSERT_EQ(app.Wait(), 0);

    // The totals a state line gives, the person's first.
    const std::regex totals(R"(^rummy: state \d+ r\d+ .* t(-?\d+),(-?\d+),)");
    int person = 0, opponent = 0, personBefore = 0, opponentBefore = 0;
    std::vector<std::string> ends, expected;
    bool gameOver = false;
    for (const std::string& line : app.lines()) {
        std::smatch m;
        if (std::regex_search(line, m, totals)) {
            person = std::stoi(m[1]);
            opponent = std::stoi(m[2]);
        }
        gameOver = gameOver || line.rfind("rummy: game over", 0) == 0;
        for (const char* hook :
             {"goodRoundComplete", "normalRoundComplete", "loseBigRoundComplete", "victorySound"}) {
            if (line.rfind("rummy: sound " + std::string(hook) + " ", 0) != 0) continue;
            EXPECT_FALSE(gameOver) << "a round's sound after the game's results";
            ends.push_back(hook);
            // The round's points are the winner's alone.
            const int won = person - personBefore, lost = opponent - opponentBefore;
            expected.push_back(won > 0      ? "goodRoundComplete"
                               : lost >= 15 ? "loseBigRoundComplete"
                                            : "normalRoundComplete");
            personBefore = person;
            opponentBefore = opponent;
        }
    }
    ASSERT_TRUE(gameOver);
    // Each round is dealt after its shuffle and flourish, once the shuffle's
    // clip (a second long headless) has played: this game's deals have no
    // versus intro, only the stock's short fade-in before the cards go.
    const auto heard = PlayAppTest::HeardSounds(app.lines());
    int deals = 0;
    for (const HeardSound& shuffle : heard) {
        if (shuffle.hook != "shuffleSound") continue;
        ++deals;
        EXPECT_TRUE(FirstHeard(heard, "playGameFlourish", shuffle.at, shuffle.at + 0.01))
            << "deal " << deals;
        const auto dealt = FirstHeard(heard, "dealSound", shuffle.at);
        ASSERT_TRUE(dealt) << "deal " << deals;
        EXPECT_GE(dealt->at - shuffle.at, 1.0) << "deal " << deals;
    }
    ASSERT_GE(ends.size(), 2u);
    EXPECT_EQ(deals, static_cast<int>(ends.size()));
    // The last round ends the game: its sound is the victory, heard once.
    EXPECT_EQ(ends.back(), "victorySound");
    EXPECT_EQ(std::count(ends.begin(), ends.end(), "victorySound"), 1);
    ends.pop_back();
    expected.pop_back();
    EXPECT_EQ(ends, expected);
    // This seed's game has rounds of each kind.
    for (const char* hook : {"goodRoundComplete", "normalRoundComplete", "loseBigRoundComplete"})
        EXPECT_NE(std::find(ends.begin(), ends.end(), hook), ends.end()) << hook;
}
