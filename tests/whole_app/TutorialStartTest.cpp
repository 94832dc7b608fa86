// The first start of the real executable deals the tutorial deal; a start
// whose command line chooses the game, and a later start, do not. With the
// leagues on, the first start opens the how-to-play pages first and deals
// the leagues' tutorial game once the person has paged through and closed
// them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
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

std::vector<std::string> RunApp(const fs::path& folder, std::vector<std::string> args) {
    args.insert(args.begin(),
                {"--headless", "--frames", "40", "--data-dir", (folder / "data").string()});
    PlayAppProcess app(args, (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(60));
    EXPECT_EQ(app.Wait(), 0);
    return app.lines();
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(TutorialStart, OnlyAFirstStartWithoutChosenGameDealsTheTutorial) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-tutorial-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    EXPECT_TRUE(Has(RunApp(folder, {}), "rummy: new game (tutorial)"));
    // The saved tutorial game resumes; it is not dealt again.
    const auto second = RunApp(folder, {});
    EXPECT_FALSE(Has(second, "rummy: new game (tutorial)"));
    EXPECT_TRUE(std::any_of(second.begin(), second.end(), [](const std::string& l) {
        return l.rfind("rummy: resumed", 0) == 0;
    }));
    fs::remove_all(folder);
    fs::create_directories(folder);
    EXPECT_TRUE(Has(RunApp(folder, {"--seed", "4"}), "rummy: new game"));
    if (!HasFailure()) fs::remove_all(folder);
}

// The how-to-play pages' Next and Close buttons at 1280x720 (window pixels,
// origin at the bottom left).
constexpr int kNextX = 935, kNextY = 360, kCloseX = 956, kCloseY = 501;

std::string Analytics(const fs::path& data) {
    std::ifstream in(data / "analytics.log");
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(TutorialStart, TheFirstLeaguesStartShowsTheHowToPlayPagesBeforeTheTutorialDeal) {
    const ShotFolder run("rummy-how-to-play-");
    const auto start = [&run](const char* name, const std::string& input, int frames) {
        const fs::path data = run.path() / name;
        std::vector<std::string> args{"--headless",  "--size",   "1280x720",
                                      "--seed",      "3",        "--data-dir",
                                      data.string(), "--frames", std::to_string(frames)};
        if (!input.empty()) {
            std::ofstream(run.path() / (std::string(name) + ".txt")) << input;
            args.insert(args.end(),
                        {"--input-script", (run.path() / (std::string(name) + ".txt")).string()});
        }
        PlayAppProcess app(args, (run.path() / "stderr.txt").string(), false, true, true);
        app.ReadUntil({}, std::chrono::seconds(120));
        EXPECT_EQ(app.Wait(), 0);
        return std::make_pair(app.lines(), Analytics(data));
    };
    // Left alone, the pages stay up and no game is dealt under them.
    const auto [waiting, waitingEvents] = start("waiting", "", 600);
    EXPECT_NE(waitingEvents.find("\"FTUE_Tutorial\""), std::string::npos) << "no pages shown";
    EXPECT_EQ(waitingEvents.find("\"HowToPlayFirstRunHid\""), std::string::npos);
    EXPECT_TRUE(Has(waiting, "rummy: new game (leagues tutorial)"));
    EXPECT_EQ(waitingEvents.find("\"name\":\"Game dealt\""), std::string::npos)
        << "dealt under the pages";

    // Paged to the end and closed: the tutorial game follows.
    std::string input;
    for (double at : {7.0, 7.6}) input += PlayAppTest::ClickScript(at, kNextX, kNextY);
    input += PlayAppTest::ClickScript(8.4, kCloseX, kCloseY);
    const auto [closed, closedEvents] = start("closed", input, 700);
    EXPECT_NE(closedEvents.find("\"HowToPlayFirstRunHid\""), std::string::npos);
    // The pages seen, reported by the game's analytics manager as the
    // first-run panel's.
    bool reported = false;
    std::istringstream lines(closedEvents);
    for (std::string line; std::getline(lines, line);)
        reported = reported || (line.find(R"("name":"HowToPlayShownFromFTUE")") != line.npos &&
                                line.find(R"("parameter_info_pages_view":"3")") != line.npos);
    EXPECT_TRUE(reported) << closedEvents;
    EXPECT_NE(closedEvents.find("\"name\":\"Game dealt\""), std::string::npos);
    EXPECT_NE(closedEvents.find("\"parameter_deal_type\":\"Tutorial\""), std::string::npos);
}

}  // namespace
