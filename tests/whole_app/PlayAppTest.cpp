// The app process plays a whole two-seat game headless, the person's moves
// made by the driver's mouse input on the cards at their places, the bots with
// short delays, animations at their real timings; the result is reported and
// the statistics are in the saves, which read back with the configured key.
// The command line's errors exit with status 2; damaged saves are kept aside;
// a window plays on without its sound device.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "game/base/services/KVTStatisticsBase.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;

namespace {

struct ProcessRun {
    int status = -1;
    std::string out;  // stdout and stderr together
};

ProcessRun RunRummy(const std::string& arguments) {
    ProcessRun run;
    const std::string command = PlayAppTest::RummyCommand() + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

fs::path FreshFolder(const std::string& name) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-whole-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    return folder;
}

}  // namespace

TEST(PlayApp, ADrivenTwoSeatGameEndsWithItsResultAndStatisticsSaved) {
    const fs::path data = FreshFolder("game");
    const ProcessRun run = RunRummy("--headless --data-dir " + data.string() +
                                    " --auto-person --seed 11 --players 2 --target-score 40"
                                    " --bot-delay 0.05");
    ASSERT_EQ(run.status, 0) << run.out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        run.out, m,
        std::regex(
            R"(game over: winner seat (-?\d+), totals (-?\d+) (-?\d+) statistics started (\d+))")))
        << run.out;
    const int winner = std::stoi(m[1]);
    const int totals[2] = {std::stoi(m[2]), std::stoi(m[3])};
    ASSERT_GE(winner, 0) << run.out;
    EXPECT_GE(totals[winner], 40);
    EXPECT_GE(totals[winner], totals[1 - winner]);
    EXPECT_EQ(std::stoi(m[4]), 1);
    // A card winning animation played at the game's end, before its results.
    const auto animation = run.out.find("rummy: winning animation ");
    EXPECT_NE(animation, std::string::npos) << run.out;
    EXPECT_LT(animation, run.out.find("rummy: game over")) << run.out;
    // The person's moves went through the table's input, not around it.
    ASSERT_TRUE(
        std::regex_search(run.out, m, std::regex(R"(driver: (\d+) moves by mouse, (\d+) direct)")));
    EXPECT_GT(std::stoi(m[1]), 3 * std::stoi(m[2])) << run.out;

    // The saves decrypt with the configured key and hold the statistics.
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    ASSERT_TRUE(reader.HasKey("FreshInstallTime"));
    EXPECT_EQ(reader.GetInt(std::string(KVT::Common::KVTStatisticsBase::GAMES_STARTED_KEY), 0), 1);
    // The game counts once, won when the person's total is not behind.
    const int won = totals[0] >= totals[1] ? 1 : 0;
    EXPECT_EQ(reader.GetInt(std::string(KVT::Common::KVTStatisticsBase::GAMES_WON_KEY), 0), won);
    EXPECT_EQ(reader.GetInt(std::string(KVT::Common::KVTStatisticsBase::GAMES_LOST_KEY), 0),
              1 - won);
    if (!HasFailure()) fs::remove_all(data);
}

// This game does not turn the report card on: even with its highlights
// switched on remotely, a game the person wins shows no highlights and the
// saves hold none of the report card's records.
TEST(PlayApp, AWonGameShowsNoHighlightsAndSavesNoReportCardRecords) {
    const fs::path data = FreshFolder("highlights");
    fs::create_directories(data);
    // The profile's switches come from the remote values (the desktop's file).
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "RemoteConfigFile = remote-config.json\n";
    std::ofstream(data / "remote-config.json") << R"({"player_profile_screen_viewable": true,
                                                     "player_profile_highlights_viewable": true})";
    const ProcessRun run = RunRummy("--headless --data-dir " + data.string() +
                                    " --auto-person --seed 6 --players 2 --target-score 40"
                                    " --bot-delay 0.05 --frames 9000");
    ASSERT_EQ(run.status, 0) << run.out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.out, m,
                                  std::regex(R"(game over: winner seat (-?\d+), totals (\d+) )")))
        << run.out;
    ASSERT_EQ(std::stoi(m[1]), 0) << "this seed's game is the person's";

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    ASSERT_TRUE(reader.HasKey("FreshInstallTime"));
    EXPECT_FALSE(reader.HasKey("KVTStat.rcWinStreakBestEver"));
    EXPECT_FALSE(reader.HasKey("KVTStat.rcBestRoundScoreBestEver"));
    EXPECT_FALSE(reader.GetBool("HAS_SEEN_PLAYER_PROFILE_GAME_HIGHLIGHTS_KEY", false))
        << "no highlights were shown";
    if (!HasFailure()) fs::remove_all(data);
}

