// Progression in the real executable, headless at 1280x720: a game played to
// its end through the table's input from a save just short of a level fills
// the XP bar, crosses the level with the level-up view, opens the titles list
// from the bar's title while the view shows, and saves the new level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// The store of the run's folder, read with its configuration.
struct RunStore {
    explicit RunStore(const fs::path& data) : data(data.string()) {
        ok = PlayAppTest::InstallRunConfiguration(data);
    }
    KVT::Common::KVTIStorageReader& Read() { return storage.GetAndReloadStorageReader(data); }
    std::string data;
    bool ok = false;
    KVT::Common::KVTStorageManager storage;
};

TEST(ProgressionInTheApp, AGameFromJustShortOfALevelFillsTheBarAndCrossesIt) {
    ShotFolder shots("rummy-progression-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";
    {
        // A first start makes the save the test then changes.
        PlayAppProcess first({"--headless", "--size", "1280x720", "--data-dir", data.string(),
                              "--seed", "5", "--players", "2", "--frames", "40"},
                             (shots.path() / "stderr0.txt").string());
        first.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(first.Wait(), 0);
    }
    {
        // Level 3 with 130 of the 160 XP that level 4 needs (the level table
        // of assets/progression), and no seasonal notice in the way.
        RunStore store(data);
        ASSERT_TRUE(store.ok);
        store.Read();
        auto& w = store.storage.GetStorageWriter(store.data);
        w.SetUInt("Profile_Progression_Level", 3);
        w.SetUInt("Profile_Progression_Exp", 130);
        w.SetInt("Profile_Progression_Title_ID", 2);
        w.SetBool("KVTThemeEvents_EnableInGameNotificationKey", false);
        ASSERT_TRUE(store.storage.WriteStorageValues(store.data));
        KVT::Common::KVTSaveWriter::WaitForAll();
    }
    PlayAppProcess app({"--headless",     "--size",
                        "1280x720",       "--data-dir",
                        data.string(),    "--auto-person",
                        "--seed",         "5",
                        "--players",      "2",
                        "--target-score", "10",
                        "--bot-delay",    "0",
                        "--frames",       "30000",
                        "--shot-at",      "xp-bar:" + (shots.path() / "xp_bar.png").string(),
                        "--shot-at",      "level-up:" + (shots.path() / "level_up.png").string(),
                        "--shot-at",      "titles:" + (shots.path() / "titles.png").string()},
                       (shots.path() / "stderr.txt").string());
    bool sawBar = false, sawLevelUp = false, sawTitles = false;
    app.ReadUntil(
        [&](const std::string& l) {
            sawBar = sawBar || l.find("layout xp-bar") != std::string::npos;
            sawLevelUp = sawLevelUp || l.find("layout level-up") != std::string::npos;
            sawTitles = sawTitles || l.find("layout titles") != std::string::npos;
            return false;
        },
        std::chrono::seconds(280));
    ASSERT_EQ(app.Wait(), 0);
    EXPECT_TRUE(sawBar) << "the XP bar never showed the award";
    EXPECT_TRUE(sawLevelUp) << "the level-up view never showed";
    EXPECT_TRUE(sawTitles) << "the bar's title never opened the titles list";

    RunStore store(data);
    ASSERT_TRUE(store.ok);
    auto& r = store.Read();
    EXPECT_GE(r.GetUInt("Profile_Progression_Level", 0), 4u);
    std::string error;
    EXPECT_TRUE(Engine::Texture::LoadFile(shots.path() / "xp_bar.png", &error)) << error;
    EXPECT_TRUE(Engine::Texture::LoadFile(shots.path() / "level_up.png", &error)) << error;
    EXPECT_TRUE(Engine::Texture::LoadFile(shots.path() / "titles.png", &error)) << error;
}

}  // namespace
