// The winning animations debug screen is a debug tool: the app opens it over
// the table only when its flag is given.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

// The rigged dancer played from the debug screen keeps to the table: the
// header's and the toolbar's bands look as they did before it began, in
// both orientations. (The screen's Previous button twice reaches the dancer
// from the first animation of the list.)
TEST(WinningAnimationsDebug, TheRiggedDancerKeepsClearOfTheHeaderAndTheToolbar) {
    struct Case {
        int width, height, previousX, playX, buttonsY, header, toolbar;
    };
    for (const Case c :
         {Case{1280, 720, 482, 587, 145, 67, 90}, Case{720, 1280, 202, 307, 146, 81, 116}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ShotFolder shots("rummy-dancer-" + std::to_string(c.width) + "-");
        const auto& folder = shots.path();
        std::ofstream(folder / "input.txt")
            << PlayAppTest::ClickScript(5.0, c.previousX, c.buttonsY)
            << PlayAppTest::ClickScript(5.3, c.previousX, c.buttonsY)
            << PlayAppTest::ClickScript(5.6, c.playX, c.buttonsY);
        int status = -1;
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        const std::string out = RunRummy(
            "--headless --size " + size + " --frames 500 --winning-animations-debug --data-dir " +
                (folder / "data").string() + " --input-script " + (folder / "input.txt").string() +
                " --screenshot 330:" + (folder / "before.png").string() +
                " --screenshot 420:" + (folder / "dancing1.png").string() +
                " --screenshot 480:" + (folder / "dancing2.png").string(),
            status);
        ASSERT_EQ(status, 0) << out;
        const auto before = shots.Shot("before");
        ASSERT_TRUE(before);
        for (const char* name : {"dancing1", "dancing2"}) {
            const auto shot = shots.Shot(name);
            ASSERT_TRUE(shot);
            // Rows from the top edge: the header's band, then the toolbar's.
            int changed = 0;
            for (int y = 0; y < c.height; ++y) {
                if (y >= c.header && y < c.height - c.toolbar) continue;
                for (int x = 0; x < c.width; ++x) {
                    const auto a = before->GetPixel(x, y), b = shot->GetPixel(x, y);
                    // A card face of the dancer's where the bar was (a table card
                    // hidden under the bar's edge changes a pixel too).
                    changed +=
                        std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24 &&
                        b.r > 200 && b.g > 200 && b.b > 190;
                }
            }
            EXPECT_EQ(changed, 0) << name;
        }
        // The dancer did dance: the table under it changed.
        const auto shot = shots.Shot("dancing1");
        int table = 0;
        for (int y = c.header; y < c.height - c.toolbar; y += 4)
            for (int x = 0; x < c.width; x += 4) {
                const auto a = before->GetPixel(x, y), b = shot->GetPixel(x, y);
                table += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
            }
        EXPECT_GT(table, 1000);
    }
}

}  // namespace
