// An XP boost in the real executable, headless at 1280x720, from a save that
// holds a running boost and a clock set inside its time: the table and the
// play menu show the boost's time left (its purple widget), and a game's XP
// awards come doubled in their base part.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/time/DateTime.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using KVT::System::DateTime;
using PlayAppTest::PlayAppProcess;

namespace {

constexpr const char* kAppTime = "2026-06-01T12:00";

// The widgets' purple (0.45, 0.2, 0.75).
bool Purple(Engine::Color32 c) {
    return c.r > 90 && c.r < 140 && c.g > 30 && c.g < 75 && c.b > 160 && c.b < 215;
}
int PurpleIn(const Engine::Texture& t, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) n += Purple(t.GetPixel(x, y));
    return n;
}

// A first start's save, then a running XP boost until 13:30 of the app's day,
// the device last seen before the app's clock (no rewind to correct).
void MakeBoostedSave(const fs::path& folder, const fs::path& data) {
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";
    {
        PlayAppProcess first({"--headless", "--size", "1280x720", "--data-dir", data.string(),
                              "--seed", "5", "--players", "2", "--frames", "40"},
                             (folder / "stderr0.txt").string());
        first.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(first.Wait(), 0);
    }
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    storage.GetAndReloadStorageReader(data.string());
    auto& w = storage.GetStorageWriter(data.string());
    w.SetDateTime("ACTIVE_BOOST_XP_BOOST", DateTime(2026, 6, 1, 13, 30, 0));
    w.SetDateTime("LAST_DEVICE_TIME", DateTime(2026, 6, 1, 11, 0, 0));
    w.SetBool("KVTThemeEvents_EnableInGameNotificationKey", false);
    ASSERT_TRUE(storage.WriteStorageValues(data.string()));
    KVT::Common::KVTSaveWriter::WaitForAll();
}

TEST(BoostInTheApp, TheTableAndThePlayMenuShowTheBoostsTimeLeft) {
    ShotFolder shots("rummy-boost-menu-");
    const fs::path data = shots.path() / "data";
    MakeBoostedSave(shots.path(), data);
    if (HasFatalFailure()) return;
    const fs::path script = shots.path() / "clicks.txt";
    // Past the deal and the loading screen: the toolbar's Play.
    std::ofstream(script) << PlayAppTest::ClickScript(7.0, 640, 48);
    auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (shots.path() / name).string();
    };
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        data.string(), "--app-time", kAppTime, "--input-script", script.string(),
                        "--frames", "520", "--screenshot", shot(380, "boost_table.png"),
                        "--screenshot", shot(500, "boost_play_menu.png")},
                       (shots.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);
    // The table's widget over the table's left part, the play menu's on top
    // of its buttons in the middle.
    if (auto t = shots.Shot("boost_table")) {
        EXPECT_GT(PurpleIn(*t, 0, 0, 640, 720), 200) << "no boost widget on the table";
    }
    if (auto t = shots.Shot("boost_play_menu")) {
        EXPECT_GT(PurpleIn(*t, 340, 0, 940, 720), 200) << "no boost widget on the play menu";
    }
}

TEST(BoostInTheApp, AGamesAwardsComeWithTheirBaseXPDoubled) {
    ShotFolder shots("rummy-boost-game-");
    const fs::path data = shots.path() / "data";
    MakeBoostedSave(shots.path(), data);
    if (HasFatalFailure()) return;
    PlayAppProcess app({"--headless",     "--size",
                        "1280x720",       "--data-dir",
                        data.string(),    "--app-time",
                        kAppTime,         "--auto-person",
                        "--seed",         "5",
                        "--players",      "2",
                        "--target-score", "10",
                        "--bot-delay",    "0",
                        "--frames",       "30000",
                        "--shot-at",      "xp-bar:" + (shots.path() / "boost_xp_bar.png").string()},
                       (shots.path() / "stderr.txt").string());
    std::set<int> awards;
    app.ReadUntil(
        [&](const std::string& l) {
            if (const auto at = l.find("xp-award "); at != std::string::npos)
                awards.insert(std::stoi(l.substr(at + 9)));
            return false;
        },
        std::chrono::seconds(280));
    ASSERT_EQ(app.Wait(), 0);
    // A round 2 x 20; the game's last round 2 x 150 + 50, and 100 more as the
    // first win of the day.
    ASSERT_FALSE(awards.empty()) << "the XP bar never showed an award";
    for (int xp : awards) EXPECT_TRUE(xp == 40 || xp == 350 || xp == 450) << xp;
    std::string error;
    EXPECT_TRUE(Engine::Texture::LoadFile(shots.path() / "boost_xp_bar.png", &error)) << error;
}

}  // namespace
