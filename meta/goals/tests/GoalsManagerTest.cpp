// The daily goals manager driven through its public operations on a pinned
// clock and zone: starter goals, daily refresh, skips and easing, the award
// with the day's bonus, and storage.
#include <gtest/gtest.h>

#include <set>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "meta/goals/KVTGoalsManager.h"
#include "meta/goals/tests/GoalsTestSupport.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace GoalsTest {
namespace {

using namespace KVT::Goals;

// A library of six goals per difficulty (ids 10+, 20+, 30+), three extra
// goals, and starter lists of three per difficulty.
std::shared_ptr<KVTGoalLibrary> MakeLibrary(bool starters = true) {
    auto lib = std::make_shared<KVTGoalLibrary>();
    const GoalDifficulty ds[] = {GoalDifficulty::Easy, GoalDifficulty::Medium,
                                 GoalDifficulty::Hard};
    for (int d = 0; d < 3; ++d) {
        for (int i = 0; i < 6; ++i) {
            // Ids show the difficulty at a glance: the second hard goal has d = 2 and i = 1, which
            // gives 10 * 3 + 1 = 31.
            const int id = 10 * (d + 1) + i;
            auto g = WinGoal("G" + std::to_string(id), id, ds[d], 1, 50);
            // Only the hard goals 30 to 32 may fill the extra slot.
            g->canBeExtraGoal = d == 2 && i < 3;
            // Set on every goal but paid only to the one in the extra slot: that goal earns 50 +
            // 25 = 75, while the same goal in a normal slot earns 50.
            g->extraXpBonus = 25;
            lib->allGoals_.push_back(g);
        }
    }
    lib->starterGoals = std::make_shared<KVTStarterGoalLibrary>();
    // The starter library exists even when its lists stay empty; the first day then draws from
    // allGoals_ straight away.
    if (starters) {
        for (int i = 0; i < 3; ++i) {
            lib->starterGoals->easyGoals.push_back(
                WinGoal("SE" + std::to_string(i), 100 + i, GoalDifficulty::Easy));
            lib->starterGoals->mediumGoals.push_back(
                WinGoal("SM" + std::to_string(i), 200 + i, GoalDifficulty::Medium));
            lib->starterGoals->hardGoals.push_back(
                WinGoal("SH" + std::to_string(i), 300 + i, GoalDifficulty::Hard));
        }
    }
    return lib;
}

// Holds what a manager needs around it: a fixed zone and clock, recorders for analytics and
// progression, and a scripted game. The tests move the clock themselves and then call OnAppResume
// or DoUpdate, since a new time alone refreshes nothing.
class GoalsManagerTest : public ::testing::Test {
protected:
    GoalsManagerTest() {
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        PinnedZone::SetNow(2026, 6, 1, 12);
    }
    // The analytics recorder is a member and dies after this body, so the global pointer to it has
    // to be cleared first.
    ~GoalsManagerTest() override { KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr); }

    // Builds a manager that has not drawn any goals yet, so a test can load a save or change the
    // clock before DoFirstUpdate.
    std::unique_ptr<KVTGoalsManager> Make(bool extra = false, bool starters = true) {
        auto lib = MakeLibrary(starters);
        // The fixed seed makes the draws repeatable. The library only points at this object, and a
        // second Make replaces it, so a manager made earlier may still be read but must not draw
        // goals again.
        random = std::make_unique<KVT::Common::KVTRandom>(3);
        lib->random = random.get();
        auto m = std::make_unique<KVTGoalsManager>(lib, extra);
        m->SetGoalGameLogic(&game);
        return m;
    }
    std::vector<std::string> Names(const KVTGoalsManager& m) const {
        std::vector<std::string> names;
        for (auto* g : m.GetActiveGoals()) names.push_back(g->name);
        return names;
    }
    // Plays one whole game in the order the manager expects: deal, GameDealt, GameWon. The game's
    // own flag is lowered by hand at the end. A test that wins twice passes another order string
    // so that the second game is a different deal.
    void WinAGame(KVTGoalsManager& m, const std::string& order = "ORDER") {
        game.Deal(DealType::Random, order);
        m.GameDealt();
        m.GameWon();
        game.inProgress = false;
    }
    std::int32_t EventCount(std::string_view name) const {
        std::int32_t n = 0;
        // Adds the comparison itself, which is 1 for a match and 0 otherwise.
        for (const auto& e : analytics.events) n += e.name == name;
        return n;
    }

