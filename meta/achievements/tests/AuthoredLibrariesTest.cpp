// The goal and achievement libraries authored under assets/goals load whole,
// drive a day of goals and unlock their achievements; damaged documents load
// what they can.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "meta/achievements/TBXAchievementsLibraryReader.h"
#include "meta/achievements/tests/AchievementsTestSupport.h"
#include "meta/goals/KVTGoalLibraryReader.h"

namespace AchievementsTest {
namespace {

const std::string kGoals = std::string(RUMMY_SOURCE_DIR) + "/assets/goals/GoalLibrary.json";
const std::string kAchievements =
    std::string(RUMMY_SOURCE_DIR) + "/assets/goals/AchievementsLibrary.json";

TEST(AuthoredLibraries, TheGoalLibraryLoadsAndRunsADay) {
    // The zone and the clock are fixed before the manager exists, so the day it starts on does not
    // depend on the machine. Noon keeps the test away from a day change.
    PinnedZone zone("UTC0");
    PinnedZone::SetNow(2026, 6, 1, 12);
    // Must exist before the read to catch what the reader logs. The message of the check below
    // calls front() only when the check fails, that is, when there is at least one line.
    WarningCapture warnings;
    auto library = KVT::Goals::KVTGoalLibraryReader::ReadFile(kGoals);
    EXPECT_TRUE(warnings.lines.empty()) << warnings.lines.front();
    ASSERT_EQ(library->allGoals().size(), 9u);
    EXPECT_EQ(library->starterGoals->numGoalsPerDifficulty(), 2);
    for (const auto& g : library->allGoals()) {
        // Checks a runtime copy, as play would use, rather than the template. A brace left in the
        // description would mean a placeholder that was not filled in.
        auto copy = KVT::Goals::KVTGoalLibrary::CreateRuntimeGoalFromTemplate(*g);
        EXPECT_FALSE(copy->stats.empty()) << g->name;
        EXPECT_EQ(copy->GetGoalDisplayDescription(false).find('{'), std::string::npos) << g->name;
    }
    KVT::Testing::RecordingProgressionManager progression;
    ScriptedGame game;
    TestCardGameGoalsManager goals(library);
    // The game logic and the first update come before any slot is read, because the update is what
    // puts the starter goals in place.
    goals.SetGoalGameLogic(&game);
    goals.DoFirstUpdate();
    EXPECT_EQ(goals.GetActiveGoalAtIndex(0)->name, "StarterWinAGame");
    EXPECT_EQ(goals.GetActiveGoalAtIndex(2)->name, "StarterWinThreeGames");
    game.Deal();
    goals.GameDealt();
    // One win finishes the one-win goal in slot 0 and brings the three-win goal in slot 2 to 1 of
    // 3.
    goals.GameWon();
    EXPECT_EQ(goals.GetActiveGoalAtIndex(0)->currentGoalState(), GoalState::Awarded);
    EXPECT_EQ(goals.GetActiveGoalAtIndex(2)->GetProgressCurValue(false), 1);
}

TEST(AuthoredLibraries, TheAchievementsLoadWithTheirCurves) {
    auto library = TBX::Achievements::TBXAchievementsLibraryReader::ReadFile(kAchievements);
    ASSERT_EQ(library->allAchievements.size(), 3u);
    // An entry that cannot be put in play gives null here, so this also shows that the curves
    // named by the achievements were found.
    for (int i = 0; i < 3; ++i) EXPECT_NE(library->GetNewAchievementForIndex(i), nullptr) << i;
    const auto& streak = *library->allAchievements[1];
    EXPECT_EQ(streak.GetValueCurveName(), "StreakTarget");
    EXPECT_EQ(streak.requirementCurve->GetValue(6), 13);
    EXPECT_EQ(streak.requirementCurve->GetValue(9), 15);  // capped
}

TEST(AuthoredLibraries, DamagedDocumentsLoadWhatTheyCan) {
    WarningCapture warnings;
    // Text that does not parse still gives a library object, only an empty one, so callers need no
    // null check for this case.
    EXPECT_TRUE(KVT::Goals::KVTGoalLibraryReader::Read("{not json").get()->allGoals().empty());
    auto goals = KVT::Goals::KVTGoalLibraryReader::Read(R"({"goals": [
        {"name": "A", "goalID": "seven", "stats": [{"kind": "Teleport"}, {"kind": "Moves", "op": "Sideways"}]}]})");
    ASSERT_EQ(goals->allGoals().size(), 1u);
    const auto& a = *goals->allGoals()[0];
    // An ID of the wrong type falls back to 0 and the goal is kept.
    EXPECT_EQ(a.goalID, 0);
    // Both entries keep their place in the list, so code that walks the stats has to expect a null
    // among them.
    ASSERT_EQ(a.stats.size(), 2u);
    EXPECT_EQ(a.stats[0], nullptr);  // an unknown kind stays a missing stat
    EXPECT_TRUE(warnings.Contains("Teleport"));
    EXPECT_TRUE(warnings.Contains("Sideways"));
    auto achievements = TBX::Achievements::TBXAchievementsLibraryReader::Read(
        R"({"curves": {}, "achievements": [{"name": "X", "requirementCurve": "Missing", "xpAwardedCurve": "Missing",
            "stats": [{"kind": "WinCount", "progressive": true}]}]})");
    ASSERT_EQ(achievements->allAchievements.size(), 1u);
    EXPECT_EQ(achievements->GetNewAchievementForIndex(0), nullptr);  // left out of play
}

}  // namespace
}  // namespace AchievementsTest
