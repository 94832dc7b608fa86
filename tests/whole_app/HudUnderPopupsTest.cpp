// The seats' HUD under a popup that leaves the table in sight: the quit
// prompt that the back key opens stands over the middle of the table, and
// the seats in the band above it stay shown, dimmed with the table, as they
// were without the prompt.
#include <gtest/gtest.h>

#include "tests/whole_app/PlayAppProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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