    PinnedZone zone{"UTC0"};
    KVT::Platform::RecordingAnalyticsManager analytics;
    // Never passed to the manager, yet it receives the experience of the awards; it only has to
    // exist while a game is won.
    KVT::Testing::RecordingProgressionManager progression;
    ScriptedGame game;
    std::unique_ptr<KVT::Common::KVTRandom> random;
};

// Each starter list has its own position. Easy and hard give one goal a day for three days; medium
// loses one more to the skip, so its third goal is used on day two and day three already has a
// drawn goal in slot 1.
TEST_F(GoalsManagerTest, TheFirstDaysGiveTheStarterGoalsInOrderThenDrawnGoals) {
    auto m = Make();
    m->DoFirstUpdate();
    EXPECT_EQ(Names(*m), (std::vector<std::string>{"SE0", "SM0", "SH0"}));
    EXPECT_TRUE(m->GetActiveGoalAtIndex(0)->isStarterGoal);
    m->SkipGoalAtIndex(1);  // a skip on day one takes the next starter goal
    EXPECT_EQ(m->GetActiveGoalAtIndex(1)->name, "SM1");
    PinnedZone::SetNow(2026, 6, 2, 9);
    m->OnAppResume();
    EXPECT_EQ(Names(*m), (std::vector<std::string>{"SE1", "SM2", "SH1"}));
    // The old set keeps what was in the slot when the day ended, so it holds SM1 and not the
    // skipped SM0.
    EXPECT_EQ(m->GetOldGoalAtIndex(1)->name, "SM1");
    PinnedZone::SetNow(2026, 6, 3, 9);
    m->OnAppResume();
    EXPECT_EQ(Names(*m)[0], "SE2");
    // rfind with position 0 tests for a prefix: 0 would mean that the name starts with SM.
    EXPECT_NE(Names(*m)[1].rfind("SM", 0), 0u);  // the medium starters ran out
    PinnedZone::SetNow(2026, 6, 4, 9);
    m->OnAppResume();
    for (auto* g : m->GetActiveGoals()) EXPECT_FALSE(g->isStarterGoal) << g->name;
    // Four days of three goals make 12. The goal that came from the skip on day one is not counted
    // as assigned.
    EXPECT_EQ(EventCount("GoalAssigned"), 12);
}

// The higher the slot, the more skips it takes to reach easy goals: slot 2 gives medium for three
// skips and easy from the fourth, slot 1 stays medium for two and gives easy on the third, and
// slot 0 is easy throughout.
TEST_F(GoalsManagerTest, SkippedGoalsAreEasedBySkipCountUntilTheNextDay) {
    struct Case {
        std::int32_t slot;
        std::vector<GoalDifficulty> afterSkips;
    };
    const Case cases[] = {
        {2,
         {GoalDifficulty::Medium, GoalDifficulty::Medium, GoalDifficulty::Medium,
          GoalDifficulty::Easy, GoalDifficulty::Easy}},
        {1, {GoalDifficulty::Medium, GoalDifficulty::Medium, GoalDifficulty::Easy}},
        {0, {GoalDifficulty::Easy, GoalDifficulty::Easy}},
    };
    for (const auto& c : cases) {
        // The pass before this one ended on 2 June, so the clock has to go back before a new
        // manager starts its first day.
        PinnedZone::SetNow(2026, 6, 1, 12);
        // Starter goals are left out because a skip on the first day would take the next one from
        // the list instead of easing the slot.
        auto m = Make(false, false);
        m->DoFirstUpdate();
        for (std::size_t i = 0; i < c.afterSkips.size(); ++i) {
            m->SkipGoalAtIndex(c.slot);
            const KVTGoal* g = m->GetActiveGoalAtIndex(c.slot);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->difficulty, c.afterSkips[i]) << "slot " << c.slot << " skip " << i + 1;
            // The slot number equals the difficulty it normally holds, so a goal is eased exactly
            // when the two differ. A medium goal in slot 1 is not eased, the same difficulty in
            // slot 2 is.
            EXPECT_EQ(g->isEased, static_cast<std::int32_t>(c.afterSkips[i]) != c.slot);
        }
        PinnedZone::SetNow(2026, 6, 2, 12);
        m->OnAppResume();
        EXPECT_EQ(static_cast<std::int32_t>(m->GetActiveGoalAtIndex(c.slot)->difficulty), c.slot);
        EXPECT_FALSE(m->GetActiveGoalAtIndex(c.slot)->isEased);
    }
}

