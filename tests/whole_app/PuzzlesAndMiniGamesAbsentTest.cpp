// The puzzles, mini games and winning deals in the real executable: the app
// creates none of their managers, so a won game saves none of their keys and
// its end-of-game steps hold no puzzle piece (the streak's step is the proof
// that the win's steps ran).
#include <gtest/gtest.h>

#include <string>

#include "tests/whole_app/ShotFolder.h"
#include "tests/whole_app/WonGameRun.h"

TEST(PuzzlesAndMiniGamesAbsent, AWonGameSavesNoPuzzleOrMiniGameKeys) {
    ShotFolder shots("rummy-puzzles-absent-");
    PlayAppTest::WonGameRun run(
        shots.path(),
        "SaveStoreCipherKey = 0123456789abcdef\nPuzzleRestoreMD5Salt = salt1234567890\n");
    ASSERT_EQ(run.exitStatus(), 0);
    ASSERT_TRUE(run.won()) << "the game was not won";

    auto* saved = run.Saved();
    ASSERT_NE(saved, nullptr);
    for (const char* key :
         {"numPiecesEarned", "numPuzzlesCompleted", "puzzlePieceNotificationsEnabled",
          "puzzlePieceVisualsEnabled", "hasPuzzleInProgress", "lastPieceAwardedDateTime",
          "MiniGameFirstMove", "MiniGameplayTimer", "CardListDataStringKey"})
        EXPECT_FALSE(saved->HasKey(key)) << key;
    EXPECT_EQ(run.log().find("puzzleDescriptors"), std::string::npos);
}
