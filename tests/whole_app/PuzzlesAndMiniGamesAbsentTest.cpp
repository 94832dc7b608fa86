// The puzzles, mini games and winning deals in the real executable: the app
// creates none of their managers, so a won game saves none of their keys and
// its end-of-game steps hold no puzzle piece (the streak's step is the proof
// that the win's steps ran).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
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

TEST(PuzzlesAndMiniGamesAbsent, AWonGameSavesNoPuzzleOrMiniGameKeys) {
    ShotFolder shots("rummy-puzzles-absent-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\nPuzzleRestoreMD5Salt = salt1234567890\n";
    const fs::path shot = shots.path() / "step.png";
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
                        "streak-step:" + shot.string()},
                       (shots.path() / "stderr.txt").string());
    bool won = false;
    app.ReadUntil(
        [&](const std::string& l) {
            won = won || l.find("layout streak-step") != std::string::npos;
            return false;
        },
        std::chrono::seconds(200));
    ASSERT_EQ(app.Wait(), 0);
    ASSERT_TRUE(won) << "the game was not won";

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& r = storage.GetAndReloadStorageReader(data.string());
    for (const char* key :
         {"numPiecesEarned", "numPuzzlesCompleted", "puzzlePieceNotificationsEnabled",
          "puzzlePieceVisualsEnabled", "hasPuzzleInProgress", "lastPieceAwardedDateTime",
          "MiniGameFirstMove", "MiniGameplayTimer", "CardListDataStringKey"})
        EXPECT_FALSE(r.HasKey(key)) << key;
    std::ifstream errors(shots.path() / "stderr.txt");
    const std::string log((std::istreambuf_iterator<char>(errors)), {});
    EXPECT_EQ(log.find("puzzleDescriptors"), std::string::npos);
}
