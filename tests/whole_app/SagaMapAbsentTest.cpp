// The weekly events' saga map in the real executable: the app builds no
// weekly events manager, so the UI manager's map entry finds no manager and
// nothing of the map is made: a run that deals and plays saves none of the
// map's blocker keys.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

TEST(SagaMapAbsent, APlayedRunSavesNoBlockerKeys) {
    ShotFolder shots("rummy-sagamap-absent-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--data-dir", data.string(), "--seed", "4",
         "--players", "2", "--bot-delay", "0", "--auto-person", "--frames", "1800"},
        (shots.path() / "stderr.txt").string());
    bool played = false;
    app.ReadUntil(
        [&](const std::string& l) {
            played = played || l.find("driver:") != std::string::npos;
            return false;
        },
        std::chrono::seconds(200));
    ASSERT_EQ(app.Wait(), 0);
    EXPECT_TRUE(played) << "the run played through the table";

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& r = storage.GetAndReloadStorageReader(data.string());
    for (const char* key : {"BlockerTimerState", "BlockerUnblockTime"})
        EXPECT_FALSE(r.HasKey(key)) << key;
}
