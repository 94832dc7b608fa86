// The jigsaw event in the real executable: the app creates no jigsaw
// manager, so a won game (the streak's step is the proof that the win's
// steps ran) saves none of the kind's "PuzzleEvents" keys and logs nothing
// of the kind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

TEST(JigsawAbsent, AWonGameShowsNoJigsawStepAndSavesNoJigsawKeys) {
    ShotFolder shots("rummy-jigsaw-absent-");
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
    auto* saved = dynamic_cast<KVT::Common::KVTDictionaryStorage*>(
        &storage.GetAndReloadStorageReader(data.string()));
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->GetDictionary().Empty());
    for (const auto& entry : saved->GetDictionary())
        EXPECT_NE(entry.key.rfind("PuzzleEvents", 0), 0u) << entry.key;
    std::ifstream errors(shots.path() / "stderr.txt");
    const std::string log((std::istreambuf_iterator<char>(errors)), {});
    EXPECT_EQ(log.find("jigsaw_event"), std::string::npos);
    EXPECT_EQ(log.find("Jigsaw"), std::string::npos);
}
