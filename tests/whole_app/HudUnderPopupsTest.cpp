// The seats' HUD under a popup that leaves the table in sight: the quit
// prompt that the back key opens stands over the middle of the table, and
// the seats in the band above it stay shown, dimmed with the table, as they
// were without the prompt. Under the play menu the sort button is dimmed as
// much as the felt around it, neither more nor less.
#include <gtest/gtest.h>

#include "tests/whole_app/PlayAppProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/Texture.h"

namespace fs = std::filesystem;

namespace {

int RunRummy(const std::string& arguments, std::string& out) {
    const std::string command = PlayAppTest::RummyCommand() + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int raw = ::pclose(pipe);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Pixels in the band between the header and the prompt (1280x720) that are not the green felt: the
// seats' avatars and whatever stands by them. The rails at both edges are left out.
int SeatPixelsAboveThePrompt(const Engine::Texture& picture) {
    int count = 0;
    for (int top = 75; top < 180; ++top)
        for (int x = 20; x < 1260; ++x) {
            const Engine::Color32 c = picture.GetPixel(x, top);
            if (c.r > c.g + 8 || c.b > c.g + 8) ++count;
        }
    return count;
}

}  // namespace

TEST(HudUnderPopups, TheSeatsStayShownUnderTheQuitPrompt) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-hud-popup-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "back.txt") << "4.0 back\n";
    // The same game twice, to the same frame: without the prompt, and with
    // the prompt opened a second before.
    for (const bool prompt : {false, true}) {
        const std::string name = prompt ? "prompt" : "plain";
        const std::string script =
            prompt ? " --input-script " + (folder / "back.txt").string() : std::string();
        std::string out;
        ASSERT_EQ(RunRummy("--headless --size 1280x720 --seed 3 --players 3 --data-dir " +
                               (folder / (name + "-data")).string() + script +
                               " --screenshot 300:" + (folder / (name + ".png")).string() +
                               " --frames 305",
                           out),
                  0)
            << out;
    }
    std::string error;
    const auto plain = Engine::Texture::LoadFile(folder / "plain.png", &error);
    ASSERT_TRUE(plain) << error;
    const auto prompt = Engine::Texture::LoadFile(folder / "prompt.png", &error);
    ASSERT_TRUE(prompt) << error;
    // The prompt is up: its white box stands in the middle.
    const Engine::Color32 middle = prompt->GetPixel(500, 410);
    ASSERT_TRUE(middle.r > 235 && middle.g > 235 && middle.b > 235) << "no prompt";
    const int shown = SeatPixelsAboveThePrompt(*plain);
    ASSERT_GT(shown, 2000) << "the seats were not in the band";
    EXPECT_GT(SeatPixelsAboveThePrompt(*prompt), shown / 2) << "the seats went under the prompt";
    if (!HasFailure()) fs::remove_all(folder);
}

namespace {

// The mean brightness (r + g + b) of a square of the picture around a point
// (from the top left).
double Brightness(const Engine::Texture& picture, int cx, int cy, int half) {
    double sum = 0;
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x) {
            const Engine::Color32 c = picture.GetPixel(x, y);
            sum += c.r + c.g + c.b;
            ++n;
        }
    return sum / n;
}

// The table's pictures "plain.png" and "menu.png" (the play menu up) in the
// folder: the square around the point (from the top left) is dimmed under
// the menu as much as the felt, neither more nor less.
void ExpectDimmedAsTheFelt(const fs::path& folder, int x, int y, int half, const char* what) {
    std::string error;
    const auto plain = Engine::Texture::LoadFile(folder / "plain.png", &error);
    ASSERT_TRUE(plain) << error;
    const auto menu = Engine::Texture::LoadFile(folder / "menu.png", &error);
    ASSERT_TRUE(menu) << error;
    // The menu is up: its light box stands in the middle (its margin beside
    // the rows; the box ends under its last row).
    const Engine::Color32 middle = menu->GetPixel(488, 250);
    ASSERT_TRUE(middle.r > 200 && middle.g > 200 && middle.b > 200) << "no play menu";
    const double dim = Brightness(*menu, x, y, half) / Brightness(*plain, x, y, half);
    const double feltDim = Brightness(*menu, 250, 300, 12) / Brightness(*plain, 250, 300, 12);
    ASSERT_LT(feltDim, 0.9) << "the table is not dimmed";
    EXPECT_NEAR(dim / feltDim, 1.0, 0.35)
        << what << " dimmed to " << dim << " of its light, the felt to " << feltDim;
}

}  // namespace

