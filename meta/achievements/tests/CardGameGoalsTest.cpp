// The card game's goals manager, its goals and the event objectives.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "meta/achievements/TBXObjective.h"
#include "meta/achievements/tests/AchievementsTestSupport.h"
#include "meta/goals/KVTGoalStatMoves.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace AchievementsTest {
namespace {

using TBX::Goals::TBXGoalsScreenOptions;

// Holds a manager over a library with exactly one goal per difficulty, so the slots are
// predictable: 0 is easy, 1 is medium, 2 is hard. The member order matters: the manager is
// declared last, so it is built after the library and the game it uses and destroyed before them.
class CardGameGoalsTest : public ::testing::Test {
protected:
    CardGameGoalsTest() {
        // Set before the manager does any work, so that its events reach the recorder.
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        PinnedZone::SetNow(2026, 6, 1, 12);
        library->starterGoals = std::make_shared<KVT::Goals::KVTStarterGoalLibrary>();
        // Easy: win 1 (by rounds); medium: 40 moves in a game; hard: win 3.
        library->allGoals_.push_back(CardGoal("Easy", 1, GoalDifficulty::Easy, 1));
        auto moves = std::make_shared<TestCardGameGoal>();
        moves->name = "Moves";
        moves->goalID = 2;
        moves->difficulty = GoalDifficulty::Medium;
        moves->stats.push_back(IntStat<KVT::Goals::KVTGoalStatMoves>(Op::GreaterThanOrEqual, 40));
        library->allGoals_.push_back(moves);
        library->allGoals_.push_back(CardGoal("Hard", 3, GoalDifficulty::Hard, 3));
        goals.SetGoalGameLogic(&game);
        // Reads the field at the time of the call, so WinRound can change the answer from round to
        // round.
        goals.isGameCompleted = [this] { return gameCompleted; };
        // Comes last because it fills the slots, and needs the complete library and the game logic
        // to do so.
        goals.DoFirstUpdate();
    }
    // The recorder is a member and dies with the fixture, so the global pointer is cleared first;
    // later tests would otherwise reach a destroyed object.
    ~CardGameGoalsTest() override { KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr); }

    // The cast is to a reference, so a goal of another type throws and fails the test at once.
    TBX::Goals::TBXGoal& Slot(int i) {
        return dynamic_cast<TBX::Goals::TBXGoal&>(*goals.GetActiveGoalAtIndex(i));
    }
    // Plays one round from deal to win. The completion answer is set first because the manager
    // asks for it while it handles the round, and each round gets its own label (R0, R1 and so on)
    // so that no two in a test look the same.
    void WinRound(bool completesGame) {
        gameCompleted = completesGame;
        game.Deal(DealType::Random, "R" + std::to_string(rounds++));
        goals.OnRoundStart();
        goals.GameDealt();
        goals.GameWon();
    }

    PinnedZone zone{"UTC0"};
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Testing::RecordingProgressionManager progression;
    ScriptedGame game;
    bool gameCompleted = false;
    int rounds = 0;
    std::shared_ptr<KVT::Goals::KVTGoalLibrary> library =
        std::make_shared<KVT::Goals::KVTGoalLibrary>();
    TestCardGameGoalsManager goals{library};
};

// The first win already meets the easy goal's target of 1, but the game goes on, so the goal stops
// at Achieved with 0 XP. The second round ends the game, which moves it to Awarded and pays its 50
// XP once.
TEST_F(CardGameGoalsTest, ARoundInAGameThatGoesOnProgressesGoalsButAwardsOnlyAtTheGamesEnd) {
    WinRound(false);
    EXPECT_EQ(Slot(0).currentGoalState(), GoalState::Achieved);
    EXPECT_EQ(progression.totalExp, 0u);
    WinRound(true);
    EXPECT_EQ(Slot(0).currentGoalState(), GoalState::Awarded);
    EXPECT_EQ(progression.totalExp, 50u);
}

TEST_F(CardGameGoalsTest, RoundsAreCountedBeforeTheWinIsProcessed) {
    // The moves goal is met by a move during the round: that round is not
    // counted for it; the easy goal, met by the win itself, counts it.
    game.Deal();
    goals.GameDealt();
    // 45 moves pass the target of 40, so the medium goal is met before any win.
    game.moves = 45;
    goals.MoveRecorded();
    ASSERT_EQ(Slot(1).currentGoalState(), GoalState::Achieved);
    const auto movesRounds = Slot(1).numRoundsCompletedWhileInProgress;
    WinRound(true);
    EXPECT_EQ(Slot(1).numRoundsCompletedWhileInProgress, movesRounds);
    // This would be 0 if the win were processed first: the goal would already be met, and no
    // longer in progress, when the round was counted.
    EXPECT_EQ(Slot(0).numRoundsCompletedWhileInProgress, 1);
    bool reported = false;
    for (const auto& e : analytics.events) {
        // Event parameters are strings, hence the comparison with "1". The flag stays false when
        // no such event was sent, so a missing event fails the test too.
        if (e.name == "GoalAchieved" && e.parameters.at("parameter_goal_id") == "1") {
            reported = e.parameters.at("goal_rounds") == "1";
        }
    }
    EXPECT_TRUE(reported);
}