TEST_F(GoalsManagerTest, ASkippedGoalIsNotOfferedAgainTheSameDay) {
    auto m = Make(false, false);
    m->DoFirstUpdate();
    std::set<std::int32_t> skipped;
    for (int i = 0; i < 3; ++i) {
        // The id must be noted before the skip, which replaces the goal in the slot.
        skipped.insert(m->GetActiveGoalAtIndex(0)->goalID);
        m->SkipGoalAtIndex(0);
        EXPECT_FALSE(skipped.contains(m->GetActiveGoalAtIndex(0)->goalID));
    }
    EXPECT_EQ(skipped.size(), 3u);
    std::vector<std::int32_t> ring(m->skippedGoals().begin(), m->skippedGoals().end());
    // Compared as sets, because the order in the ring does not matter here. An unused entry would
    // read 0 and break the equality, so the three skips must have filled the ring.
    EXPECT_EQ(std::set<std::int32_t>(ring.begin(), ring.end()), skipped);
    EXPECT_EQ(EventCount("GoalReplaced"), 3);
    // A skip outside the slots counts nothing.
    m->SkipGoalAtIndex(7);
    // Still 3 after the call with slot 7, which is past the last slot.
    EXPECT_EQ(m->numTotalGoalsSkipped(), 3);
}

TEST_F(GoalsManagerTest, TheWinCompletingTheDayPaysTheGoalsAndTheBonusOnce) {
    auto m = Make(true);
    m->DoFirstUpdate();
    ASSERT_EQ(m->numGoalSlots(), 4);
    EXPECT_TRUE(m->GetActiveGoalAtIndex(3)->isExtraGoal);
    WinAGame(*m);
    // Three goals of 50, the extra goal's 50 + 25, the bonus of 300.
    EXPECT_EQ(progression.totalExp, 50u * 3 + 75 + 300);
    EXPECT_EQ(m->totalXPEarnedFromGoals, 50 * 3 + 75 + 300);
    EXPECT_EQ(m->numTimesBonusEarned, 1);
    EXPECT_EQ(m->numExtraGoalsWon, 1);
    // One delta for each of the four goals and one for the bonus.
    EXPECT_EQ(m->goalsProgressionDeltas.size(), 5u);
    EXPECT_TRUE(m->AreAllNormalGoalsAwarded());
    EXPECT_EQ(EventCount("BonusCompleted"), 1);
    // Nothing is left to complete that day, so a further win on another deal must leave the bonus
    // count and the experience as they were.
    WinAGame(*m, "OTHER");
    EXPECT_EQ(m->numTimesBonusEarned, 1);
    EXPECT_EQ(progression.totalExp, 50u * 3 + 75 + 300);
    m->MarkAllAwardedGoalsAsShown();
    // Marking the awards as shown moves the goals out of the awarded state, which is why this is
    // checked after the sums and AreAllNormalGoalsAwarded.
    EXPECT_FALSE(m->IsAnyGoalAwarded());
}

