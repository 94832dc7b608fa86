// Titles in the real executable, headless at 1280x720, from a fresh data
// folder: a person who never picked a title plays a whole game through the
// table's input, levels up, and the XP bar and the profile then show the
// title the level-up announced ("Dealer"), which is also the one saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

TEST(TitlesInTheApp, AFreshProfileTakesEachNewTitleOnTheBarAndTheProfile) {
    ShotFolder shots("rummy-titles-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";
    PlayAppProcess app({"--headless",     "--size",
                        "1280x720",       "--data-dir",
                        data.string(),    "--auto-person",
                        "--seed",         "5",
                        "--players",      "2",
                        "--target-score", "10",
                        "--bot-delay",    "0",
                        "--frames",       "30000",
                        "--shot-at",      "level-up:" + (shots.path() / "level_up.png").string(),
                        "--shot-at",      "titles:" + (shots.path() / "titles.png").string()},
                       (shots.path() / "stderr.txt").string());
    std::string titlesLine;
    app.ReadUntil(
        [&](const std::string& l) {
            if (l.find("titles titles ") != std::string::npos) titlesLine = l;
            return false;
        },
        std::chrono::seconds(280));
    ASSERT_EQ(app.Wait(), 0);
    ASSERT_FALSE(titlesLine.empty()) << "the titles list never opened";
    EXPECT_NE(titlesLine.find("bar \"Dealer"), std::string::npos) << titlesLine;
    EXPECT_NE(titlesLine.find("profile \"Dealer"), std::string::npos) << titlesLine;

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& r = storage.GetAndReloadStorageReader(data.string());
    EXPECT_GE(r.GetUInt("Profile_Progression_Level", 0), 2u);
    EXPECT_EQ(r.GetInt("Profile_Progression_Title_ID", -1), 2) << "Dealer is saved";
}

}  // namespace
