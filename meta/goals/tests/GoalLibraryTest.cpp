// The goal library's filter, weighted draw, runtime copies and lookup, and
// the starter goal lists.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "meta/goals/KVTGoalLibrary.h"
#include "meta/goals/KVTStarterGoalsController.h"
#include "meta/goals/tests/GoalsTestSupport.h"

namespace GoalsTest {
namespace {

using namespace KVT::Goals;

// Both ends are inclusive, so 100 and 500 pass where 50 and 600 fail. Either bound can also switch
// the whole window off: a maximum of 0 lets 50 XP pass a minimum of 100, and a minimum of -1 lets
// 9000 pass a maximum of 500.
TEST(GoalLibrary, TheXPWindowHoldsFromItsMinimumToItsMaximum) {
    struct Case {
        std::int32_t min, max;
        std::uint32_t xp;
        bool offered;
    };
    const Case cases[] = {
        {100, 500, 50, false},  {100, 500, 100, true},  {100, 500, 300, true},
        {100, 500, 500, true},  {100, 500, 600, false}, {100, 0, 50, true},
        {100, 0, 100000, true},                         // no maximum: no window
        {-1, 500, 0, true},     {-1, 500, 9000, true},  // no minimum: no window
    };
    for (const auto& c : cases) {
        KVTGoal g;
        g.minExpRequired = c.min;
        g.maxExpRequired = c.max;
        EXPECT_EQ(KVTGoalLibrary::HasRequiredXP(g, c.xp), c.offered)
            << c.min << ".." << c.max << " at " << c.xp;
    }
}

// RollGoal returns one random goal, so what the filter lets through is found by sampling: 40 draws
// per case, kept as distinct names and compared with the expected list. The seed is fixed, so the
// sample can be repeated.
TEST(GoalLibrary, TheFilterTakesDifficultyGamesExclusionAndTheExtraSlot) {
    KVTGoalLibrary library;
    auto easy = WinGoal("Easy", 1, GoalDifficulty::Easy);
    auto later = WinGoal("Later", 2, GoalDifficulty::Easy);
    later->gamesUntilAvailable = 5;
    auto medium = WinGoal("Medium", 3, GoalDifficulty::Medium);
    medium->canBeExtraGoal = true;
    // The null entry has to be stepped over by both kinds of draw.
    library.allGoals_ = {easy, nullptr, later, medium};
    const std::vector<std::int32_t> none;
    const std::vector<std::int32_t> excludeEasy{1};
    struct Case {
        const char* what;
        GoalDifficulty difficulty;
        std::int32_t games;
        // A null pointer and an empty list both exclude nothing.
        const std::vector<std::int32_t>* excluded;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"four games", GoalDifficulty::Easy, 4, &none, {"Easy"}},
        {"games are inclusive", GoalDifficulty::Easy, 5, nullptr, {"Easy", "Later"}},
        {"an excluded id", GoalDifficulty::Easy, 5, &excludeEasy, {"Later"}},
        {"another difficulty", GoalDifficulty::Medium, 0, &none, {"Medium"}},
        {"nothing fits", GoalDifficulty::Hard, 99, &none, {}},
    };
    // One generator for the whole test: the library keeps a pointer to it.
    KVT::Common::KVTRandom rng(7);
    library.random = &rng;
    for (const auto& c : cases) {
        std::vector<std::string> drawn;
        // Reseeding makes a case's draws independent of the cases that ran before it.
        rng.Reseed(7);
        for (int i = 0; i < 40; ++i) {
            auto g = library.RollGoal(c.difficulty, c.games, 0, c.excluded);
            if (!g) continue;
            if (std::find(drawn.begin(), drawn.end(), g->name) == drawn.end())
                drawn.push_back(g->name);
        }
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, c.names) << c.what;
    }
    // The extra draw takes no difficulty. Medium is the one template marked canBeExtraGoal here,
    // so the result does not depend on the generator's state.
    auto extra = library.RollExtraGoal(0, 0, nullptr);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->name, "Medium");
}

// The weights add up to 400, of which Heavy has 300, so 4000 draws should give it about 3000; the
// tolerance accepts 2880 to 3120.
TEST(GoalLibrary, ASeededDrawFollowsTheWeights) {
    KVTGoalLibrary library;
    auto light = WinGoal("Light", 1, GoalDifficulty::Easy);
    auto heavy = WinGoal("Heavy", 2, GoalDifficulty::Easy);
    light->setWeight(100);
    heavy->setWeight(300);
    library.allGoals_ = {light, heavy};
    KVT::Common::KVTRandom rng(12345);
    library.random = &rng;
    int heavyDraws = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        heavyDraws += library.RollGoal(GoalDifficulty::Easy, 0, 0, nullptr)->name == "Heavy";
    }
    // Three quarters, within a few standard deviations (about 27 draws).
    EXPECT_NEAR(heavyDraws, kDraws * 3 / 4, 120);
}