TEST(HudUnderPopups, ThePlayMenuDimsTheSortButtonAsMuchAsTheTable) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-hud-dim-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "play.txt") << PlayAppTest::ClickScript(6.0, 640, 40);
    // The dealt table as it is, and the same table with the play menu up
    // (the toolbar's Play pressed once the deal is over).
    std::string layout;
    for (const bool menu : {false, true}) {
        const std::string name = menu ? "menu" : "plain";
        const std::string picture = (folder / (name + ".png")).string();
        const std::string shot = menu ? " --input-script " + (folder / "play.txt").string() +
                                            " --screenshot 490:" + picture + " --frames 495"
                                      : " --shot-at dealt:" + picture + " --frames 400";
        std::string out;
        ASSERT_EQ(RunRummy("--headless --size 1280x720 --seed 5 --players 2 --app-time "
                           "2026-06-15T12:00 --data-dir " +
                               (folder / (name + "-data")).string() + shot,
                           out),
                  0)
            << out;
        std::istringstream lines(out);
        for (std::string l; std::getline(lines, l);)
            if (l.rfind("rummy: rects dealt ", 0) == 0) layout = l;
    }
    // The sort button's rectangle (from the bottom left) in the rects line.
    int x = -1, y = -1, w = 0, h = 0;
    const auto at = layout.find(" sort ");
    ASSERT_NE(at, std::string::npos) << layout;
    ASSERT_EQ(std::sscanf(layout.c_str() + at, " sort %d,%d,%d,%d", &x, &y, &w, &h), 4);
    // Rows from the top of the 720-pixel-high picture.
    const int top = 720 - 1 - (y + h / 2);
    ExpectDimmedAsTheFelt(folder, x + w / 2, top, 12, "the sort button");
    if (!HasFailure()) fs::remove_all(folder);
}

// The winning animations debug screen lies on the table under the screens
// that come over it: under the play menu its Exit button is dimmed as much
// as the felt.
TEST(HudUnderPopups, ThePlayMenuDimsTheWinningAnimationsDebugControlsAsMuchAsTheTable) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-debug-dim-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "play.txt") << PlayAppTest::ClickScript(6.0, 640, 40);
    // Before the deal reaches the debug screen's row, and with the play menu
    // up (the hand's cards stand right of the Exit button then).
    std::string out;
    ASSERT_EQ(RunRummy("--headless --size 1280x720 --seed 7 --winning-animations-debug "
                       "--data-dir " +
                           (folder / "data").string() + " --input-script " +
                           (folder / "play.txt").string() +
                           " --screenshot 300:" + (folder / "plain.png").string() +
                           " --screenshot 470:" + (folder / "menu.png").string() + " --frames 475",
                       out),
              0)
        << out;
    // The Exit button's blue, left of its label (from the top left).
    std::string error;
    const auto plain = Engine::Texture::LoadFile(folder / "plain.png", &error);
    ASSERT_TRUE(plain) << error;
    const Engine::Color32 exit = plain->GetPixel(350, 575);
    ASSERT_TRUE(exit.b > 150 && exit.r < 100) << "no debug screen";
    ExpectDimmedAsTheFelt(folder, 350, 575, 5, "the Exit button");
    if (!HasFailure()) fs::remove_all(folder);
}
