// The stat kinds that ask other features (puzzles, daily-challenge trophies,
// weekly and holiday events), the goal set, and the daily goals manager's
// forwarding of game events to the platform achievements.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/recorders/RecordingDailyChallengesManager.h"
#include "game/base/tests/recorders/RecordingGameManager.h"
#include "game/base/tests/recorders/RecordingHolidayEventsManager.h"
#include "game/base/tests/recorders/RecordingPuzzleManager.h"
#include "game/base/tests/recorders/RecordingWeeklyEventsManager.h"
#include "meta/goals/KVTGoalLibraryReader.h"
#include "meta/goals/KVTGoalSet.h"
#include "meta/goals/KVTGoalStatCompletePuzzle.h"
#include "meta/goals/KVTGoalStatEarnTrophy.h"
#include "meta/goals/KVTGoalStatEventGame.h"
#include "meta/goals/KVTGoalsManager.h"
#include "meta/goals/KVTISocialAchievementGoals.h"
#include "meta/goals/tests/GoalsTestSupport.h"

namespace GoalsTest {
namespace {

using namespace KVT::Goals;
using Trophy = KVT::Common::KVTDailyChallengeTrophyType;

// Answers a challenge load with an empty handle and leaves the callback uncalled, so the archives
// change only when a test writes to them.
struct DailyChallenges : KVT::Testing::RecordingDailyChallengesManager {
    KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(DateTime, DateTime,
                                                            const OnChallengeLoaded&) override {
        return {};
    }
};

// Reports no game logic, so the puzzle stat can only judge the game that is passed to it. The
// puzzle feature switch comes from the recording base and is set for each case.
struct GameManager : KVT::Testing::RecordingGameManager {
    GameManager() : RecordingGameManager("goals-test") {}
    KVT::Common::KVTGameLogic* gameLogicBase() const override { return nullptr; }
};

// Changes one input at a time against the first row, which is the only one that meets the stat. A
// new condition in the stat needs its own row here, otherwise the rows that expect false could
// pass for the wrong reason.
TEST(GoalStatFeatureKinds, CompletePuzzleWinsOnlyWithThePieceThatCompletesThePuzzle) {
    struct Case {
        const char* what;
        bool features;
        bool canAward;
        std::optional<KVT::Common::KVTIPuzzleManager::PuzzleProgress> progress;
        DealType deal;
        bool met;
    };
    // Progress is pieces held and pieces needed. With {8, 10} the win's own piece makes 9 and the
    // one after it 10, so the stat is met; {7, 10} only gets to 9.
    const Case cases[] = {
        {"the next piece after the win's own completes it",
         true,
         true,
         {{8, 10}},
         DealType::Random,
         true},
        {"two pieces short", true, true, {{7, 10}}, DealType::Random, false},
        {"no piece can be awarded now", true, false, {{8, 10}}, DealType::Random, false},
        {"puzzle features off", false, true, {{8, 10}}, DealType::Random, false},
        {"no puzzle in progress", true, true, std::nullopt, DealType::Random, false},
        {"a daily deal never counts", true, true, {{8, 10}}, DealType::Daily, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The stat is never handed these managers; it finds them because they exist. They must
        // therefore live inside the loop: each pass starts with fresh ones, and the checks after
        // the loop run with none.
        GameManager manager;
        manager.puzzleFeatures = c.features;
        KVT::Testing::RecordingPuzzleManager puzzles;
        puzzles.canAwardNow = c.canAward;
        puzzles.progress = c.progress;
        ScriptedGame game;
        game.Deal(c.deal);
        KVTGoalStatCompletePuzzle stat;
        EXPECT_EQ(stat.EvaluateGameWin(&game), c.met);
    }
    // Without the managers the stat answers false, also with no deal.
    KVTGoalStatCompletePuzzle stat;
    ScriptedGame noDeal;
    EXPECT_FALSE(stat.EvaluateGameWin(&noDeal));
    EXPECT_FALSE(stat.RequirementsForAllowingGoalMet());
}

// Keeps two months apart. A win is judged by the crowns in the month of the deal, here February,
// while the offer of the goal is judged by the current month, March on the pinned clock.
TEST(GoalStatFeatureKinds, EarnTrophyCountsTheCrownsOfTheDealsMonth) {
    PinnedZone zone("UTC");
    PinnedZone::SetNow(2026, 3, 10);
    KVTGoalStatEarnTrophy stat;
    stat.trophyToEarn = Trophy::Silver;  // two crowns in the recording archives
    ScriptedGame game;
    game.Deal(DealType::Daily);
    // The deal lies in the month before the pinned day, so a stat that counted the current month's
    // crowns would fail the February checks below.
    game.deal->date = DateTime(2026, 2, 27);
    // No daily challenges: never met, never offered.
    EXPECT_FALSE(stat.EvaluateGameWin(&game));
    EXPECT_FALSE(stat.RequirementsForAllowingGoalMet());

    DailyChallenges challenges;
    // A reference into the live archives: each status written through it is seen by the next call
    // on the stat, with no reload in between.
    auto& days = challenges.archivesData.days;
    using Status = KVT::Common::KVTDailyChallengeStatus;
    days[DateTime(2026, 2, 3)].status = Status::CompletedOnTime;
    // The game being won is the deal of 27 February, yet it adds no crown by itself. The stat
    // counts what the archives hold, so a day has to be marked completed before the win is
    // evaluated.
    EXPECT_FALSE(stat.EvaluateGameWin(&game)) << "one crown in February";
    days[DateTime(2026, 2, 27)].status = Status::CompletedOnTime;
    EXPECT_TRUE(stat.EvaluateGameWin(&game)) << "the deal's February crown makes two";
    // February still has its two crowns here, so the deal's type alone turns the answer to false.
    game.deal->type = DealType::Random;
    EXPECT_FALSE(stat.EvaluateGameWin(&game)) << "only a daily deal earns a trophy";

    // Offered in March while the next March crown would be the second.
    EXPECT_FALSE(stat.RequirementsForAllowingGoalMet()) << "no March crown yet";
    // Silver takes two crowns. With none in March the next one would be the first and the goal is
    // not offered; with 1 March completed the next would be the second, so it is.
    days[DateTime(2026, 3, 1)].status = Status::CompletedOnTime;
    EXPECT_TRUE(stat.RequirementsForAllowingGoalMet());
    // 2 March is the first day still open after the completed 1 March. Blocking it withdraws the
    // offer although the test blocks no later day, so the stat does not search on for another
    // playable one.
    challenges.archivesData.unplayableDays.insert(DateTime(2026, 3, 2));
    EXPECT_FALSE(stat.RequirementsForAllowingGoalMet()) << "the next open day cannot be played";

    // Starts as Invalid so that the Daily type found afterwards can only have been written by the
    // stat.
    KVT::Common::KVTDealDescription wanted(DealType::Invalid, "");
    EXPECT_TRUE(stat.GetRequiredDealDescription(wanted));
    EXPECT_EQ(wanted.dealType, DealType::Daily);
    std::vector<std::string> params;
    stat.GetDescriptionFormatParams(params);
    EXPECT_EQ(params, std::vector<std::string>{"Silver"});
}

// One script for both event kinds. Stat must offer eventIdWhenGivenGoal and the save and load
// pair, Manager a weekIndex and a featureEnabled switch. The manager is created halfway through,
// because the first checks need the stat to find none.
template <typename Stat, typename Manager>
void ExpectTheEventGoalIsOfferedOncePerWeek(DealType eventDeal, DealType otherDeal) {
    Stat stat;
    stat.name = "EventWin";
    ScriptedGame game;
    game.Deal(eventDeal);
    EXPECT_FALSE(stat.EvaluateGameWin(&game)) << "no event manager";
    EXPECT_FALSE(stat.RequirementsForAllowingGoalMet());

    Manager events;
    events.weekIndex = 4;
    EXPECT_TRUE(stat.EvaluateGameWin(&game));
    // The manager is present and its week is running, so only the type of the deal can make this
    // win fail.
    game.Deal(otherDeal);
    EXPECT_FALSE(stat.EvaluateGameWin(&game));

    // No goals manager (slot 1 empty): a new week offers the goal once.
    EXPECT_TRUE(stat.RequirementsForAllowingGoalMet());
    // Making the offer also stores the week it was made for, so RequirementsForAllowingGoalMet
    // changes the stat and is not a plain query.
    EXPECT_EQ(stat.eventIdWhenGivenGoal, 4);
    EXPECT_TRUE(stat.RequirementsForAllowingGoalMet()) << "slot 1 is still empty";

    // Saved and read back under the kind's keys.
    KVT::Common::KVTDictionaryStorage store;
    stat.SaveMyData(store);
    // A fresh stat that is given no name, so the stored week has to be found without one.
    Stat loaded;
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.eventIdWhenGivenGoal, 4);

    // The feature switched off forgets the week.
    events.featureEnabled = false;
    // Asking while the feature is off does two things: it refuses the goal and puts the stored
    // week back to -1, the value for no week.
    EXPECT_FALSE(stat.RequirementsForAllowingGoalMet());
    EXPECT_EQ(stat.eventIdWhenGivenGoal, -1);
}

// Each kind gets the other's deal type as the wrong deal, which shows that the two events are not
// interchangeable. The event manager is local to the helper, so the weekly one is gone before the
// holiday run starts.
TEST(GoalStatFeatureKinds, EventGamesCountTheirOwnDealsAndWeeks) {
    {
        SCOPED_TRACE("weekly");
        ExpectTheEventGoalIsOfferedOncePerWeek<KVTGoalStatWinWeeklyEventGame,
                                               KVT::Testing::RecordingWeeklyEventsManager>(
            DealType::WeeklyEvent, DealType::HolidayEvent);
    }
    {
        SCOPED_TRACE("holiday");
        ExpectTheEventGoalIsOfferedOncePerWeek<KVTGoalStatWinHolidayEventGame,
                                               KVT::Testing::RecordingHolidayEventsManager>(
            DealType::HolidayEvent, DealType::WeeklyEvent);
    }
}

// Follows the offer over two weeks with a goal in slot 1. In week 1 the first call offers and the
// second refuses; in week 2 both calls offer, since the goal in the slot dates from week 1.
TEST(GoalStatFeatureKinds, TheEventGoalInSlotOneIsGivenOnceAWeek) {
    PinnedZone zone("UTC");
    PinnedZone::SetNow(2026, 6, 1);
    KVT::Testing::RecordingWeeklyEventsManager events;
    events.weekIndex = 1;
    // Slot 1 of the daily goals holds the weekly-event goal.
    auto lib = std::make_shared<KVTGoalLibrary>();
    // The starter lists are left empty, so the first update has to take its goals from allGoals_.
    // With one goal per difficulty the draw has a single outcome.
    lib->starterGoals = std::make_shared<KVTStarterGoalLibrary>();
    const GoalDifficulty ds[] = {GoalDifficulty::Easy, GoalDifficulty::Medium,
                                 GoalDifficulty::Hard};
    for (int d = 0; d < 3; ++d) {
        auto g = std::make_shared<KVTGoal>();
        g->name = "G" + std::to_string(d);
        g->goalID = d + 1;
        g->difficulty = ds[d];
        auto s = std::make_unique<KVTGoalStatWinWeeklyEventGame>();
        // Only the medium goal, which lands in slot 1, has a stat with the name used by the stat
        // under test. The other two are named differently so that they cannot be mistaken for it.
        s->name = d == 1 ? "WeeklyWin" : "Other";
        g->stats.push_back(std::move(s));
        lib->allGoals_.push_back(g);
    }
    KVT::Common::KVTRandom random(1);
    // The library keeps a plain pointer, so the random source must outlive the manager that draws
    // from it. Being declared first, it is destroyed later.
    lib->random = &random;
    KVTGoalsManager manager(lib, false);
    ScriptedGame game;
    manager.SetGoalGameLogic(&game);
    manager.DoFirstUpdate();
    ASSERT_NE(manager.GetActiveGoalAtIndex(1), nullptr);

    // This stat is separate from the one inside slot 1's goal; the calls below change its own
    // flags and stored week.
    KVTGoalStatWinWeeklyEventGame stat;
    stat.name = "WeeklyWin";
    EXPECT_TRUE(stat.RequirementsForAllowingGoalMet()) << "a new week";
    // The same second call is accepted when slot 1 is empty. Here the slot holds this week's goal,
    // which is what makes the answer false.
    EXPECT_FALSE(stat.RequirementsForAllowingGoalMet()) << "given this week";
    EXPECT_TRUE(stat.hasGivenWeeklyEventGoal);
    events.weekIndex = 2;
    EXPECT_TRUE(stat.RequirementsForAllowingGoalMet()) << "the next week offers it again";
    EXPECT_TRUE(stat.existingGoalFromPreviousEvent) << "last week's goal is still in slot 1";
    EXPECT_TRUE(stat.RequirementsForAllowingGoalMet()) << "last week's goal does not count";
    // The flag marks a leftover goal only on the call that first sees the new week; the next call
    // clears it and still offers the goal.
    EXPECT_FALSE(stat.existingGoalFromPreviousEvent);
}

// Reads one goal that uses each feature kind, with EarnTrophy twice: 3 is a valid trophy and reads
// as Gold, while 9 is out of range and reads as None without costing the library the goal or the
// stat.
TEST(GoalStatFeatureKinds, TheLibraryReadsTheFeatureKinds) {
    const auto lib = KVTGoalLibraryReader::Read(R"({"goals": [{
        "name": "Features", "goalID": 7, "difficulty": "Hard", "stats": [
            {"kind": "CompletePuzzle"}, {"kind": "EarnTrophy", "trophyToEarn": 3},
            {"kind": "EarnTrophy", "trophyToEarn": 9},
            {"kind": "WinHolidayEventGame"}, {"kind": "WinWeeklyEventGame"}]}]})");
    ASSERT_NE(lib, nullptr);
    ASSERT_EQ(lib->allGoals_.size(), 1u);
    const auto& stats = lib->allGoals_[0]->stats;
    ASSERT_EQ(stats.size(), 5u);
    EXPECT_NE(dynamic_cast<KVTGoalStatCompletePuzzle*>(stats[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<KVTGoalStatEarnTrophy*>(stats[1].get())->trophyToEarn, Trophy::Gold);
    EXPECT_EQ(dynamic_cast<KVTGoalStatEarnTrophy*>(stats[2].get())->trophyToEarn, Trophy::None)
        << "an unknown trophy reads as none";
    EXPECT_NE(dynamic_cast<KVTGoalStatWinHolidayEventGame*>(stats[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<KVTGoalStatWinWeeklyEventGame*>(stats[4].get()), nullptr);
    // Runtime copies keep their kind.
    const auto copy = stats[4]->Clone();
    // Clone is called through the base pointer, so a kind that did not override it properly would
    // show up here as a failed cast.
    EXPECT_NE(dynamic_cast<KVTGoalStatWinWeeklyEventGame*>(copy.get()), nullptr);
}

TEST(GoalSet, HoldsThreeSlotsAndCopiesAnotherSet) {
    KVTGoalSet a;
    EXPECT_FALSE(a.HasValues());
    for (auto& g : a.goals) g = std::make_shared<KVTGoal>();
    EXPECT_TRUE(a.HasValues());
    KVTGoalSet b;
    b.TransitionToNewSet(a);
    EXPECT_TRUE(b.HasValues());
    // Compares pointers: after the transition both sets share the same goal objects, so a change
    // to a goal is seen through either set.
    EXPECT_EQ(b.goals[2], a.goals[2]);
    b.goals[1].reset();
    // Slots 0 and 2 are still filled, so a set counts as having values only when no slot is empty.
    EXPECT_FALSE(b.HasValues());
    a.ResetToEmpty();
    EXPECT_FALSE(a.HasValues());
}

// The platform achievements' view, recording what the goals managers tell it.
struct RecordingSocialGoals : KVTISocialAchievementGoals {
    void EvaluateAchievements() override { calls.push_back("Evaluate"); }
    void MoveRecorded() override { calls.push_back("MoveRecorded"); }
    void MovePerformed() override { calls.push_back("MovePerformed"); }
    void GameDealt() override { calls.push_back("GameDealt"); }
    void GameWon() override { calls.push_back("GameWon"); }
    void GameLost(bool replay) override {
        // The replay flag is written into the entry, so a true passed on by the manager would read
        // differently in the expected list.
        calls.push_back(replay ? "GameLost replay" : "GameLost");
    }
    void ProcessGameWonOnAllAchievements() override { calls.push_back("WonOnAll"); }
    std::vector<std::string> calls;
};

TEST(GoalsForwarding, EveryGameEventReachesThePlatformAchievementsAfterTheGoals) {
    PinnedZone zone("UTC");
    PinnedZone::SetNow(2026, 6, 1);
    auto lib = std::make_shared<KVTGoalLibrary>();
    lib->starterGoals = std::make_shared<KVTStarterGoalLibrary>();
    // One goal per difficulty and no starter goals, so the three slots are known in advance
    // whatever the random source gives.
    lib->allGoals_.push_back(WinGoal("Easy", 1, GoalDifficulty::Easy));
    lib->allGoals_.push_back(WinGoal("Medium", 2, GoalDifficulty::Medium));
    lib->allGoals_.push_back(WinGoal("Hard", 3, GoalDifficulty::Hard));
    KVT::Common::KVTRandom random(1);
    lib->random = &random;
    KVTGoalsManager manager(lib, false);
    ScriptedGame game;
    manager.SetGoalGameLogic(&game);
    manager.DoFirstUpdate();

    // Without platform achievements nothing is forwarded (and nothing fails).
    game.Deal();
    manager.GameDealt();

    // Creating the recorder is enough to enable the platform achievements. The manager was built
    // earlier and still reaches it, so it looks the receiver up at the time of the event.
    RecordingSocialGoals social;
    ASSERT_TRUE(KVTISocialAchievementGoals::IsSocialAchievementsEnabled());
    manager.GameDealt();
    manager.MoveRecorded();
    manager.MovePerformed();
    manager.EvaluateGoals();
    manager.GameLost(true);
    manager.GameWon();
    // The list is compared whole, so it also rules out extra calls: the deal made before the
    // recorder existed is absent, and a win is not passed on as ProcessGameWonOnAllAchievements.
    EXPECT_EQ(social.calls, (std::vector<std::string>{"GameDealt", "MoveRecorded", "MovePerformed",
                                                      "Evaluate", "GameLost", "GameWon"}))
        << "a loss is always told as not a replay";
    // The win reached the goals first.
    EXPECT_EQ(manager.GetActiveGoalAtIndex(0)->currentGoalState(), GoalState::Awarded);
}

}  // namespace
}  // namespace GoalsTest
