// The leagues follow the player count chosen in the settings, in the real
// executable headless at 1280x720: after the leagues' tutorial game, a
// returning player goes on from the Final Results a start shows again to the
// hub and closes it, sets Players to 4 by mouse, then plays from the hub; the
// game dealt has four seats whose players are the leagues' next-match
// participants, drawn for four when the count changed (the controller's
// repair for a game of another size does not run).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/whole_app/LeaguesReturningPlayer.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;

namespace {

// Window pixels (origin bottom left): the header's settings, the Players
// row's "4", the list's All Done, the toolbar's Leagues and the hub's Play.
constexpr int kSettingsX = 39, kSettingsY = 687, kFourPlayersX = 605, kFourPlayersY = 106;
constexpr int kAllDoneX = 640, kAllDoneY = 39, kLeaguesX = 1152, kLeaguesY = 48;
constexpr int kHubPlayX = 1017, kHubPlayY = 93;

// The names of a "|"-separated list.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream in(list);
    for (std::string name; std::getline(in, name, '|');) names.push_back(name);
    return names;
}

TEST(LeaguesPlayerCount, FourPlayersChosenInTheSettingsDealAFourSeatLeaguesGameOfTheNextMatch) {
    ShotFolder shots("rummy-leagues-players-");
    const fs::path& folder = shots.path();
    const auto tutorial = PlayAppTest::PlayTheLeaguesTutorial(folder);
    ASSERT_NE(tutorial.out.find("rummy: game over:"), std::string::npos) << tutorial.out;

    // The next day: from the results the start shows again to the table;
    // Settings > Players 4 (its notice closed by the driver), All Done; then
    // the toolbar's Leagues and the hub's Play. Each step has a second or
    // two to settle.
    const fs::path script = folder / "clicks.txt";
    std::ofstream(script) << PlayAppTest::ResultsToTheTableScript()
                          << PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY)
                          << PlayAppTest::ClickScript(9.0, kFourPlayersX, kFourPlayersY)
                          << PlayAppTest::ClickScript(11.0, kAllDoneX, kAllDoneY)
                          << PlayAppTest::ClickScript(12.5, kLeaguesX, kLeaguesY)
                          << PlayAppTest::ClickScript(14.5, kHubPlayX, kHubPlayY);
    const auto next =
        PlayAppTest::StartTheNextDay(folder, "next-day", script, 1500,
                                     {"--shot-at", "versus:" + (folder / "versus.png").string()});
    EXPECT_EQ(next.exitStatus, 0);
    const std::string& out = next.out;
    ASSERT_NE(out.find("rummy: list screen: Settings"), std::string::npos)
        << "the settings were not reached:\n"
        << out;
    ASSERT_NE(out.find("rummy: message box: Players Changed | From the next game: 4 players"),
              std::string::npos)
        << out;
    EXPECT_EQ(next.err.find("had to manually adjust leagues players"), std::string::npos)
        << next.err;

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
