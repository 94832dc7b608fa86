// Achievement curves, tiers, claims and catch-up.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "meta/achievements/TBXAchievementsLibrary.h"
#include "meta/achievements/tests/AchievementsTestSupport.h"

namespace AchievementsTest {
namespace {

using TBX::Achievements::TBXAchievementsLibrary;

// Tests single achievements, without a goals manager passing them the games. Live turns a template
// into a runtime copy in a chosen state, and Win feeds it won games. The number of claims selects
// the target from the requirement curve, so tests that set timesClaimed directly call Initialize
// again before reading targets or shares. The later cases add progress made elsewhere and saved
// data, both sound and damaged.
TEST(AchievementCurve, ListedValuesThenStepsThenTheCap) {
    struct Case {
        std::optional<std::int32_t> cap;
        std::int32_t claims;
        std::int32_t value;
    };
    // The list is 10, 25, 50 and the step is 50. Three claims give 50 + 50 = 100, four give 50 + 2
    // * 50 = 150, and a cap of 120 cuts that to 120. A negative count gives 0.
    const Case cases[] = {
        {std::nullopt, -1, 0}, {std::nullopt, 0, 10},  {std::nullopt, 1, 25},
        {std::nullopt, 2, 50}, {std::nullopt, 3, 100}, {std::nullopt, 4, 150},
        {120, 2, 50},          {120, 3, 100},          {120, 4, 120},
        {40, 2, 50},  // listed values are never capped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Curve({10, 25, 50}, 50, c.cap)->GetValue(c.claims), c.value)
            << "claims " << c.claims << " cap " << c.cap.value_or(-1);
    }
}

TEST(Achievement, AFinalValueOutsideItsRangeActsAsTheMaximum) {
    // Values from 1 to 99998 are read as authored. Zero, negatives and anything from 99999 up are
    // read as 99999.
    for (auto [authored, read] : std::vector<std::pair<int, int>>{
             {0, 99999}, {-5, 99999}, {99999, 99999}, {150000, 99999}, {1, 1}, {99998, 99998}}) {
        TBXAchievement a;
        a.finalValue_ = authored;
        EXPECT_EQ(a.finalValue(), read) << authored;
    }
}

// Works on a copy, so the template can be reused for further copies. The state is set after
// Initialize, so the caller's choice is the one that stands.
std::unique_ptr<TBXAchievement> Live(const TBXAchievement& t, AState state = AState::InProgress) {
    auto a = TBXAchievementsLibrary::CreateRuntimeAchievementFromTemplate(t);
    EXPECT_TRUE(a->Initialize());
    a->setCurrentAchievementState(state);
    return a;
}

// Calls the achievement directly, so no manager or level lock comes between. Deal names start
// again at D0 on each call.
void Win(TBXAchievement& a, ScriptedGame& game, int times) {
    for (int i = 0; i < times; ++i) {
        game.Deal(DealType::Random, "D" + std::to_string(i));
        a.ProcessGameWon(&game);
    }
}

TEST(Achievement, ClaimsRaiseTheTargetUntilTheFinalClaimMaxesIt) {
    KVT::Testing::RecordingProgressionManager progression;
    auto a = Live(*WinAchievement("Wins", 1, 5));
    ScriptedGame game;
    std::uint32_t xp = 0;
    std::optional<KVT::Common::KVTProgressionDelta> delta;
    // A refused claim must leave the XP output untouched, as the next line checks.
    EXPECT_FALSE(a->ClaimAchievement(xp, delta, false));  // not achieved yet
    EXPECT_EQ(xp, 0u);
    struct Step {
        int wins;
        std::uint32_t xp;
        AState after;
        std::int32_t nextTarget;
    };
    // Wins add up across claims. One win meets target 1, two more make 3, and two more make 5,
    // where the last claim pays 500 and the target stays at 5. The total is 10 + 20 + 500 = 530.
    const Step steps[] = {
        {1, 10, AState::InProgress, 3}, {2, 20, AState::InProgress, 5}, {2, 500, AState::Maxed, 5}};
    for (const auto& s : steps) {
        Win(*a, game, s.wins);
        ASSERT_EQ(a->currentAchievementState(), AState::Achieved);
        EXPECT_TRUE(a->ClaimAchievement(xp, delta, false));
        EXPECT_EQ(xp, s.xp);
        EXPECT_EQ(a->currentAchievementState(), s.after);
        EXPECT_EQ(a->GetProgressMaxValue(), s.nextTarget);
    }
    EXPECT_EQ(progression.totalExp, 530u);
    EXPECT_EQ(progression.deltas.size(), 3u);
    EXPECT_TRUE(a->ClaimAchievement(xp, delta, true) == false);
}

TEST(Achievement, TierShareAndEqualTiers) {
    auto t = WinAchievement("Flat", 2);
    // After one claim the tier runs from 4 to 4 and has no width, so a plain division would be by
    // zero. The share must be 0 before the target is reached and 1 once it is.
    t->requirementCurve = Curve({4, 4, 4}, 0);
    auto a = Live(*t);
    a->timesClaimed = 1;
    a->Initialize();
    EXPECT_EQ(a->GetAchievementPercentageCompletedWithinCurrentTier(), 0.0f);
    ScriptedGame game;
    Win(*a, game, 4);
    EXPECT_EQ(a->GetAchievementPercentageCompletedWithinCurrentTier(), 1.0f);

    auto b = Live(*WinAchievement("Wins", 3, 50));
    b->timesClaimed = 2;  // the tier from 3 to 5
    b->Initialize();
    // Four wins in the tier from 3 to 5 give (4 - 3) / (5 - 3) = 0.5, with 5 - 4 = 1 win to go.
    Win(*b, game, 4);
    EXPECT_FLOAT_EQ(b->GetAchievementPercentageCompletedWithinCurrentTier(), 0.5f);
    EXPECT_EQ(b->GetValueUntilNextTier(), 1);
    EXPECT_EQ(Live(*WinAchievement("L", 4), AState::Locked)->GetGoalDisplayDescription(false),
              "Locked");
}

TEST(Achievement, CatchUpCountsClaimsMadeElsewhereOnce) {
    TestCardGameGoalsManager goals;
    TBX::Achievements::TBXAchievementsManager manager(nullptr);
    auto a = Live(*WinAchievement("Wins", 1, 50));
    ScriptedGame game;
    Win(*a, game, 1);
    ASSERT_EQ(a->currentAchievementState(), AState::Achieved);
    // Read after the first win, so the completion that win caused is not part of the difference
    // checked below.
    const auto before = manager.totalNumberAchievementsCompletedOverLifetime;
    // Two claims and four wins elsewhere: five wins, target 5 after two claims.
    a->CatchUpToExternalProgress(4, 2, false);
    EXPECT_EQ(a->timesClaimed, 2);
    EXPECT_EQ(a->GetProgressMaxValue(), 5);
    // One completion for the claims, one for the tier now met.
    EXPECT_EQ(manager.totalNumberAchievementsCompletedOverLifetime - before, 2);
    EXPECT_EQ(a->currentAchievementState(), AState::Achieved);
    a->CatchUpToExternalProgress(0, 0, true);  // nothing to catch up: unchanged
    EXPECT_EQ(a->currentAchievementState(), AState::Achieved);
    // The last argument takes effect only with something to catch up: with zero claims it changed
    // nothing above, and with one claim it maxes the achievement.
    a->CatchUpToExternalProgress(0, 1, true);
    EXPECT_EQ(a->currentAchievementState(), AState::Maxed);
}

TEST(Achievement, SavedAchievementsReadBackAndDamagedOnesLoadSafely) {
    auto t = WinAchievement("Wins", 7, 5);
    auto a = Live(*t);
    a->timesClaimed = 1;  // the tier from 1 to 3
    a->Initialize();
    ScriptedGame game;
    Win(*a, game, 2);
    ASSERT_EQ(a->currentAchievementState(), AState::InProgress);
    KVT::Common::KVTDictionaryStorage store;
    store.SaveMyDataWithPrefix(*a, "A.");
    // Starts as Locked, so the in-progress state checked below can only have come from the store.
    auto back = Live(*t, AState::Locked);
    store.LoadMyDataWithPrefix(*back, "A.");
    EXPECT_EQ(back->timesClaimed, 1);
    EXPECT_EQ(back->currentAchievementState(), a->currentAchievementState());
    EXPECT_EQ(back->GetProgressCurValue(), 2);
    EXPECT_EQ(back->GetProgressMaxValue(), 3);

    WarningCapture warnings;
    // An impossible claim count outweighs the stored status: the achievement loads as maxed
    // although the status says 1.
    store.SetInt("A.TimesClaimed", 40);  // past the final tier
    store.SetInt("A.Status", 1);
    auto maxed = Live(*t);
    store.LoadMyDataWithPrefix(*maxed, "A.");
    EXPECT_EQ(maxed->currentAchievementState(), AState::Maxed);
    // The claim count is made valid again, so the unknown status 12 is the only damage in this
    // load. It falls back to in progress.
    store.SetInt("A.TimesClaimed", 1);
    store.SetInt("A.Status", 12);
    auto odd = Live(*t);
    store.LoadMyDataWithPrefix(*odd, "A.");
    EXPECT_EQ(odd->currentAchievementState(), AState::InProgress);
    // One warning for each of the two damaged loads.
    EXPECT_EQ(warnings.lines.size(), 2u);

    // Nothing saved: open, whatever the copy held; its text names it so.
    KVT::Common::KVTDictionaryStorage empty;
    auto fresh = Live(*t, AState::Locked);
    empty.LoadMyDataWithPrefix(*fresh, "A.");
    EXPECT_EQ(fresh->currentAchievementState(), AState::InProgress);
    EXPECT_EQ(fresh->ToString(),
              "KVTAchievement Name: Wins RuntimeInstance: True Status: InProgress");
}

}  // namespace
}  // namespace AchievementsTest
