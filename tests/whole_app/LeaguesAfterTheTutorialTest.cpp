// A leagues player after the leagues' tutorial game, in the real executable,
// headless at 1280x720 from a fresh data folder: the driver plays the
// tutorial to its end, then the app starts again on a later day; or the
// person leaves the tutorial from the play menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// Window pixels (origin bottom left): the play menu's "Start a New Game"
// under its cross-promotion row, and the hub's Play.
constexpr int kNewGameX = 640, kNewGameY = 392;
constexpr int kHubPlayX = 1017, kHubPlayY = 93;
// The play menu's Close, the header's settings and the settings' Stats row.
constexpr int kMenuCloseX = 640, kMenuCloseY = 322;
// The Next of the game results, which a start shows again, and the hub's
// close.
constexpr int kResultsNextX = 798, kResultsNextY = 80, kHubCloseX = 1228, kHubCloseY = 659;
// The toolbar's Play and the tutorial's menu with its single new game.
constexpr int kPlayX = 640, kPlayY = 48, kTutorialNewGameX = 640, kTutorialNewGameY = 478;
constexpr int kSettingsX = 39, kSettingsY = 687, kStatsX = 200, kStatsY = 357;

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

// One start of the app with the leagues on; its output lines.
std::vector<std::string> RunApp(const fs::path& folder, const std::string& name,
                                std::vector<std::string> arguments) {
    std::vector<std::string> args{"--headless", "--size", "1280x720", "--data-dir",
                                  (folder / "data").string()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    PlayAppProcess app(args, (folder / (name + "-stderr.txt")).string(), false,
                       /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(200));
    EXPECT_EQ(app.Wait(), 0) << name;
    return app.lines();
}

// The first start: the driver plays the tutorial game to its end and leaves
// its results for the hub.
std::vector<std::string> PlayTheTutorial(const fs::path& folder, const char* driver) {
    return RunApp(folder, "tutorial",
                  {driver, "--seed", "5", "--players", "2", "--target-score", "20", "--bot-delay",
                   "0.05", "--app-time", "2026-03-10T10:00", "--frames", "40000", "--shot-at",
                   "game-results:" + (folder / "results.png").string(), "--shot-at",
                   "leagues-hub-end:" + (folder / "hub-end.png").string()});
}

// The tutorial's rival who wins it reaches the first tier's threshold with
// the winner's points and moves up out of the tier, as every rival that
// reaches it does: the hub after the game names her, since the list no longer
// holds her, and the saves keep her among the rivals that moved up.
TEST(LeaguesAfterTheTutorial, TheRivalWhoWinsTheTutorialIsNamedAsMovedUpInTheHub) {
    ShotFolder shots("rummy-leagues-rival-up-");
    const fs::path& folder = shots.path();
    const auto lines = PlayTheTutorial(folder, "--auto-person-loses");
    const std::string all = Joined(lines);
    ASSERT_NE(all.find("game over: winner seat 1"), std::string::npos) << all;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        all, m, std::regex(R"(rummy: hub rows leagues-hub-end ([^\n]*) notice '([^']*)')")))
        << all;
    const std::string rows = m[1], notice = m[2];
    EXPECT_EQ(notice, "Coach Rosa moved up to the next tier.") << rows;
    EXPECT_EQ(rows.find("Coach Rosa"), std::string::npos) << rows;
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(folder / "data"));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader((folder / "data").string());
    ASSERT_EQ(reader.GetInt("BotsPromotedAbovePlayerCount", 0), 1);
    EXPECT_EQ(reader.GetInt("BotsPromotedAbovePlayerList_0", 0), 5101);
}

// A returning leagues player whose last game ended finds no game dealt: the
// play menu comes up over the empty table, and the game the person picks
// there (the menu's new game, the hub's Play) is a leagues game.
TEST(LeaguesAfterTheTutorial, AReturningPlayerIsDealtNothingUntilTheyPickTheLeaguesGame) {
    ShotFolder shots("rummy-leagues-return-");
    const fs::path& folder = shots.path();
    const auto first = PlayTheTutorial(folder, "--auto-person");
    ASSERT_TRUE(std::any_of(first.begin(), first.end(), [](const std::string& l) {
        return l.rfind("rummy: layout leagues-hub-end", 0) == 0;
    })) << Joined(first);

    // The next day, without a game chosen on the command line: the menu's
    // new game at 4 s opens the hub, whose Play at 7 s deals.
    const fs::path script = folder / "clicks.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(4.0, kNewGameX, kNewGameY)
                          << PlayAppTest::ClickScript(7.0, kHubPlayX, kHubPlayY);
    const auto next = RunApp(folder, "next-day",
                             {"--auto-person", "--bot-delay", "0.05", "--app-time",
                              "2026-03-11T10:00", "--input-script", script.string(), "--frames",
                              "3000", "--shot-at", "versus:" + (folder / "versus.png").string()});
    const std::string all = Joined(next);
    EXPECT_EQ(all.find("rummy: new game"), std::string::npos) << all;
    EXPECT_EQ(all.find("rummy: resumed"), std::string::npos) << all;
    EXPECT_NE(all.find("rummy: no game in progress"), std::string::npos) << all;
    const auto menu = all.find("rummy: play menu: RandomDeal 'Start a New Game'");
    ASSERT_NE(menu, std::string::npos) << all;
    // Nothing to give up on the way to the leagues.
    EXPECT_EQ(all.find("rummy: message box: Forfeit"), std::string::npos) << all;
    // The game dealt is a leagues game (its rivals are named) and came
    // after the menu.
    const auto dealt = all.find("rummy: seats versus ");
    ASSERT_NE(dealt, std::string::npos) << all;
    EXPECT_GT(dealt, menu);
    const std::string line = all.substr(dealt, all.find('\n', dealt) - dealt);
    EXPECT_NE(line.find(" rivals "), std::string::npos) << line;
}

