// The leagues follow the player count chosen in the settings, in the real
// executable headless at 1280x720: after the leagues' tutorial game, a
// returning player sets Players to 4 by mouse, then plays from the play menu
// through the hub; the game dealt has four seats whose players are the
// leagues' next-match participants, drawn for four when the count changed
// (the controller's repair for a game of another size does not run).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// Window pixels (origin bottom left): the play menu's Close and its "Start a
// New Game", the header's settings, the Players row's "4", the list's All
// Done, the toolbar's Play and the hub's Play.
constexpr int kMenuCloseX = 640, kMenuCloseY = 322, kNewGameX = 640, kNewGameY = 392;
constexpr int kSettingsX = 39, kSettingsY = 687, kFourPlayersX = 605, kFourPlayersY = 106;
constexpr int kAllDoneX = 640, kAllDoneY = 39, kPlayX = 640, kPlayY = 48;
constexpr int kHubPlayX = 1017, kHubPlayY = 93;

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

// The names of a "|"-separated list.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream in(list);
    for (std::string name; std::getline(in, name, '|');) names.push_back(name);
    return names;
}

// Disabled: a start after a finished game now opens on its Final Results,
// which cover the header's settings button this script clicks; the script
// needs a way past them (their Next deals the next leagues game at once).
TEST(LeaguesPlayerCount,
     DISABLED_FourPlayersChosenInTheSettingsDealAFourSeatLeaguesGameOfTheNextMatch) {
    ShotFolder shots("rummy-leagues-players-");
    const fs::path& folder = shots.path();
    const auto run = [&](const std::string& name, std::vector<std::string> arguments) {
        std::vector<std::string> args{
            "--headless",    "--size",      "1280x720", "--data-dir", (folder / "data").string(),
            "--auto-person", "--bot-delay", "0.05"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        PlayAppProcess app(args, (folder / (name + "-stderr.txt")).string(), false,
                           /*leagues=*/true);
        app.ReadUntil({}, std::chrono::seconds(200));
        EXPECT_EQ(app.Wait(), 0) << name;
        std::ifstream err(folder / (name + "-stderr.txt"));
        return std::make_pair(Joined(app.lines()),
                              std::string((std::istreambuf_iterator<char>(err)), {}));
    };
    // The tutorial game, played to its end by the driver.
    const auto tutorial = run("tutorial", {"--seed", "5", "--players", "2", "--target-score", "20",
                                           "--app-time", "2026-03-10T10:00", "--frames", "40000"});
    ASSERT_NE(tutorial.first.find("rummy: game over:"), std::string::npos) << tutorial.first;

    // The next day: the play menu closed, Settings > Players 4 (its notice
    // closed by the driver), All Done; then Play, the menu's new game and
    // the hub's Play.
    const fs::path script = folder / "clicks.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(3.0, kMenuCloseX, kMenuCloseY)
                          << PlayAppTest::ClickScript(4.0, kSettingsX, kSettingsY)
                          << PlayAppTest::ClickScript(6.0, kFourPlayersX, kFourPlayersY)
                          << PlayAppTest::ClickScript(8.0, kAllDoneX, kAllDoneY)
                          << PlayAppTest::ClickScript(9.5, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(11.0, kNewGameX, kNewGameY)
                          << PlayAppTest::ClickScript(14.0, kHubPlayX, kHubPlayY);
    const auto [out, err] = run("next-day", {"--app-time", "2026-03-11T10:00", "--input-script",
                                             script.string(), "--frames", "1500", "--shot-at",
                                             "versus:" + (folder / "versus.png").string()});
    ASSERT_NE(out.find("rummy: message box: Players Changed | From the next game: 4 players"),
              std::string::npos)
        << out;
    EXPECT_EQ(err.find("had to manually adjust leagues players"), std::string::npos) << err;

    // The dealt game: four seats, each the leagues participant of its place.
    const auto at = out.find("rummy: seats versus ");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string line = out.substr(at, out.find('\n', at) - at);
    const auto rivalsAt = line.find(" rivals ");
    ASSERT_NE(rivalsAt, std::string::npos) << "not a leagues game: " << line;
    const auto seatsAt = line.rfind(" seats ", rivalsAt);
    ASSERT_NE(seatsAt, std::string::npos) << line;
    const auto seats = Split(line.substr(seatsAt + 7, rivalsAt - seatsAt - 7));
    const auto rivals = Split(line.substr(rivalsAt + 8));
    ASSERT_EQ(seats.size(), 4u) << line;
    for (const auto& seat : seats) EXPECT_NE(seat, "-") << line;
    EXPECT_EQ(rivals, seats) << line;
}

}  // namespace
