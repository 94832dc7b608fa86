// The achievements manager through the card game's goals manager: level
// locks, claims, totals, sort, reminder, storage and merge.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "meta/achievements/tests/AchievementsTestSupport.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace AchievementsTest {
namespace {

using TBX::Achievements::TBXAchievementsLibrary;
using TBX::Achievements::TBXAchievementsManager;

// Plays games through the goals manager and checks what the achievements manager makes of them.
// WinGames deals and wins scripted games, goals passes them on, and the achievements that are
// reached can then be claimed for XP, counted, sorted, saved and merged. The fixture pins the
// clock and replaces analytics and progression with recorders that the tests read back. The
// library must be filled before LoadMyData, which builds the live achievements from it, and
// goals.DoFirstUpdate applies the level locks before play.
class AchievementsManagerTest : public ::testing::Test {
protected:
    AchievementsManagerTest() {
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        PinnedZone::SetNow(2026, 6, 1, 12);
        // One win achieves any of the three. B also needs level 5, so it is locked at the starting
        // level of 1.
        library->allAchievements = {WinAchievement("A", 1, 10), WinAchievement("B", 2, 10, 5),
                                    WinAchievement("C", 3, 10)};
        auto broken = WinAchievement("NoCurve", 4);
        broken->xpAwardedCurve = nullptr;  // fails to initialise: left out
        library->allAchievements.push_back(broken);
        goals.SetGoalGameLogic(&game);
        KVT::Common::KVTDictionaryStorage empty;
        // Loading from an empty store still creates the live achievements, all in their starting
        // condition.
        manager.LoadMyData(empty);
    }
    ~AchievementsManagerTest() override {
        // The recorder is a member of this fixture, so the global pointer is cleared before the
        // recorder is destroyed.
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    }

    void WinGames(int n) {
        for (int i = 0; i < n; ++i) {
            // The counter runs on across calls, so every deal in a test has its own name.
            game.Deal(DealType::Random, "G" + std::to_string(wins++));
            goals.GameDealt();
            goals.GameWon();
            // The scripted game is marked as over by hand, so the next round does not begin with
            // one still in progress.
            game.inProgress = false;
        }
    }
    TBXAchievement& Get(int id) {
        for (auto* a : manager.GetActiveAchievements()) {
            if (a->goalID == id) return *a;
        }
        // Throwing makes a missing id fail the test at once, where a reference has no null to
        // return.
        throw std::runtime_error("no achievement");
    }