// The statistics count the leagues game: Settings > Stats lists the Leagues
// section with the tutorial's game and its tier points, and the Leveling
// section with the level and XP the game brought.
TEST(LeaguesAfterTheTutorial, TheStatisticsListTheLeaguesGameAndTheLevelItBrought) {
    ShotFolder shots("rummy-leagues-stats-");
    const fs::path& folder = shots.path();
    const auto first = PlayTheTutorial(folder, "--auto-person");
    std::smatch over;
    const std::string played = Joined(first);
    ASSERT_TRUE(std::regex_search(played, over, std::regex(R"(game over: winner seat (\d+))")))
        << played;
    const bool won = over[1] == "0";

    const fs::path script = folder / "clicks.txt";
    // The play menu is closed, then the game's results the start shows
    // again lead on to the hub, whose close leaves the table; the stats.
    std::ofstream(script) << PlayAppTest::ClickScript(3.0, kMenuCloseX, kMenuCloseY)
                          << PlayAppTest::ClickScript(3.5, kResultsNextX, kResultsNextY)
                          << PlayAppTest::ClickScript(6.0, kHubCloseX, kHubCloseY)
                          << PlayAppTest::ClickScript(9.0, kSettingsX, kSettingsY)
                          << PlayAppTest::ClickScript(10.0, kStatsX, kStatsY);
    const auto next = RunApp(
        folder, "stats",
        {"--auto-person", "--app-time", "2026-03-10T12:00", "--input-script", script.string(),
         "--frames", "760", "--screenshot", "740:" + (folder / "statistics.png").string()});
    const std::string all = Joined(next);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        all, m,
        std::regex(R"(statistics: .*\| Leagues \| Total Tier Points \| (\d+) \| Games Won \| )"
                   R"((\d+) \(\d+%\) \| Games Lost \| (\d+) \| Rounds Completed \| (\d+))")))
        << all;
    EXPECT_EQ(m[2], won ? "1" : "0") << m[0];
    EXPECT_EQ(m[3], won ? "0" : "1") << m[0];
    EXPECT_GT(std::stoi(m[4]), 0) << m[0];
    // The same day: the tier points are the game's own.
    EXPECT_GT(std::stoi(m[1]), 0) << m[0];
    ASSERT_TRUE(std::regex_search(
        all, m,
        std::regex(R"(\| Levels \| Level \| (\d+) \| XP earned in all \| (\d+) \| XP to the )"
                   R"(next level \| (\d+))")))
        << all;
    EXPECT_GE(std::stoi(m[1]), 2) << m[0];
    EXPECT_GT(std::stoi(m[2]), 0) << m[0];
    EXPECT_GT(std::stoi(m[3]), 0) << m[0];
}

// The tutorial's menu offers a single new game: taking it leaves the tutorial
// for a leagues game, asking nothing and counting nothing; the tutorial is
// neither a game won nor a game lost.
TEST(LeaguesAfterTheTutorial, LeavingTheTutorialFromThePlayMenuCountsNoLostGame) {
    ShotFolder shots("rummy-leagues-leave-");
    const fs::path& folder = shots.path();
    const fs::path script = folder / "clicks.txt";
    // Once the deal has settled: the toolbar takes no clicks while it runs.
    std::ofstream(script) << PlayAppTest::ClickScript(10.0, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(11.0, kTutorialNewGameX, kTutorialNewGameY);
    const auto lines =
        RunApp(folder, "leave",
               {"--auto-person", "--seed", "5", "--players", "2", "--bot-delay", "0.05",
                "--app-time", "2026-03-10T10:00", "--input-script", script.string(), "--frames",
                "4000", "--shot-at", "versus:" + (folder / "tutorial.png").string(), "--shot-at",
                "versus:" + (folder / "leagues.png").string()});
    const std::string all = Joined(lines);
    EXPECT_NE(all.find("rummy: play menu: NumberedDeal 'Start a New Game'"), std::string::npos)
        << all;
    EXPECT_EQ(all.find("rummy: message box:"), std::string::npos) << all;
    // Both games were dealt: the tutorial's and the leagues game after it.
    std::size_t intros = 0;
    for (auto at = all.find("rummy: layout versus "); at != std::string::npos;
         at = all.find("rummy: layout versus ", at + 1))
        ++intros;
    ASSERT_EQ(intros, 2u) << all;
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(folder / "data"));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader((folder / "data").string());
    EXPECT_EQ(reader.GetInt("NumGamesEverLost", -1), 0);
    EXPECT_EQ(reader.GetInt("NumGamesEverWon", -1), 0);
    EXPECT_TRUE(reader.GetBool("LeaguesHasCompletedTutorialGame", false));
}

}  // namespace
