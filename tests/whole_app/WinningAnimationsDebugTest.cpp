// The winning animations debug screen is a debug tool: the app opens it over
// the table only when its flag is given. Played there, the bounce trails
// leave their images on the table.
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
    const std::string command = PlayAppTest::RummyCommand() + " " + arguments + " 2>&1";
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
        "--headless --size 1280x720 --seed 7 --app-time 2026-12-10T11:30 "
        "--winning-animations-debug --data-dir " +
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
    // (a sixth of it is card white without them).
    // The run is seeded and its clock fixed (the date changes which draws
    // the app makes from the shared generator before the play), so the cards
    // take the same paths each time (about 0.05 and 0.31 of the table card
    // white; other seeds and dates give 0.28 to 0.36, an unseeded run once
    // gave 0.23 at the later frame).
    EXPECT_LT(CardWhiteShare(*first), 0.1);
    EXPECT_GT(CardWhiteShare(*second), 0.25);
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