    // Members are built in this order and destroyed in reverse, so the pinned zone comes first and
    // the manager, which uses the library, goes before it.
    PinnedZone zone{"UTC0"};
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Testing::RecordingProgressionManager progression;  // level 1
    ScriptedGame game;
    int wins = 0;
    TestCardGameGoalsManager goals;
    std::shared_ptr<TBXAchievementsLibrary> library = std::make_shared<TBXAchievementsLibrary>();
    // The manager shares the library object, so achievements added in the constructor body are
    // seen by the later load.
    TBXAchievementsManager manager{library};
};

TEST_F(AchievementsManagerTest, AchievementsUnlockByLevelAndAreOffWithoutTheSwitch) {
    // The library holds four templates, and the one without an XP curve is missing here.
    EXPECT_EQ(manager.GetActiveAchievements().size(), 3u);
    EXPECT_TRUE(TBXAchievementsManager::IsAchievementsEnabled());
    goals.DoFirstUpdate();
    EXPECT_EQ(Get(1).currentAchievementState(), AState::InProgress);
    EXPECT_EQ(Get(2).currentAchievementState(), AState::Locked);
    progression.totalExp = 450;  // level 5
    // The XP is written straight into the recorder, so the locks are brought up to date by an
    // explicit call.
    manager.UpdateLockedStatusOnAchievements();
    EXPECT_EQ(Get(2).currentAchievementState(), AState::InProgress);
    goals.lifetimeAchievements = false;
    EXPECT_FALSE(TBXAchievementsManager::IsAchievementsEnabled());
    WinGames(1);
    // With the switch on, this one win would have achieved A.
    EXPECT_EQ(Get(1).currentAchievementState(), AState::InProgress);  // no step reaches them
}

TEST_F(AchievementsManagerTest, ALevelDropRelocksOnlyOpenAchievements) {
    // The level is raised before the first update so that B is open and the win counts for it too.
    progression.totalExp = 450;
    goals.DoFirstUpdate();
    WinGames(1);  // A, B and C achieved
    std::uint32_t xp = 0;
    // The claim moves C's target from 1 to 3, and with one win it is in progress again. Together
    // with A maxed and B achieved, that gives one achievement in each state the drop has to deal
    // with.
    manager.TryClaimAchievement(3, xp);  // C back in progress
    Get(1).setCurrentAchievementState(AState::Maxed);
    progression.totalExp = 0;
    // All three get a requirement above level 1, so their state alone decides which of them is
    // locked again.
    for (auto* a : manager.GetActiveAchievements()) a->minLvlRequired = 3;
    manager.UpdateLockedStatusOnAchievements();
    EXPECT_EQ(Get(1).currentAchievementState(), AState::Maxed);
    EXPECT_EQ(Get(2).currentAchievementState(), AState::Achieved);  // its claim is kept
    EXPECT_EQ(Get(3).currentAchievementState(), AState::Locked);
}

TEST_F(AchievementsManagerTest, ClaimsAwardXPAndCountTotals) {
    goals.DoFirstUpdate();
    WinGames(1);
    EXPECT_EQ(manager.GetNumberOfUnclaimedAchievements(), 2);  // B is locked
    std::uint32_t xp = 0;
    // The result says whether the id exists, not whether anything was paid, so callers have to
    // look at xp for that.
    EXPECT_TRUE(manager.TryClaimAchievement(2, xp));  // locked: found, nothing awarded
    EXPECT_EQ(xp, 0u);
    EXPECT_FALSE(manager.TryClaimAchievement(99, xp));
    manager.TryClaimAllAchievements(xp);
    // A and C each pay their first-tier reward of 10.
    EXPECT_EQ(xp, 20u);
    const auto& all = analytics.events.back();
    EXPECT_EQ(all.name, "AchievementClaimedAll");
    EXPECT_EQ(all.parameters.at("parameter_claim_all_achievements_amount"), "2");
    EXPECT_EQ(manager.totalNumberAchievementsClaimedOverLifetime, 2);
    EXPECT_EQ(manager.totalAchievementRewardAmountOverLifetime, 20);
    EXPECT_EQ(manager.totalNumberAchievementsCompletedOverLifetime, 2);
    EXPECT_EQ(manager.achievementsProgressionDeltas.size(), 2u);
    manager.DequeueAllAchievementProgressionDeltas();
    // Dequeuing also takes the deltas out of the progression manager, not just out of the
    // achievements manager's own list.
    EXPECT_TRUE(progression.deltas.empty());
    KVT::Common::KVTPlayerData data;
    manager.PopulatePlayerData(&data);
    // std::get throws if the value was stored as another type, so this checks the type as well as
    // the number.
    EXPECT_EQ(std::get<std::int32_t>(data["stat_total_achievements_claimed"]), 2);
}

TEST_F(AchievementsManagerTest, TheSortIsAStrictWeakOrder) {
    // A few hundred achievements in every state, priority and tier share.
    std::vector<std::unique_ptr<TBXAchievement>> list;
    ScriptedGame g;
    for (int i = 0; i < 300; ++i) {
        // The remainders by 40, 7, 5, 4 and 6 mix ids, levels, priorities, claims and wins in many
        // combinations. Ids repeat after 40 entries, so achievements with equal ids are compared
        // too.
        auto t = WinAchievement("S" + std::to_string(i), 1000 - i % 40, 50, i % 7);
        t->lowPriority = i % 5 == 0;
        auto a = TBXAchievementsLibrary::CreateRuntimeAchievementFromTemplate(*t);
        a->Initialize();
        a->timesClaimed = i % 4;
        a->Initialize();
        const AState states[] = {AState::Locked, AState::InProgress, AState::Achieved,
                                 AState::Maxed};
        // The achievement is open while its wins are counted, and the wanted state is forced
        // afterwards. State and progress therefore vary independently of each other.
        a->setCurrentAchievementState(AState::InProgress);
        for (int w = 0; w < i % 6; ++w) {
            g.Deal(DealType::Random, std::to_string(i) + "-" + std::to_string(w));
            a->ProcessGameWon(&g);
        }
        a->setCurrentAchievementState(states[i % 4]);
        list.push_back(std::move(a));
    }
    auto before = [](const TBXAchievement* x, const TBXAchievement* y) {
        return TBXAchievementsManager::SortsBefore(*x, *y);
    };
    std::vector<const TBXAchievement*> items;
    for (const auto& a : list) items.push_back(a.get());
    // Sixty items give 216,000 triples, where all 300 would give 27 million.
    const std::size_t n = 60;  // the triple checks on a slice
    for (std::size_t i = 0; i < n; ++i) {
        // std::sort has undefined behaviour unless its comparison is a strict weak order. The
        // loops check each part of that: no item comes before itself, no pair comes before each
        // other, the order carries over a chain of three, and so does being tied.
        EXPECT_FALSE(before(items[i], items[i]));
        for (std::size_t j = 0; j < n; ++j) {
            if (before(items[i], items[j])) {
                EXPECT_FALSE(before(items[j], items[i]));
            }
            for (std::size_t k = 0; k < n; ++k) {
                if (before(items[i], items[j]) && before(items[j], items[k])) {
                    EXPECT_TRUE(before(items[i], items[k]));
                }
                const bool ij = !before(items[i], items[j]) && !before(items[j], items[i]);
                const bool jk = !before(items[j], items[k]) && !before(items[k], items[j]);
                // If i ties with j and j with k, then i must tie with k. A comparison that skips a
                // criterion for some pairs can break this while passing the other checks.
                if (ij && jk) {
                    EXPECT_FALSE(before(items[i], items[k]) || before(items[k], items[i]));
                }
            }
        }
    }
    std::sort(items.begin(), items.end(), before);
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), before));
    EXPECT_EQ(items.front()->currentAchievementState(), AState::Achieved);
    EXPECT_EQ(items.back()->currentAchievementState(), AState::Maxed);
}

