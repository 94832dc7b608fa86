// A returning leagues player whose last game finished, in the real
// executable headless at 1280x720: the start shows that game's Final Results
// again with the play menu over them. Their Next opens the leagues hub, as
// from a menu, and deals nothing; the hub's close leaves the person at the
// empty table, whose header opens the settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/whole_app/LeaguesReturningPlayer.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;

namespace {

// The header's settings (a window pixel, origin bottom left).
constexpr int kSettingsX = 39, kSettingsY = 687;

TEST(LeaguesResultsAtLaunch, NextOpensTheHubWhoseCloseLeavesTheSettingsInReach) {
    ShotFolder shots("rummy-leagues-results-at-launch-");
    const fs::path& folder = shots.path();
    const auto tutorial = PlayAppTest::PlayTheLeaguesTutorial(folder);
    ASSERT_NE(tutorial.out.find("rummy: game over:"), std::string::npos) << tutorial.out;

    const fs::path script = folder / "clicks.txt";
    std::ofstream(script) << PlayAppTest::ResultsToTheTableScript()
                          << PlayAppTest::ClickScript(7.5, kSettingsX, kSettingsY);
    // A deal's picture is asked for too: none may come.
    const auto next =
        PlayAppTest::StartTheNextDay(folder, "next-day", script, 600,
                                     {"--shot-at", "leagues-hub:" + (folder / "hub.png").string(),
                                      "--shot-at", "dealt:" + (folder / "dealt.png").string()});
    EXPECT_EQ(next.exitStatus, 0);
    const std::string& out = next.out;
    const auto results = out.find("rummy: game over: winner seat ");
    ASSERT_NE(results, std::string::npos) << "no Final Results at the start:\n" << out;
    // The hub came up, on the empty table, with its Play for the next game.
    const auto hub = out.find("rummy: seats leagues-hub ", results);
    ASSERT_NE(hub, std::string::npos) << "Next did not open the hub:\n" << out;
    const std::string hubLine = out.substr(hub, out.find('\n', hub) - hub);
    EXPECT_NE(hubLine.find(" seats -|-|-|- hub 'Play'"), std::string::npos) << hubLine;
    EXPECT_EQ(out.find("rummy: layout dealt "), std::string::npos) << "a game was dealt:\n" << out;
    // The hub closed onto the table, whose header opened the settings.
    EXPECT_NE(out.find("rummy: list screen: Settings", hub), std::string::npos) << out;
}

}  // namespace