TEST_F(GoalsManagerTest, AQuickSkipOfTheAwardReleasesEveryDeltaOnceAndMarksTheGoalsSeen) {
    auto m = Make();
    m->DoFirstUpdate();
    WinAGame(*m);
    ASSERT_EQ(m->goalsProgressionDeltas.size(), 4u);  // three goals and the bonus
    // The awards wait in two places, the manager's own queue and the progression's. The skip below
    // has to release both in step: it empties the first and dequeues four times from the second.
    ASSERT_EQ(progression.deltas.size(), 4u);
    int skipped = 0;
    m->onAwardSequenceSkipped += [&] { ++skipped; };
    m->AwardAndUpdateGoalsDuringSimpleSkipOfGoalsAnimationSequence();
    EXPECT_TRUE(m->goalsProgressionDeltas.empty());
    EXPECT_EQ(progression.dequeues, 4);
    EXPECT_EQ(skipped, 1);
    EXPECT_TRUE(m->isSkippingGoalAwardSequence);
    EXPECT_FALSE(m->IsAnyGoalAwarded());
    // The lower layers' own drain takes only the goals' queue.
    WinAGame(*m, "NEXT");
    // The goals were already paid, so this second win queued nothing and there is no delta to
    // take.
    EXPECT_FALSE(m->DequeueGoalsProgressionDelta());
}

TEST_F(GoalsManagerTest, TheBonusWaitsForTheLastNormalGoal) {
    auto m = Make(true, false);
    m->DoFirstUpdate();
    // Only the extra goal and the easy goal can be met today.
    for (int slot : {1, 2}) {
        auto* g = m->GetActiveGoalAtIndex(slot);
        // Raises the target of the medium and hard goals from one win to two. The cast relies on
        // WinGoal putting a KVTGoalStatInt first, so it must change along with that helper.
        static_cast<KVTGoalStatInt*>(g->stats[0].get())->backingLogicalOp.storedRhs = 2;
    }
    WinAGame(*m);
    // The extra goal is already won here, but it neither completes the day nor stands in for a
    // missing normal goal.
    EXPECT_EQ(m->numTimesBonusEarned, 0);
    EXPECT_EQ(m->numExtraGoalsWon, 1);
    EXPECT_EQ(m->numEasyGoalsWon, 1);
    WinAGame(*m, "SECOND");
    EXPECT_EQ(m->numTimesBonusEarned, 1);
    EXPECT_EQ(m->numMediumGoalsWon, 1);
    EXPECT_EQ(m->numHardGoalsWon, 1);
}

// Covers both ways to a new set: the countdown that runs in DoUpdate while the game is open, and
// the check against the clock in OnAppResume.
TEST_F(GoalsManagerTest, TheSetIsReplacedWithinAFrameOfMidnightAndWhenTheClockGoesBack) {
    auto m = Make(false, false);
    PinnedZone::SetNow(2026, 6, 1, 23, 59);
    m->DoFirstUpdate();
    m->DoUpdate({11.0f, 11.0f});  // syncs the countdown: 60 s left
    EXPECT_NEAR(m->approxSecondsToRefreshTime, 60.0f, 1.0f);
    PinnedZone::SetNow(2026, 6, 2, 0, 0);
    m->DoUpdate({30.0f, 30.0f});
    // The clock already shows midnight, yet this frame keeps the old set; the next one, half a
    // second later, replaces it.
    EXPECT_FALSE(m->hasOldGoals());
    m->DoUpdate({30.5f, 30.5f});
    EXPECT_TRUE(m->hasOldGoals());
    EXPECT_EQ(m->nextGoalRefreshTime(), DateTime(2026, 6, 3, 0, 0, 0));
    // The clock set back a day: the next resume refreshes; within the day not.
    PinnedZone::SetNow(2026, 6, 2, 8);
    m->OnAppResume();
    const auto today = Names(*m);
    PinnedZone::SetNow(2026, 6, 1, 8);
    m->OnAppResume();
    // The set in play was due to last until 3 June, and a clock at 1 June is more than a day short
    // of that, so it is replaced instead of staying for two days.
    EXPECT_NE(Names(*m), today);
    const auto afterBack = Names(*m);
    PinnedZone::SetNow(2026, 6, 1, 7);
    m->OnAppResume();
    // The new set belongs to 1 June, so moving from 8:00 back to 7:00 stays within its day and
    // changes nothing.
    EXPECT_EQ(Names(*m), afterBack);
}

