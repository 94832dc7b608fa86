// A saved game whose stored rules or game state cannot stand (edited and
// re-signed as a tool that edits saves would): the start names the key and
// the value, keeps the saves aside before a new game writes over them, and
// plays a new game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/whole_app/ComposedDeals.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;
using PlayAppTest::ReadAll;

namespace {

bool AnySaveKeptAside(const fs::path& data) {
    return fs::exists(data / "KVTPlayerPrefsA.txt.damaged") ||
           fs::exists(data / "KVTPlayerPrefsB.txt.damaged");
}

}  // namespace

TEST(StoredGameRefused, AGameThatCannotStandNamesItsKeyAndKeepsItsSavesAside) {
    const fs::path base =
        fs::temp_directory_path() / ("rummy-refused-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path played = base / "played";
    fs::create_directories(played);
    std::ofstream(played / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";
    const std::string errors = (base / "stderr.txt").string();
    // A game in progress, saved.
    {
        PlayAppProcess first(
            {"--headless", "--size", "320x180", "--data-dir", played.string(), "--seed", "8",
             "--auto-person", "--bot-delay", "0", "--frames", "300"},
            errors);
        first.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(first.Wait(), 0);
    }
    struct Case {
        const char* key;
        std::int32_t value;
        const char* named;  // the key as the line names it
    };
    for (const Case& c : {Case{"GameScoreNumOfPlayers", 9, "NumOfPlayers"},
                          Case{"GameScoreNumOfDecks", 0, "NumOfDecks"},
                          Case{"GameScoreNumOfJokers", -4, "NumOfJokers"},
                          Case{"GameScoreNumOfStartingCards", 200, "NumOfStartingCards"},
                          Case{"SavedGameStateGameStateLayoutId", -5, "GameStateLayoutId"}}) {
        SCOPED_TRACE(c.key);
        const fs::path data = base / c.key;
        fs::remove_all(data);
        fs::copy(played, data, fs::copy_options::recursive);
        fs::remove(data / "rummy.lock");
        ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
        ASSERT_TRUE(PlayAppTest::ComposeIntoSave(
            data, [&](KVT::Common::KVTIStorageWriter& save) { save.SetInt(c.key, c.value); }));
        ASSERT_FALSE(AnySaveKeptAside(data));
        fs::remove(errors);
        PlayAppProcess next(
            {"--headless", "--size", "320x180", "--data-dir", data.string(), "--frames", "60"},
            errors);
        next.ReadUntil({}, std::chrono::seconds(60));
        EXPECT_EQ(next.Wait(), 0);
        const std::string said = ReadAll(errors);
        EXPECT_NE(said.find("Stored value \"" + std::string(c.named) + "\" of " +
                            std::to_string(c.value)),
                  std::string::npos)
            << said;
        EXPECT_TRUE(AnySaveKeptAside(data)) << said;
    }
    if (!HasFailure()) fs::remove_all(base);
}