TEST_F(CardGameGoalsTest, ResetsOnNewGamesAndTheLeaguesGamesSuspend) {
    struct Case {
        const char* what;
        bool resetOnNewGame;
        bool suspend;
        std::int32_t progressAfter;
    };
    const Case cases[] = {
        {"a new game resets when asked", true, false, 0},
        {"a new game keeps progress otherwise", false, false, 1},
        {"a set-aside leagues game keeps progress", false, true, 1},
        {"a set-aside game resets a goal with a reset rule", true, true, 0},
    };
    for (const auto& c : cases) {
        auto& hard = Slot(2);
        // The same goal serves all four cases. Without this reset, the win kept by the second case
        // would make the third case start at 1 and reach 2.
        hard.ResetGoalStats();
        hard.resetProgressOnNewGame = c.resetOnNewGame;
        WinRound(true);
        ASSERT_EQ(hard.GetProgressCurValue(false), 1) << c.what;
        if (c.suspend) {
            // Suspends and resumes before the check, so the expected progress is what the player
            // finds on coming back to the game.
            goals.OnLeaguesGameSuspended();
            goals.OnLeaguesGameResumed();
        } else {
            goals.OnNewGameStarted();
        }
        EXPECT_EQ(hard.GetProgressCurValue(false), c.progressAfter) << c.what;
    }
}

TEST_F(CardGameGoalsTest, TheScreensTabIsSavedAndABadOneLoadsAsDaily) {
    goals.SetLastKnownScreenTabContentType(TBXGoalsScreenOptions::Special);
    KVT::Common::KVTDictionaryStorage store;
    goals.SaveMyData(store);
    EXPECT_EQ(store.GetInt("GoalsScreen_lastKnownTabIndexKey", -1), 2);
    // Overwrites the value in memory, so that only a real load can bring Special back.
    goals.lastKnownScreenTabContentType = TBXGoalsScreenOptions::Daily;
    goals.LoadMyData(store);
    EXPECT_EQ(goals.GetLastKnownScreenTabContentType(), TBXGoalsScreenOptions::Special);
    // 7 matches no tab, and loading has to replace it with Daily rather than keep the Special
    // still in memory.
    store.SetInt("GoalsScreen_lastKnownTabIndexKey", 7);
    goals.LoadMyData(store);
    EXPECT_EQ(goals.GetLastKnownScreenTabContentType(), TBXGoalsScreenOptions::Daily);
    EXPECT_EQ(goals.GetCompleteAGameDescriptionFormat(),
              "{0} (finish the game to complete this goal)");
}

TEST(EventObjective, EachTimeItIsMetItAwardsItsPointsAndStartsAgain) {
    struct DoublePoints : TBX::Goals::TBXObjectiveResultRule {
        std::int32_t CalculatePointsForObjectiveResult() const override { return 2; }
    };
    for (bool withRule : {false, true}) {
        TBX::Goals::TBXObjective t;
        t.name = "WinTwo";
        // Two wins meet the objective once. The stat's own target of 99 is never reached in six
        // wins, so the awards checked below can come only from this number.
        t.numberOfRequiredPerObjective = 2;
        if (withRule) t.resultRule = std::make_shared<DoublePoints>();
        t.stats.push_back(
            IntStat<KVT::Goals::KVTGoalStatWinCount>(Op::GreaterThanOrEqual, 99, true));
        // The returned pointer owns the copy, and o is just a typed view of it, so base has to
        // stay in scope as long as o is used.
        auto base = KVT::Goals::KVTGoalLibrary::CreateRuntimeGoalFromTemplateBase(t);
        auto* o = static_cast<TBX::Goals::TBXObjective*>(base.get());
        ASSERT_TRUE(o->Initialize());
        std::vector<std::int32_t> awards;
        o->awardPointsForMetObjective += [&](std::int32_t p) { awards.push_back(p); };
        ScriptedGame game;
        for (int i = 0; i < 6; ++i) {
            game.Deal(DealType::Random, "O" + std::to_string(i));
            o->ProcessGameWon(&game);
        }
        // Six wins at two per objective give three awards, each of 2 points with the rule and 1
        // without it.
        EXPECT_EQ(awards, std::vector<std::int32_t>(3, withRule ? 2 : 1));
        EXPECT_EQ(o->numberOfTimesMetObjective, 3);
        // The sixth win completes the third objective, so nothing is left over towards a fourth.
        EXPECT_EQ(o->GetProgressCurValue(), 0);
        KVT::Common::KVTDictionaryStorage store;
        store.SaveMyDataWithPrefix(*o, "O.");
        EXPECT_EQ(store.GetInt("O.NUMBER_OF_TIMES_MET_OBJECTIVE", 0), 3);
    }
    // An objective with no stats has nothing to measure, and refuses to start.
    TBX::Goals::TBXObjective none;
    EXPECT_FALSE(none.Initialize());
}

}  // namespace
}  // namespace AchievementsTest