TEST(PlayApp, UnknownOptionsAndBadValuesPrintTheUsageAndExitWithTwo) {
    for (const char* args : {"--headless --no-such-option", "--headless --players 9",
                             "--headless --seed", "--headless --bot-delay soon"}) {
        const ProcessRun run = RunRummy(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.out.find("--auto-person"), std::string::npos) << args << run.out;
    }
}

TEST(PlayApp, HelpPrintsTheAppsOwnUsageAndExitsWithZero) {
    for (const char* args : {"--help", "-h", "--headless --help"}) {
        const ProcessRun run = RunRummy(args);
        EXPECT_EQ(run.status, 0) << args;
        EXPECT_EQ(run.out.rfind("usage: rummy", 0), 0u) << args << run.out;
        for (const char* option :
             {"--headless", "--frames", "--data-dir", "--auto-person", "--seed"})
            EXPECT_NE(run.out.find(option), std::string::npos) << option << run.out;
        // The scene is the app's own; the engine host's name and its
        // required option are not the app's.
        EXPECT_EQ(run.out.find("--scene"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("engine-host"), std::string::npos) << run.out;
    }
}

TEST(PlayApp, ATrailingOptionWithoutItsValueIsNamed) {
    for (const char* option : {"--data-dir", "--input-script", "--frames", "--size", "--dpi",
                               "--screenshot", "--window-drawing", "--shot-at", "--players"}) {
        const ProcessRun run = RunRummy(std::string("--headless ") + option);
        EXPECT_EQ(run.status, 2) << option;
        EXPECT_EQ(run.out.rfind(std::string("rummy: ") + option, 0), 0u) << option << run.out;
    }
}

TEST(PlayApp, RunsOfOneAndTwoFramesEndCleanlyWithTheirScreenshot) {
    for (const int frames : {1, 2}) {
        const fs::path data = FreshFolder("frames" + std::to_string(frames));
        const fs::path shot = data / "shot.png";
        const ProcessRun run = RunRummy(
            "--headless --size 320x180 --frames " + std::to_string(frames) + " --screenshot " +
            std::to_string(frames) + ":" + shot.string() + " --data-dir " + data.string());
        EXPECT_EQ(run.status, 0) << frames << run.out;
        EXPECT_TRUE(fs::exists(shot)) << frames;
        if (!HasFailure()) fs::remove_all(data);
    }
}

TEST(PlayApp, DamagedSavesAreKeptAsideAndAFreshGameStarts) {
    const fs::path data = FreshFolder("damaged");
    ASSERT_EQ(RunRummy("--headless --frames 30 --data-dir " + data.string()).status, 0);
    ASSERT_TRUE(fs::exists(data / "KVTPlayerPrefsA.txt"));
    for (const char* name : {"KVTPlayerPrefsA.txt", "KVTPlayerPrefsB.txt"}) {
        if (!fs::exists(data / name)) continue;
        std::ofstream(data / name, std::ios::binary | std::ios::trunc) << "not a save";
    }
    const ProcessRun run = RunRummy("--headless --frames 30 --data-dir " + data.string());
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("could not be read"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("new game"), std::string::npos) << run.out;
    std::ifstream kept(data / "KVTPlayerPrefsA.txt.damaged");
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "not a save");
    if (!HasFailure()) fs::remove_all(data);
}

TEST(PlayApp, ADataFolderThatCannotBeWrittenIsSaidAndTheGameStillRuns) {
    // A folder under a plain file cannot be made, whoever runs the test.
    const fs::path blocker = FreshFolder("blocked");
    std::ofstream(blocker) << "a file";
    const ProcessRun run =
        RunRummy("--headless --frames 30 --data-dir " + (blocker / "sub").string());
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("cannot be written"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("new game"), std::string::npos) << run.out;
    fs::remove(blocker);
}

