// A tap on the table ends the round's scoring presentation, headless at
// 1280x720: a driven two-seat game whose table is tapped four times a second
// on a spot with no card. The scoring's count (the scores appearing, the
// points landing) is then never heard before the round's complete sound;
// before, the presentation played to its end under every tap.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/whole_app/HeardSounds.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

TEST(RoundEndByTap, ATapOnTheTableEndsTheRoundsScoringAtOnce) {
    const ShotFolder run("rummy-round-end-by-tap-");
    // The green to the right of the discard pile, where no card lies.
    std::ofstream script(run.path() / "taps.txt");
    for (double t = 8.0; t < 70.0; t += 0.25) script << PlayAppTest::ClickScript(t, 1150, 450);
    script.close();
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--seed", "11", "--players", "2", "--bot-delay",
         "0.05", "--auto-person", "--report-sounds", "--data-dir", (run.path() / "data").string(),
         "--input-script", (run.path() / "taps.txt").string(), "--frames", "2400"},
        (run.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(200));
    ASSERT_EQ(app.Wait(), 0);
    const auto heard = PlayAppTest::HeardSounds(app.lines());
    double complete = -1;
    for (const auto& s : heard)
        if (complete < 0 && (s.hook == "goodRoundComplete" || s.hook == "normalRoundComplete" ||
                             s.hook == "loseBigRoundComplete"))
            complete = s.at;
    ASSERT_GE(complete, 0) << "no round ended";
    for (const char* step :
         {"playerWinsByPlayerScoresAppear", "playerWinsByPlayerPointsLand",
          "opponentWinsByPlayerScoresAppear", "opponentWinsByPlayerPointsLand", "rummyPointsLand"})
        EXPECT_FALSE(PlayAppTest::FirstHeard(heard, step, complete - 6.0, complete))
            << step << " was heard: the scoring played on under the taps";
}