// The three-way comparison: a missing side ties; with no share begun on
// either side the target does not count and the goal id decides.
TEST_F(AchievementsManagerTest, TheComparisonTiesOnAMissingSideAndSkipsTargetsBeforeAnyShare) {
    auto small = WinAchievement("Small", 7);
    auto large = WinAchievement("Large", 5);
    // Gives Large a first target of 4 against 1 for Small, so deciding by target and deciding by
    // id would lead to opposite answers.
    large->requirementCurve = Curve({4, 6, 8}, 5);
    auto a = TBXAchievementsLibrary::CreateRuntimeAchievementFromTemplate(*small);
    auto b = TBXAchievementsLibrary::CreateRuntimeAchievementFromTemplate(*large);
    a->Initialize();
    b->Initialize();
    ASSERT_LT(a->GetProgressMaxValue(), b->GetProgressMaxValue());
    EXPECT_EQ(TBXAchievementsManager::CompareAchievementsForSorting(a.get(), nullptr), 0);
    EXPECT_EQ(TBXAchievementsManager::CompareAchievementsForSorting(nullptr, b.get()), 0);
    // Large has id 5 and Small id 7, so the lower id comes first and gives -1, although its target
    // is higher.
    EXPECT_EQ(TBXAchievementsManager::CompareAchievementsForSorting(b.get(), a.get()), -1);
    EXPECT_EQ(TBXAchievementsManager::CompareAchievementsForSorting(a.get(), b.get()), 1);
    EXPECT_EQ(TBXAchievementsManager::CompareAchievementsForSorting(a.get(), a.get()), 0);
}

// A state change to Achieved is announced and refreshes the goals badge;
// any other state change does neither.
TEST_F(AchievementsManagerTest, OnlyAnAchievedStateRefreshesTheGoalsBadge) {
    int badges = 0, announced = 0;
    manager.updateGoalsButtonBadge = [&] { ++badges; };
    manager.onAchievementWasAchieved += [&](TBXAchievement*) { ++announced; };
    goals.DoFirstUpdate();
    manager.DoFirstUpdate();
    // The two first updates may have refreshed the badge already, so counting starts again from
    // here.
    badges = 0;
    auto& a = Get(1);
    a.setCurrentAchievementState(AState::Locked);
    a.setCurrentAchievementState(AState::InProgress);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(badges, 0);
    a.setCurrentAchievementState(AState::Achieved);  // raised through the subscription
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(badges, 1);
    a.setCurrentAchievementState(AState::Maxed);
    // Calling the handler with null must not announce anything, so the count stays at 1.
    manager.HandleAchievementStateChanged(nullptr);
    EXPECT_EQ(announced, 1);
}

TEST_F(AchievementsManagerTest, TheOrderPutsTheClosestFirstAndTiesByGoalId) {
    goals.DoFirstUpdate();
    auto& a = Get(1);
    auto& c = Get(3);
    EXPECT_TRUE(TBXAchievementsManager::SortsBefore(a, c));  // equal in all else: goal id
    WinGames(1);
    std::uint32_t xp = 0;
    // A now has 1 win towards 3 and C still waits to be claimed. The order is therefore C, A, and
    // then the locked B.
    manager.TryClaimAchievement(1, xp);  // A: 1 of 3, C: achieved
    auto sorted = manager.SortAchievements(false);
    EXPECT_EQ(sorted.front()->goalID, 3);
    EXPECT_EQ(sorted.back()->goalID, 2);  // locked last
    // Passing true brings the locked achievement to the front.
    EXPECT_EQ(manager.SortAchievements(true).front()->goalID, 2);
}

