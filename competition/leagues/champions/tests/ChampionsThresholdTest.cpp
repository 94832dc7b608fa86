// The champions threshold strategy over the ladder of three base tiers and
// five champions tiers from B = 800 points: the target of the tier below, a
// restore that raises the points to it, the mitigation that lowers every
// target for a user placed above its points, and a new roster's starting
// points spread between the two targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "competition/leagues/champions/tests/ChampionsFixture.h"

namespace ChampionsTest {
namespace {

constexpr std::int32_t kB = 800, kStep = 500;

TEST_F(ChampionsFixture, TheTierBelowIsTheLastTierOfTheSeriesBeforeAtTheFirstTier) {
    struct Case {
        std::int32_t tier, series, previousTarget, target;
    };
    for (const Case& c :
         {Case{1, 1, kB, kB + kStep}, Case{3, 1, kB + 2 * kStep, kB + 3 * kStep},
          Case{1, 2, kB + 5 * kStep, kB + 6 * kStep}, Case{2, 2, kB + 6 * kStep, kB + 7 * kStep}}) {
        SCOPED_TRACE(std::to_string(c.tier) + "/" + std::to_string(c.series));
        auto m = Make(true);
        PlaceInChampionsTier(*m, c.tier, c.series);
        auto* threshold = m->GetChampionsManager()->GetThresholdLogic();
        ASSERT_NE(threshold, nullptr);
        EXPECT_EQ(threshold->GetPreviousChampionsTierPromotionTargetScore(), c.previousTarget);
        EXPECT_EQ(threshold->GetChampionsPromotionTargetScore(0, 0, false), c.target);
    }
}

TEST_F(ChampionsFixture, ARestoreRaisesThePointsToTheTierBelowsTargetAndNeverLowersThem) {
    auto m = Make(true);
    PlaceInChampionsTier(*m, 3, 1);
    EXPECT_EQ(m->GetPlayerCurrentPoints(), kB + 2 * kStep) << "raised from 0";
    m->humanPlayerParticipantData->SetPoints(kB + 2 * kStep + 120, true, 0, true);
    m->GetChampionsManager()->GetThresholdLogic()->OnWillRestoreChampionsTier(true);
    EXPECT_EQ(m->GetPlayerCurrentPoints(), kB + 2 * kStep + 120) << "kept";
}

// Placed in tier 3 of series 1 (tier index 5) with 900 points: the points
// cover no champions step, so M = 5 - 0 - 3 = 2 and every target drops by
// 1,000, never below B (previous) or B + 500 (current).
TEST_F(ChampionsFixture, TheMitigationLowersTheTargetsToWhereThePointsStand) {
    struct Case {
        std::int32_t points;
        bool mitigated;
        std::int32_t previousTarget, target;
    };
    for (const Case& c : {Case{900, true, kB, kB + kStep},
                          Case{kB + 2 * kStep, false, kB + 2 * kStep, kB + 3 * kStep}}) {
        SCOPED_TRACE(c.points);
        auto m = Make(true);
        PlaceInChampionsTier(*m, 3, 1);
        ASSERT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 5);
        m->humanPlayerParticipantData->SetPoints(c.points, true, 0, true);
        auto* threshold = m->GetChampionsManager()->GetThresholdLogic();
        EXPECT_EQ(threshold->NeedsPointThresholdOffsetMitigation(0), c.mitigated);
        EXPECT_EQ(threshold->ApplyPointThresholdOffsetMitigation(0), c.mitigated);
        EXPECT_EQ(threshold->pointThresholdLowerTierRequirementMitigationFactor,
                  c.mitigated ? 2 : 0);
        EXPECT_EQ(threshold->GetPreviousChampionsTierPromotionTargetScore(), c.previousTarget);
        EXPECT_EQ(threshold->GetChampionsPromotionTargetScore(0, 0, false), c.target);
        threshold->ResetChampions();
        EXPECT_EQ(threshold->pointThresholdLowerTierRequirementMitigationFactor, 0);
    }
}

TEST_F(ChampionsFixture, ANewRostersPointsSpreadEvenlyBetweenTheTwoTargets) {
    auto m = Make(true);
    PlaceInChampionsTier(*m, 2, 1);
    auto* threshold = m->GetChampionsManager()->GetThresholdLogic();
    const std::int32_t a = kB + kStep, b = kB + 2 * kStep;
    const auto values = threshold->GetPointDistributionForChampionsTier();
    const auto count = static_cast<std::int32_t>(values.size());
    ASSERT_EQ(count, m->NUM_PARTICIPANTS_IN_LEAGUE_TIER());
    ASSERT_GT(count, 1);
    EXPECT_EQ(values[0], a) << "the first position starts at the tier below's target";
    const double d = static_cast<double>(b - a) / count;
    const auto jitter = static_cast<std::int32_t>(std::ceil(d * 0.5));
    for (std::int32_t i = 1; i < count; ++i) {
        const auto centre = static_cast<std::int32_t>(std::floor(d * i + a));
        EXPECT_GE(values[i], centre - jitter - 1) << i;
        EXPECT_LE(values[i], centre + jitter + 1) << i;
    }
    EXPECT_LT(*std::max_element(values.begin(), values.end()), b + jitter + 1);
}

}  // namespace
}  // namespace ChampionsTest