TEST(GoalLibrary, ARuntimeCopyKeepsItsNameOwnsNewStatsAndIsFoundByName) {
    KVTGoalLibrary library;
    auto t = WinGoal("WinThree", 9, GoalDifficulty::Hard, 3);
    // Placed in front, it pushes the real stat to index 1 of the template. The copy leaves the gap
    // out, so the matching stat is at index 0 there.
    t->stats.insert(t->stats.begin(), nullptr);  // a missing stat
    library.allGoals_ = {t};
    library.starterGoals = std::make_shared<KVTStarterGoalLibrary>();
    library.starterGoals->mediumGoals = {WinGoal("StarterOnly", 20, GoalDifficulty::Medium)};
    KVT::Testing::LogCapture log;
    auto copy = KVTGoalLibrary::CreateRuntimeGoalFromTemplate(*t);
    EXPECT_TRUE(log.Contains("Goal Stat MISSING! stat[0] on goal\"WinThree\""));
    ASSERT_EQ(copy->stats.size(), 1u);
    // A stat holds the progress made in play, so one shared with the template would carry that
    // progress into later copies.
    EXPECT_NE(copy->stats[0].get(), t->stats[1].get());
    EXPECT_TRUE(copy->runtimeInstance);
    EXPECT_TRUE(copy->stats[0]->runtimeInstance);
    EXPECT_FALSE(t->runtimeInstance);
    EXPECT_EQ(copy->name, "WinThree");
    // The lookup covers the library's own list and the starter lists and needs the full name: a
    // prefix such as WinThre gives null.
    EXPECT_EQ(library.CreateGoalInstanceForName("WinThree")->goalID, 9);
    EXPECT_EQ(library.CreateGoalInstanceForName("StarterOnly")->goalID, 20);
    EXPECT_EQ(library.CreateGoalInstanceForName("WinThre"), nullptr);
}

std::shared_ptr<KVTStarterGoalLibrary> Starters(int easy, int medium, int hard) {
    auto lib = std::make_shared<KVTStarterGoalLibrary>();
    for (int i = 0; i < easy; ++i)
        lib->easyGoals.push_back(WinGoal("E" + std::to_string(i), 100 + i, GoalDifficulty::Easy));
    for (int i = 0; i < medium; ++i)
        lib->mediumGoals.push_back(
            WinGoal("M" + std::to_string(i), 200 + i, GoalDifficulty::Medium));
    for (int i = 0; i < hard; ++i)
        lib->hardGoals.push_back(WinGoal("H" + std::to_string(i), 300 + i, GoalDifficulty::Hard));
    return lib;
}

// Only the medium list is used up here. The untouched easy and hard lists keep
// HasAnyRemainingGoals true, while this one finished list is enough to make
// HasMoreGoalsAvailableForExtra false.
TEST(StarterGoals, EachListHandsOutItsGoalsInOrderThenNone) {
    KVTStarterGoalsController c(Starters(5, 5, 5));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(c.GetNextGoal(GoalDifficulty::Medium)->name, "M" + std::to_string(i));
    EXPECT_EQ(c.GetNextGoal(GoalDifficulty::Medium), nullptr);
    EXPECT_TRUE(c.HasAnyRemainingGoals());
    EXPECT_FALSE(c.HasMoreGoalsAvailableForExtra());
}

// A null entry uses up one call: that call returns null but still moves the position on, so the
// next one gives M3. A null result therefore does not prove that the list has ended.
TEST(StarterGoals, AMissingEntryIsLoggedAndPassed) {
    auto lib = Starters(5, 5, 5);
    lib->mediumGoals[2] = nullptr;
    KVTStarterGoalsController c(lib);
    c.GetNextGoal(GoalDifficulty::Medium);
    c.GetNextGoal(GoalDifficulty::Medium);
    KVT::Testing::LogCapture log;
    EXPECT_EQ(c.GetNextGoal(GoalDifficulty::Medium), nullptr);
    EXPECT_TRUE(log.Contains("Starter Goal is missing for Medium Goals at Element 2"));
    EXPECT_EQ(c.GetNextGoal(GoalDifficulty::Medium)->name, "M3");
}

// A list ends at the smaller of its own length and the easy list's length. Three easy goals cut
// five medium ones to M0, M1 and M2, and a single hard goal ends after H0 although the easy length
// would still allow positions 1 and 2.
TEST(StarterGoals, TheEasyListsLengthCountsAndAShortListEndsAtItsOwnEnd) {
    KVTStarterGoalsController longer(Starters(3, 5, 5));
    int handed = 0;
    while (longer.GetNextGoal(GoalDifficulty::Medium)) ++handed;
    EXPECT_EQ(handed, 3);
    KVTStarterGoalsController shorter(Starters(3, 3, 1));
    EXPECT_EQ(shorter.GetNextGoal(GoalDifficulty::Hard)->name, "H0");
    EXPECT_EQ(shorter.GetNextGoal(GoalDifficulty::Hard), nullptr);
    EXPECT_EQ(shorter.GetNextGoal(GoalDifficulty::Hard), nullptr);
    EXPECT_FALSE(shorter.HasMoreGoalsAvailableForDifficulty(GoalDifficulty::Hard));
}

// A position is the index of the next goal to hand out, so one easy and two hard goals save as 1
// and 2.
TEST(StarterGoals, PositionsAreSavedAndAnEmptyStoreStartsAtTheTop) {
    KVTStarterGoalsController c(Starters(3, 3, 3));
    c.GetNextGoal(GoalDifficulty::Easy);
    c.GetNextGoal(GoalDifficulty::Hard);
    c.GetNextGoal(GoalDifficulty::Hard);
    KVT::Common::KVTDictionaryStorage store;
    c.SaveMyData(store);
    KVTStarterGoalsController back(Starters(3, 3, 3));
    back.LoadMyData(store);
    EXPECT_EQ(back.nextEasyGoal, 1);
    EXPECT_EQ(back.nextHardGoal, 2);
    KVT::Common::KVTDictionaryStorage empty;
    // Loading from a store without the keys sets the positions back to the start instead of
    // keeping the 1 and 2 read before.
    back.LoadMyData(empty);
    EXPECT_EQ(back.GetNextGoal(GoalDifficulty::Hard)->name, "H0");
}

}  // namespace
}  // namespace GoalsTest
