// The leagues hub as a person sees it in both orientations, headless from a
// fresh data folder: the toolbar's leagues button opens the hub (shot), its
// Resume goes back to the game, which the driver plays to its end; the hub
// after the game is shot mid-animation and again once its next-game panel
// has come in, which then reads as ready for the next game with its play
// button usable and the hub's animation reported as ended (also when the
// settings' first-time popup comes up over it). The person's row counts on
// after the panel is in, one point a step, up to the points the saves hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// Window pixels (origin bottom left) of the toolbar's Play and its leagues
// button (the Undo button's leagues form), the play menu's first button, the
// close button of the leagues' first-time info over the hub and the hub
// panel's Play (Resume while a game waits).
struct Screen {
    const char* size;
    int width, height;
    int playX, playY, leaguesX, leaguesY, menuX, menuY, infoCloseX, infoCloseY, panelPlayX,
        panelPlayY;
};

class LeaguesHubShots : public ::testing::TestWithParam<Screen> {};

int PersonsPoints(KVT::Common::KVTIStorageReader& reader) {
    for (int i = 0; i < 20; ++i) {
        const std::string prefix = "CurrentTierParticipantData_" + std::to_string(i);
        if (!reader.HasKey(prefix + "ParticipantID")) break;
        if (reader.GetBool(prefix + "IsHumanPlayer", false))
            return reader.GetInt(prefix + "CurrentPoints", -1);
    }
    return -1;
}

TEST_P(LeaguesHubShots, TheHubFromTheToolbarItsAnimationAndTheReadyPanelAfterAGame) {
    const Screen s = GetParam();
    ShotFolder shots(std::string("rummy-leagues-hub-") + s.size + "-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    fs::remove_all(data);
    const fs::path script = folder / "clicks.txt";
    // The starting game is on the table a few seconds in: Play, the
    // tutorial's new game; then the toolbar's leagues button, whose hub (its
    // first-time info closed) the driver leaves with its Resume (the game
    // goes on).
    std::ofstream(script) << PlayAppTest::ClickScript(7.0, s.playX, s.playY)
                          << PlayAppTest::ClickScript(8.0, s.menuX, s.menuY)
                          << PlayAppTest::ClickScript(11.0, s.leaguesX, s.leaguesY)
                          << PlayAppTest::ClickScript(13.0, s.infoCloseX, s.infoCloseY)
                          << PlayAppTest::ClickScript(14.5, s.panelPlayX, s.panelPlayY);
    auto shot = [&](const char* event) {
        return std::string(event) + ":" + (folder / (std::string(event) + ".png")).string();
    };
    PlayAppProcess app({"--headless",     "--size",
                        s.size,           "--data-dir",
                        data.string(),    "--auto-person",
                        "--seed",         "5",
                        "--players",      "2",
                        "--target-score", "60",
                        "--bot-delay",    "0.05",
                        "--app-time",     "2026-03-10T10:00",
                        "--input-script", script.string(),
                        "--frames",       "60000",
                        "--shot-at",      shot("leagues-hub"),
                        "--shot-at",      shot("leagues-hub-end"),
                        "--shot-at",      shot("leagues-hub-panel"),
                        "--shot-at",      shot("leagues-hub-count")},
                       (folder / "stderr.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(250));
    ASSERT_EQ(app.Wait(), 0);
    std::string all;
    for (const auto& l : app.lines()) all += l + "\n";
    for (const char* event :
         {"leagues-hub", "leagues-hub-end", "leagues-hub-panel", "leagues-hub-count"})
        EXPECT_NE(all.find(std::string("rummy: layout ") + event + " "), std::string::npos)
            << event << "\n"
            << all;
    // After the game the panel offers the next game, not a resume.
    std::smatch ready;
    ASSERT_TRUE(
        std::regex_search(all, ready, std::regex(R"(leagues panel ready: (.*) \| (.*) \| (\w+))")))
        << all;
    EXPECT_EQ(ready[1], "Your next game is ready");
    EXPECT_EQ(ready[2], "Play");
    EXPECT_EQ(ready[3], "enabled");
    std::smatch over;
    ASSERT_TRUE(std::regex_search(all, over, std::regex(R"(game over: winner seat (\d+))"))) << all;

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    EXPECT_FALSE(reader.GetBool("LeaguesPendingResults", true));
    // The authored ladder's points of a two-player game: 100 for the winner, 10 else.
    EXPECT_EQ(PersonsPoints(reader), std::stoi(over[1]) == 0 ? 100 : 10);
    std::smatch counted;
    ASSERT_TRUE(std::regex_search(all, counted, std::regex(R"(leagues row points: (\d+))"))) << all;
    EXPECT_EQ(std::stoi(counted[1]), PersonsPoints(reader));

    for (const char* name :
         {"leagues-hub", "leagues-hub-end", "leagues-hub-panel", "leagues-hub-count"})
        EXPECT_TRUE(shots.Shot(name)) << name;
    // The panel's green play button where the person taps it (its flash
    // brightens it towards yellow-white).
    if (const auto panel = shots.Shot("leagues-hub-panel")) {
        const Engine::Color32 play = panel->GetPixel(s.panelPlayX, s.height - s.panelPlayY);
        EXPECT_TRUE(play.g > 150 && play.g >= play.r && play.g > play.b)
            << int(play.r) << " " << int(play.g) << " " << int(play.b);
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, LeaguesHubShots,
                         ::testing::Values(Screen{"720x1280", 720, 1280, 360, 60, 648, 60, 360, 758,
                                                  644, 894, 360, 64},
                                           Screen{"1280x720", 1280, 720, 640, 48, 1152, 48, 640,
                                                  478, 956, 582, 1017, 93}),
                         [](const auto& info) {
                             return std::string(info.param.width > info.param.height ? "Landscape"
                                                                                     : "Portrait");
                         });

}  // namespace
