// The first start of the real executable deals the tutorial deal; a start
// whose command line chooses the game, and a later start, do not.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/whole_app/PlayAppProcess.h"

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

}  // namespace
