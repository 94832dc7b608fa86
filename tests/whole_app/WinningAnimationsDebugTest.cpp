// The winning animations debug screen is a debug tool: the app opens it over
// the table only when its flag is given. Played there, the bounce trails
// leave their images on the table.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kOpened = "The winning animations debug screen is open";

std::string RunRummy(const std::string& arguments, int& status) {
    std::string out;
    const std::string command = std::string(RUMMY_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int raw = ::pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

TEST(WinningAnimationsDebug, TheFlagOpensTheScreenAndItIsOffWithoutIt) {
    const fs::path data =
        fs::temp_directory_path() / ("rummy-whole-windebug-" + std::to_string(::getpid()));
    for (bool flag : {false, true}) {
        fs::remove_all(data);
        int status = -1;
        const std::string out =
            RunRummy(std::string("--headless --frames 20 --data-dir ") + data.string() +
                         (flag ? " --winning-animations-debug" : ""),
                     status);
        EXPECT_EQ(status, 0) << out;
        EXPECT_EQ(out.find(kOpened) != std::string::npos, flag) << out;
        EXPECT_EQ(out.find("winninganimationsdebug"), std::string::npos)
            << out;  // no template error
    }
    fs::remove_all(data);
}

// The share of the table's pixels that are the white of card faces.
double CardWhiteShare(const Engine::Texture& shot) {
    long white = 0, all = 0;
    // The table between the header and the toolbar, y from the top.
    for (int y = 80; y < 620; ++y)
        for (int x = 20; x < shot.Width() - 20; ++x, ++all) {
            const Engine::Color32 c = shot.GetPixel(x, y);
            white += c.r > 235 && c.g > 235 && c.b > 235;
        }
    return static_cast<double>(white) / static_cast<double>(all);
}

TEST(WinningAnimationsDebug, TheBounceTrailsLeaveTheirImagesOnTheTable) {
    ShotFolder run("rummy-whole-trails-");
    // The screen's buttons at 1280 x 720: Next (>) and Play, from the bottom left.
    std::string script;
    double at = 7.0;
    for (int i = 0; i < 18; ++i, at += 0.2) script += PlayAppTest::ClickScript(at, 693, 146);
    script += PlayAppTest::ClickScript(at, 587, 146);  // BounceTrails, the 19th
    std::ofstream(run.path() / "input.txt") << script;
    // At 60 frames a second: just after the play starts, then 1.3 s on.
    const int start = static_cast<int>((at + 0.15) * 60), later = start + 78;
    int status = -1;
    const std::string out = RunRummy(
        "--headless --size 1280x720 --winning-animations-debug --data-dir " +
            (run.path() / "data").string() + " --input-script " +
            (run.path() / "input.txt").string() + " --screenshot " + std::to_string(start) + ":" +
            (run.path() / "start.png").string() + " --screenshot " + std::to_string(later) + ":" +
            (run.path() / "later.png").string(),
        status);
    ASSERT_EQ(status, 0) << out;
    auto first = run.Shot("start"), second = run.Shot("later");
    ASSERT_TRUE(first && second);
    // A few cards in the piles at first; then, besides the twenty-odd cards
    // in flight, the trails of their earlier images cover much of the table
    // (a sixth of it is card white without them, over a third with them).
    EXPECT_LT(CardWhiteShare(*first), 0.1);
    EXPECT_GT(CardWhiteShare(*second), 0.25);
}

}  // namespace