// A window (on SDL's unseen video driver) shows its first frame and deals
// whether its sound device opens or not; one that cannot be opened is said
// and the game plays on silent.
TEST(PlayApp, AWindowDealsWithOrWithoutItsSoundDevice) {
    struct Case {
        const char* audioDriver;
        const char* told;
    };
    for (const Case c : {Case{"dummy", "start: sound device open"},
                         Case{"no-such-driver", "start: no sound device"}}) {
        SCOPED_TRACE(c.audioDriver);
        const fs::path data = FreshFolder(std::string("window-sound-") + c.audioDriver);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", c.audioDriver, 1);
        const ProcessRun run =
            RunRummy("--size 320x180 --report-start --frames 40 --data-dir " + data.string());
        ::unsetenv("SDL_VIDEODRIVER");
        ::unsetenv("SDL_AUDIODRIVER");
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find("start: first frame presented"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("new game"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.told), std::string::npos) << run.out;
        const bool silent = std::string(c.audioDriver) != "dummy";
        EXPECT_EQ(run.out.find("rummy: no sound: ") != std::string::npos, silent) << run.out;
        if (!HasFailure()) fs::remove_all(data);
    }
}

TEST(PlayApp, TheBackKeyAsksToLeaveAndLeavingSavesAndTheNextStartResumesTheGame) {
    const fs::path data = FreshFolder("back");
    fs::create_directories(data);
    // Past the deal and the loading screen, the back key opens the quit
    // prompt, and its Leave button (left, below the text) leaves; no frame limit.
    std::ofstream(data / "back.txt") << "4.0 back\n5.0 mouse down 118 60\n5.1 mouse up 118 60\n";
    const ProcessRun first =
        RunRummy("--headless --size 320x180 --seed 3 --data-dir " + data.string() +
                 " --input-script " + (data / "back.txt").string() + " --frames 100000");
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_NE(first.out.find("new game"), std::string::npos) << first.out;
    // The loading screen settles consent and draws its frames before the
    // game manager starts with the main scene.
    const ProcessRun second = RunRummy("--headless --frames 10 --data-dir " + data.string());
    EXPECT_EQ(second.status, 0) << second.out;
    EXPECT_NE(second.out.find("resumed r1 s"), std::string::npos) << second.out;
    if (!HasFailure()) fs::remove_all(data);
}

// A start whose stored background no longer exists announces that it was
// reset (the driver closes the notice) and the game plays on; an ordinary
// resumed start announces nothing.
TEST(PlayApp, AStoredBackgroundThatIsGoneIsAnnouncedOnceAndTheGamePlaysOn) {
    const fs::path data = FreshFolder("reset-look");
    const std::string game = " --auto-person --seed 5 --players 2 --target-score 40 --bot-delay 0";
    ASSERT_EQ(RunRummy("--headless --frames 60 --data-dir " + data.string() + game).status, 0);
    const std::regex closed(R"((\d+) message boxes closed)");
    std::smatch m;
    const ProcessRun plain = RunRummy("--headless --frames 600 --data-dir " + data.string() + game);
    ASSERT_EQ(plain.status, 0) << plain.out;
    ASSERT_TRUE(std::regex_search(plain.out, m, closed)) << plain.out;
    EXPECT_EQ(m[1], "0") << "a resumed start with its look found shows no notice";

    {
        ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
        KVT::Common::KVTStorageManager storage;
        storage.GetAndReloadStorageReader(data.string());
        storage.GetStorageWriter(data.string()).SetInt("KVTGameLogic.CurrentBackgroundID", 987654);
        ASSERT_TRUE(storage.WriteStorageValues(data.string()));
        KVT::Common::KVTSaveWriter::WaitForAll();
    }
    const ProcessRun gone = RunRummy("--headless --data-dir " + data.string() + game);
    ASSERT_EQ(gone.status, 0) << gone.out;
    EXPECT_NE(gone.out.find("game over"), std::string::npos) << gone.out;
    ASSERT_TRUE(std::regex_search(gone.out, m, closed)) << gone.out;
    EXPECT_EQ(m[1], "1") << gone.out;
    // Once announced, the missing choice is not stored again: the next start is quiet.
    const ProcessRun after = RunRummy("--headless --frames 600 --data-dir " + data.string() + game);
    ASSERT_EQ(after.status, 0) << after.out;
    ASSERT_TRUE(std::regex_search(after.out, m, closed)) << after.out;
    EXPECT_EQ(m[1], "0") << after.out;
    if (!HasFailure()) fs::remove_all(data);
}
