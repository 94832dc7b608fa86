// The tutorial hints that wait for a completed round, in the real executable:
// a fresh data folder plays a whole game of several rounds through the
// table's input, and the hints the game saved as shown include some of those
// that the hint library holds back until the player has finished a round
// (they can only have shown from the second round on).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// The ids of the library's tutorial hints that need at least one completed round.
std::vector<std::string> HintsAfterTheFirstRound() {
    std::ifstream in(fs::path(RUMMY_SOURCE_DIR) / "assets" / "hints" / "hint_library.json");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const std::regex entry(R"re("id"\s*:\s*"([^"]+)"\s*,\s*"minRoundsRequired"\s*:\s*([0-9]+))re");
    std::vector<std::string> ids;
    for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it)
        if (std::stoi((*it)[2]) >= 1) ids.push_back((*it)[1]);
    return ids;
}

TEST(TutorialHintsLaterRounds, AHintWaitingForACompletedRoundShowsInALaterRound) {
    const std::vector<std::string> later = HintsAfterTheFirstRound();
    ASSERT_FALSE(later.empty()) << "the hint library holds no hint that waits for a round";

    ShotFolder run("rummy-later-hints-");
    const fs::path data = run.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";
    // A target score that takes several rounds; the driver plays to the end.
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--data-dir", data.string(), "--auto-person", "--seed",
         "5", "--players", "2", "--target-score", "100", "--bot-delay", "0"},
        (run.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(280));
    ASSERT_EQ(app.Wait(), 0);

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& saved = storage.GetAndReloadStorageReader(data.string());
    const std::string shown = saved.GetString("FTUEHintsShown", std::string()).value_or("");
    ASSERT_FALSE(shown.empty()) << "no tutorial hint was saved as shown at all";
    int laterShown = 0;
    for (const std::string& id : later) laterShown += shown.find(id) != std::string::npos ? 1 : 0;
    EXPECT_GE(laterShown, 1) << "shown: " << shown;
}

}  // namespace
