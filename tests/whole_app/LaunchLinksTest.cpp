// A link the app is opened with reaches the feature registered for it: the
// welcome-back link opens the welcome-back box over the table.
#include <gtest/gtest.h>

#include "tests/whole_app/PlayAppProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

namespace fs = std::filesystem;

TEST(LaunchLinks, TheWelcomeBackLinkOpensTheWelcomeBackBoxOverTheTable) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-links-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path shot = folder / "welcome.png";
    const std::string command = PlayAppTest::RummyCommand() + " --headless --data-dir " +
                                (folder / "data").string() +
                                " --launch-url 'rummy://open?welcomeback' --size 1280x720"
                                " --screenshot 300:" +
                                shot.string() + " --frames 310 2>&1";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int raw = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << out;

    std::string error;
    const auto picture = Engine::Texture::LoadFile(shot, &error);
    ASSERT_TRUE(picture) << error;
    auto white = [&](int x, int y) {
        const Engine::Color32 c = picture->GetPixel(x, y);
        return c.r > 235 && c.g > 235 && c.b > 235;
    };
    // The box's empty middle is white; the table around it is dimmed.
    EXPECT_TRUE(white(450, 400) && white(640, 420) && white(850, 380)) << "no box at the centre";
    EXPECT_FALSE(white(200, 360) || white(1000, 200)) << "the table was not covered";
    if (!HasFailure()) fs::remove_all(folder);
}