TEST_F(GoalsManagerTest, StorageRoundTripsAndRestoresGoalsByName) {
    auto m = Make(true);
    m->DoFirstUpdate();
    // Uses up SH1 as well as SH0, which is why the next hard index in the save is 2.
    m->SkipGoalAtIndex(2);
    WinAGame(*m);
    KVT::Common::KVTDictionaryStorage store;
    m->SaveMyData(store);
    EXPECT_TRUE(store.HasKey("KVTGoalsManager.SkippedGoals.Skip0"));
    EXPECT_EQ(store.GetString("KVTGoalsManager.CurrentGoals.Slot0.TypeID", std::nullopt), "SE0");
    EXPECT_EQ(store.GetInt("KVTGoalsManager.StarterGoals.NextHardGoalIndex", 0), 2);

    // Loads into a manager with its own library. The save holds goal names, so each goal is looked
    // up there by name and then given its saved state.
    auto back = Make(true);
    back->LoadMyData(store);
    EXPECT_EQ(Names(*back), Names(*m));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(back->GetActiveGoalAtIndex(i)->currentGoalState(),
                  m->GetActiveGoalAtIndex(i)->currentGoalState());
    }
    EXPECT_EQ(back->numHardGoalsSkipped, 1);
    EXPECT_EQ(back->skippedGoals(), m->skippedGoals());
    EXPECT_EQ(back->totalXPEarnedFromGoals, m->totalXPEarnedFromGoals);
    EXPECT_EQ(back->starterGoalsController().nextHardGoal, 2);
    // Starting again on the day of the save keeps the goals, but awards that were waiting to be
    // shown now count as shown.
    back->DoFirstUpdate();  // the same day: no refresh, awards shown
    EXPECT_EQ(Names(*back), Names(*m));
    EXPECT_FALSE(back->IsAnyGoalAwarded());
}

TEST_F(GoalsManagerTest, LoadingCopesWithOldAndDamagedSaves) {
    KVT::Common::KVTDictionaryStorage store;
    {
        auto m = Make(false, false);
        m->DoFirstUpdate();
        // A day has to pass before saving, otherwise there would be no old goals in the save to
        // damage.
        PinnedZone::SetNow(2026, 6, 2, 12);
        m->OnAppResume();
        m->SaveMyData(store);
    }
    EXPECT_FALSE(store.HasKey("KVTGoalsManager.SkippedGoals.Skip0"));
    store.SetInt("KVTGoalsManager.SkippedGoals.Skip0", 10);  // ignored with no skips counted
    store.SetString("KVTGoalsManager.CurrentGoals.Slot1.TypeID", "Retired");
    store.SetString("KVTGoalsManager.OldGoals.Slot2.TypeID", "Retired");
    store.SetInt("numEasyGoalsWon", -3);
    // A refresh time saved at 20:30 reads back as 00:30 of the same day.
    store.SetLong("KVTGoalsManager.RefreshDate", DateTime(2026, 6, 3, 20, 30, 0).Ticks());
    // Has to exist before LoadMyData, since the warnings checked below are raised during the load.
    WarningCapture warnings;
    auto back = Make(false, false);
    back->LoadMyData(store);
    EXPECT_EQ(back->skippedGoals()[0], 0);
    // One unknown name among the old goals drops the whole old set, while an unknown current goal
    // only costs its own slot.
    EXPECT_FALSE(back->hasOldGoals());
    ASSERT_NE(back->GetActiveGoalAtIndex(1), nullptr);
    EXPECT_EQ(back->GetActiveGoalAtIndex(1)->currentGoalState(), GoalState::InProgress);
    // The lost goal is replaced by a fresh one of the slot's usual difficulty, so the player still
    // has something to do there.
    EXPECT_EQ(back->GetActiveGoalAtIndex(1)->difficulty, GoalDifficulty::Medium);
    // A negative count is read as 0 and reported under its key.
    EXPECT_EQ(back->numEasyGoalsWon, 0);
    EXPECT_EQ(back->nextGoalRefreshTime(), DateTime(2026, 6, 3, 0, 30, 0));
    EXPECT_TRUE(warnings.Contains("Retired"));
    EXPECT_TRUE(warnings.Contains("old goals are dropped"));
    EXPECT_TRUE(warnings.Contains("numEasyGoalsWon"));
    // A first start (no refresh date) leaves the slots for the first update.
    KVT::Common::KVTDictionaryStorage empty;
    auto fresh = Make();
    fresh->LoadMyData(empty);
    EXPECT_TRUE(fresh->GetActiveGoals().empty());
    fresh->DoFirstUpdate();
    EXPECT_EQ(fresh->GetActiveGoals().size(), 3u);
}

