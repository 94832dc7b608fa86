// The jigsaw event in the real executable: the app creates no jigsaw
// manager, so a won game (the streak's step is the proof that the win's
// steps ran) saves none of the kind's "PuzzleEvents" keys and logs nothing
// of the kind.
#include <gtest/gtest.h>

#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "tests/whole_app/ShotFolder.h"
#include "tests/whole_app/WonGameRun.h"

TEST(JigsawAbsent, AWonGameShowsNoJigsawStepAndSavesNoJigsawKeys) {
    ShotFolder shots("rummy-jigsaw-absent-");
    PlayAppTest::WonGameRun run(
        shots.path(),
        "SaveStoreCipherKey = 0123456789abcdef\nPuzzleRestoreMD5Salt = salt1234567890\n");
    ASSERT_EQ(run.exitStatus(), 0);
    ASSERT_TRUE(run.won()) << "the game was not won";

    auto* saved = dynamic_cast<KVT::Common::KVTDictionaryStorage*>(run.Saved());
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->GetDictionary().Empty());
    for (const auto& entry : saved->GetDictionary())
        EXPECT_NE(entry.key.rfind("PuzzleEvents", 0), 0u) << entry.key;
    EXPECT_EQ(run.log().find("jigsaw_event"), std::string::npos);
    EXPECT_EQ(run.log().find("Jigsaw"), std::string::npos);
}
