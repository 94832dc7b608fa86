// The round results of the real executable, headless at 1280x720: a driven
// round is played to its results and the app is stopped there; started
// again it shows the same results, where the back key (Escape) changes
// nothing and the Menu button opens the play menu over them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// Screen pixels, origin at the bottom left.
constexpr int kHeight = 720;
constexpr int kMenuX = 481, kMenuY = 90;         // the results' Menu button
constexpr int kPanelX = 250, kPanelY = 360;      // the results' panel, left of the boxes
constexpr int kNewGameX = 540, kNewGameY = 478;  // the play menu's new game

bool ResultsPanel(Engine::Color32 c) {
    return c.b > 50 && c.b < 110 && c.r < 40 && c.g < 50;
}
bool Green(Engine::Color32 c) {
    return c.g > c.r + 50 && c.g > c.b + 50;
}

class RoundResultsByMouse : public ::testing::Test {
protected:
    Engine::Color32 At(const std::string& name, int x, int y) {
        std::string error;
        auto shot = Engine::Texture::LoadFile(folder / (name + ".png"), &error);
        EXPECT_TRUE(shot) << name << ": " << error;
        return shot ? shot->GetPixel(x, kHeight - 1 - y) : Engine::Color32{};
    }
    ShotFolder shots{"rummy-round-results-"};
    const fs::path& folder = shots.path();
};

TEST_F(RoundResultsByMouse, EscapeChangesNothingAndMenuOpensThePlayMenu) {
    const std::string data = (folder / "data").string();
    {
        // A driven round up to its results, stopped once they are saved.
        PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--data-dir", data, "--auto-person", "--seed", "5",
             "--players", "2", "--bot-delay", "0", "--report-saves", "--frames", "20000",
             "--shot-at", "round-results:" + (folder / "first.png").string()},
            (folder / "stderr1.txt").string());
        ASSERT_TRUE(app.ReadUntil(
            [](const std::string& l) {
                return l.find("layout round-results") != std::string::npos;
            },
            std::chrono::seconds(240)));
        app.ReadUntil([](const std::string& l) { return l.rfind("rummy: durable", 0) == 0; },
                      std::chrono::seconds(5));
        app.Kill();
    }
    const fs::path script = folder / "input.txt";
    std::ofstream(script) << "8.0 back\n" << PlayAppTest::ClickScript(10.0, kMenuX, kMenuY);
    auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (folder / (std::string(name) + ".png")).string();
    };
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--data-dir", data, "--input-script", script.string(),
         "--app-time", "2026-06-10T10:00", "--frames", "700", "--screenshot", shot(470, "results"),
         "--screenshot", shot(560, "after_back"), "--screenshot", shot(690, "after_menu")},
        (folder / "stderr2.txt").string());
    bool between = false;
    app.ReadUntil(
        [&](const std::string& l) {
            between = between || (l.find("resumed") != std::string::npos &&
                                  l.find(" between ") != std::string::npos);
            return false;
        },
        std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    ASSERT_TRUE(between) << "the second start did not resume between two rounds";

    EXPECT_TRUE(ResultsPanel(At("results", kPanelX, kPanelY)));
    // Escape: the results stay, with no quit box or other screen over them.
    EXPECT_TRUE(ResultsPanel(At("after_back", kPanelX, kPanelY)));
    EXPECT_FALSE(Green(At("after_back", kNewGameX, kNewGameY)));
    // Menu: the play menu with its new game over the results.
    EXPECT_TRUE(Green(At("after_menu", kNewGameX, kNewGameY)));
}

}  // namespace