TEST_F(GoalsManagerTest, AResetGoesBackToTheStarterGoals) {
    auto m = Make();
    m->DoFirstUpdate();
    WinAGame(*m);
    int badgeUpdates = 0;
    m->updateGoalsButtonBadge = [&badgeUpdates] { ++badgeUpdates; };
    m->OnGoalsTutorialWasShown();
    EXPECT_EQ(badgeUpdates, 1) << "the tutorial seen updates the goals button's badge";
    // Moved away from its default so that the reset has something to restore.
    m->goalAnimationsEnabled = false;
    m->ResetToFTUE();
    // The names begin at 0 again, so the reset also puts the starter positions back to the start
    // of each list.
    EXPECT_EQ(Names(*m), (std::vector<std::string>{"SE0", "SM0", "SH0"}));
    EXPECT_EQ(m->numTotalGoalsWon(), 0);
    EXPECT_EQ(m->totalXPEarnedFromGoals, 0);
    EXPECT_FALSE(m->hasEverShownGoalsTutorial);
    EXPECT_TRUE(m->goalAnimationsEnabled);
}

TEST_F(GoalsManagerTest, GoalDealsAndReportingFollowTheGoals) {
    auto m = Make();
    m->DoFirstUpdate();
    m->DealGameForGoalAtIndex(0);
    EXPECT_EQ(game.entryPoint, "Goal");
    EXPECT_EQ(game.dealtFor.size(), 1u);
    // True as soon as the deal is asked for. The first GameDealt after that belongs to the goal
    // and keeps it true; the second is some other deal and ends it.
    EXPECT_TRUE(m->IsGoalsDealInProgress());
    game.Deal();
    m->GameDealt();
    EXPECT_TRUE(m->IsGoalsDealInProgress());  // the goal's own deal
    m->GameDealt();
    EXPECT_FALSE(m->IsGoalsDealInProgress());
    game.topScreenDeals = true;
    m->DealGameForGoalAtIndex(1);
    // With topScreenDeals set the game is not asked to deal, so the count stays at the one from
    // slot 0.
    EXPECT_EQ(game.dealtFor.size(), 1u);
    EXPECT_TRUE(m->IsCurrentGameValidForGoalAtIndex(0));
    EXPECT_FALSE(m->IsSpecificDealRequiredForGoalAtIndex(0));

    WinAGame(*m);
    std::map<std::string, std::string, std::less<>> p;
    m->AddGoalsParameters(p);
    EXPECT_EQ(p["progression_goalscompletedtotal"], "3");
    // Three goals of 50 and the bonus of 300; there is no extra goal in this set.
    EXPECT_EQ(p["progression_goalsxp"], "450");
    EXPECT_EQ(p["setting_goalanimations"], "True");
    KVT::Common::KVTPlayerData data;
    m->goalsBadgeCount = [] { return 12; };
    m->PopulatePlayerData(data);
    // The count goes out as text and is capped: 12 becomes 9+.
    EXPECT_EQ(std::get<std::string>(data["parameter_badge_num_showed_toolbar"]), "9+");
}

}  // namespace
}  // namespace GoalsTest