TEST_F(AchievementsManagerTest, TheReminderNamesWhatIsWaitingAndFiresThreeDaysOn) {
    struct Case {
        int hour, minute;
        DateTime fire;
    };
    // The refresh is at 20:00. At 19:59 on June 1 it is still to come that day, and three days on
    // is June 4. At exactly 20:00 the next one is on June 2, which gives June 5.
    const Case cases[] = {{19, 59, DateTime(2026, 6, 4, 20, 0, 0)},
                          {20, 0, DateTime(2026, 6, 5, 20, 0, 0)}};
    for (const auto& c : cases) {
        PinnedZone::SetNow(2026, 6, 1, c.hour, c.minute);
        EXPECT_EQ(manager.GetNextRefreshDate().AddDays(3), c.fire) << c.hour << ":" << c.minute;
    }
    goals.DoFirstUpdate();
    goals.goalNotificationsEnabled = true;
    KVT::Testing::RecordingAdManager ads;
    ads.adParams["ComeBackNotificationsEnabled"] = "false";
    EXPECT_EQ(goals.GetLocalNotificationsToSchedule().size(), 5u);  // nothing near completion
    // One win leaves A and C unclaimed, which adds a sixth entry to the five goal reminders.
    WinGames(1);
    auto list = goals.GetLocalNotificationsToSchedule();
    ASSERT_EQ(list.size(), 6u);  // five goal reminders, then the achievements'
    EXPECT_EQ(list.back().requestCode, 100);
    EXPECT_EQ(list.back().body, "You have achievement rewards waiting to be claimed.");
    // Come-back reminders on and no smart scheduler: no achievements reminder.
    ads.adParams["ComeBackNotificationsEnabled"] = "true";
    EXPECT_EQ(goals.GetLocalNotificationsToSchedule().size(), 5u);
}

TEST_F(AchievementsManagerTest, StorageRoundTripsAndMergesNeverGoNegative) {
    goals.DoFirstUpdate();
    WinGames(1);
    std::uint32_t xp = 0;
    manager.TryClaimAchievement(1, xp);
    KVT::Common::KVTDictionaryStorage store;
    goals.SaveMyData(store);
    EXPECT_TRUE(store.HasKey("KVTAchievementsManager.CurrentAchievements.Id1.TimesClaimed"));
    EXPECT_EQ(store.GetInt("totalLifetimeAchievements", 0), 1);

    TBXAchievementsManager* m = &manager;
    // The total is wiped first, so the value checked after loading can only have come from the
    // store.
    m->totalNumberAchievementsClaimedOverLifetime = 0;
    m->LoadMyData(store);
    EXPECT_EQ(Get(1).timesClaimed, 1);
    EXPECT_EQ(m->totalNumberAchievementsClaimedOverLifetime, 1);

    // The cloud: A claimed twice more and 4 wins more; the counter fell.
    KVT::Common::KVTDictionaryStorage previous;
    KVT::Common::KVTDictionaryStorage incoming;
    // The merge adds the difference between incoming and previous. The total is 1 and changes by 1
    // - 5 = -4, which would give -3 and is held at 0.
    previous.SetInt("totalLifetimeAchievements", 5);
    incoming.SetInt("totalLifetimeAchievements", 1);
    // previous has no entry for A, so its old values count as zero. A goes from 1 claim to 1 + 2 =
    // 3 and from 1 win to 1 + 4 = 5.
    incoming.SetInt("KVTAchievementsManager.CurrentAchievements.Id1.TimesClaimed", 2);
    incoming.SetInt("KVTAchievementsManager.CurrentAchievements.Id1.Status", 1);
    incoming.SetInt("KVTAchievementsManager.CurrentAchievements.Id1.STAT0.StoredValue", 4);
    m->MergeNewDataFromCloud(incoming, previous);
    EXPECT_EQ(m->totalNumberAchievementsClaimedOverLifetime, 0);
    EXPECT_EQ(Get(1).timesClaimed, 3);
    EXPECT_EQ(Get(1).GetProgressCurValue(), 5);
}

// A plain TEST without the fixture, so no goals manager exists while it runs. The static queries
// must answer false and not use the null instance.
TEST(CardGameGoals, WithoutAGoalsSingletonNothingIsVisible) {
    EXPECT_EQ(TBX::Goals::TBXGoalsManager::tbxInstance(), nullptr);
    EXPECT_FALSE(TBX::Goals::TBXGoalsManager::AreGoalsVisibleToTheUserThisSession());
    EXPECT_FALSE(TBXAchievementsManager::IsAchievementsEnabled());
}

}  // namespace
}  // namespace AchievementsTest
