// The weekly objective events in the real executable: the app creates no
// weekly events manager, so a played and won game saves none of its keys,
// no deal carries an objective (no intro or completion of the header's
// objective plays) and no weekly events button is made.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

TEST(WeeklyEventsAbsent, AWonGameSavesNoWeeklyKeysAndShowsNoObjective) {
    ShotFolder shots("rummy-weekly-absent-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\nWeeklyEventsRestoreMD5Salt = salt1234567890\n";
    PlayAppProcess app({"--headless",
                        "--size",
                        "1280x720",
                        "--data-dir",
                        data.string(),
                        "--app-time",
                        "2026-06-01T10:00",
                        "--seed",
                        "5",
                        "--players",
                        "2",
                        "--target-score",
                        "10",
                        "--bot-delay",
                        "0",
                        "--frames",
                        "9000",
                        "--auto-person",
                        "--shot-at",
                        "streak-step:" + (shots.path() / "step.png").string()},
                       (shots.path() / "stderr.txt").string());
    bool won = false;
    std::string layouts;
    app.ReadUntil(
        [&](const std::string& l) {
            won = won || l.find("layout streak-step") != std::string::npos;
            if (l.find("layout ") != std::string::npos) layouts += l + "\n";
            return false;
        },
        std::chrono::seconds(200));
    ASSERT_EQ(app.Wait(), 0);
    ASSERT_TRUE(won) << "the game was not won";
    EXPECT_EQ(layouts.find("Weekly"), std::string::npos) << layouts;

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& r = storage.GetAndReloadStorageReader(data.string());
    for (const char* key :
         {"WeeklyEventDealsCompleted", "WeeklyEventStarted", "WeeklyEventRefresh",
          "KVTWeeklyEventsArchiveNumWeekArchives", "WeeklyEventsLatestDateTimeEver",
          "EventBadgeLevels", "DelayStartDateForNewUsers", "saga_map_blocker_level_distance"})
        EXPECT_FALSE(r.HasKey(key)) << key;
    std::ifstream errors(shots.path() / "stderr.txt");
    const std::string log((std::istreambuf_iterator<char>(errors)), {});
    EXPECT_EQ(log.find("Objective goal:"), std::string::npos);
    EXPECT_EQ(log.find("Objective header:"), std::string::npos);
}
