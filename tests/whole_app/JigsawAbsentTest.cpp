// The jigsaw event in the real executable: the app creates no jigsaw
// manager, so a won game (the streak's step is the proof that the win's
// steps ran) saves none of the kind's "PuzzleEvents" keys, logs nothing of
// the kind and reads none of its remote keys. Each jigsaw key is given a
// value its typed read refuses, which the remote configuration logs with
// the key; a key the app does read, given such a value, shows the log works.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "tests/whole_app/ShotFolder.h"
#include "tests/whole_app/WonGameRun.h"

TEST(JigsawAbsent, AWonGameShowsNoJigsawStepAndSavesNoJigsawKeys) {
    ShotFolder shots("rummy-jigsaw-absent-");
    std::filesystem::create_directories(shots.path() / "data");
    std::ofstream(shots.path() / "data" / "remote-config.json") << R"({
        "player_profile_screen_viewable": "maybe",
        "jigsaw_event_start_day": "someday",
        "duration_of_jigsaw_event": "long",
        "jigsaw_event_num_puzzles": "many",
        "jigsaw_event_puzzle_0_size": "big",
        "jigsaw_event_puzzle_1_size": "big",
        "jigsaw_event_puzzle_2_size": "big",
        "jigsaw_auto_placement_setting_enabled": "maybe",
        "amount_of_jigsaw_pieces_awarded_per_game": "lots"})";
    PlayAppTest::WonGameRun run(shots.path(),
                                "SaveStoreCipherKey = 0123456789abcdef\n"
                                "PuzzleRestoreMD5Salt = salt1234567890\n"
                                "RemoteConfigFile = remote-config.json\n");
    ASSERT_EQ(run.exitStatus(), 0);
    ASSERT_TRUE(run.won()) << "the game was not won";

    auto* saved = dynamic_cast<KVT::Common::KVTDictionaryStorage*>(run.Saved());
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->GetDictionary().Empty());
    for (const auto& entry : saved->GetDictionary())
        EXPECT_NE(entry.key.rfind("PuzzleEvents", 0), 0u) << entry.key;
    EXPECT_EQ(run.log().find("jigsaw_event"), std::string::npos);
    EXPECT_EQ(run.log().find("Jigsaw"), std::string::npos);
    // The remote values were in force: a refused read is logged with its key.
    EXPECT_NE(run.log().find("player_profile_screen_viewable"), std::string::npos) << run.log();
    EXPECT_EQ(run.log().find("jigsaw"), std::string::npos) << run.log();
}
