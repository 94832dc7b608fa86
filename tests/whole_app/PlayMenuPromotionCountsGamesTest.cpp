// The play menu's promotion counts games, not rounds: one game of several
// rounds played headless through the table's input leaves the saved count of
// games since the promotion was last seen at one.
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

int CountLines(const fs::path& file, const std::string& text) {
    std::ifstream in(file);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

TEST(PlayMenuPromotionCountsGames, AGameOfSeveralRoundsCountsOnce) {
    ShotFolder folder("rummy-promotion-games-");
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";
    PlayAppProcess app({"--headless", "--data-dir", data.string(), "--auto-person", "--seed", "11",
                        "--players", "2", "--target-score", "40", "--bot-delay", "0"},
                       (folder.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    // The game was dealt more than once (each round is a deal).
    const int deals =
        CountLines(data / "analytics.log", R"("sink":"app_analytics","name":"RoundDealt")");
    ASSERT_GE(deals, 2) << "the game ended in one round: the fixture shows nothing";

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& saved = storage.GetAndReloadStorageReader(data.string());
    EXPECT_EQ(saved.GetInt("GamesSinceLastVisibleCrossPromo", -1), 1) << deals << " deals";
}

}  // namespace
