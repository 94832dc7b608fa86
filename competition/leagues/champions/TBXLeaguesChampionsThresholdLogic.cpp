/*
 * Gives each champions tier a fixed score and lets a participant promote on reaching it, with no
 * time frame involved. Targets follow one formula, base points plus one step per tier climbed
 * across all series, and the previous tier's target marks the lower end of the current band. The
 * point distribution is spread over that band, and the user is lifted to its lower end before a
 * tier is restored. A saved mitigation factor lowers targets by whole steps for a user far below
 * the band, so load it before reading targets.
 */
#include "competition/leagues/champions/TBXLeaguesChampionsThresholdLogic.h"

#include <algorithm>
#include <cmath>

#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace TBX::Leagues {

namespace {
constexpr std::int32_t kStep = TBXLeaguesChampionsManager::POINTS_PER_CHAMPIONS_TIER;
}

void TBXLeaguesChampionsThresholdLogic::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // A missing entry loads as 0, which means no mitigation, since the target formula acts only on
    // values of 1 or more.
    pointThresholdLowerTierRequirementMitigationFactor =
        reader.GetInt(KEY_POINT_THRESHOLD_LOWER_TIER_REQS_FACTOR, 0);
}

void TBXLeaguesChampionsThresholdLogic::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(KEY_POINT_THRESHOLD_LOWER_TIER_REQS_FACTOR,
                  pointThresholdLowerTierRequirementMitigationFactor);
}

std::int32_t TBXLeaguesChampionsThresholdLogic::UserPoints() const {
    return champions_.leaguesManager().GetPlayerCurrentPoints();
}

std::int32_t TBXLeaguesChampionsThresholdLogic::GetEstimatedPointsToPromote() {
    return champions_.leaguesManager().GetRequiredProgressForNextTier();
}

bool TBXLeaguesChampionsThresholdLogic::CanPromotePlayer(
    const TBXLeaguesParticipantData& participant, bool /*ignorePromotionTimeFrame*/) {
    return participant.currentPoints >= GetChampionsPromotionTargetScore(0, 0, false);
}

std::int32_t TBXLeaguesChampionsThresholdLogic::GetChampionsPromotionTargetScore(
    std::int32_t argTier, std::int32_t argSeries, bool isAPreviousTier) const {
    const auto tier = champions_.GetCurrentChampionTier();
    if (!tier) return 0;
    const auto& config = champions_.leaguesManager().leaguesConfiguration;
    const std::int64_t base = config.GetBaseChampionsTierPoints();
    const auto count = static_cast<std::int64_t>(config.championsTierDefinitions().size());
    // An argument below 1 selects the current tier or series, so 0, 0 asks for the user's own
    // target.
    const std::int64_t t = argTier < 1 ? tier->tierNumber : argTier;
    const std::int64_t s = argSeries < 1 ? champions_.GetCurrentChampionSeries() : argSeries;
    // With 3 tiers per series, tier 2 of series 2 is 2 + 3 * 1 = 5 steps above the base. The
    // 64-bit arithmetic keeps large series from overflowing before the final clamp.
    const std::int64_t target = base + (t + count * (s - 1)) * kStep;
    const std::int64_t m = pointThresholdLowerTierRequirementMitigationFactor;
    std::int64_t result = target;
    if (m >= 1) {
        const std::int64_t lowered = target - m * kStep;
        // The floors differ by one step so that the band keeps its width under heavy mitigation.
        // At 5 steps, a factor of 2 gives 3 steps; a factor of 7 gives base + 1 step, or the base
        // for a previous tier.
        result = std::max(lowered, isAPreviousTier ? base : base + kStep);
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(result, INT32_MIN, INT32_MAX));
}

std::int32_t TBXLeaguesChampionsThresholdLogic::GetPreviousChampionsTierPromotionTargetScore()
    const {
    const auto tier = champions_.GetCurrentChampionTier();
    if (!tier) return 0;
    const auto count = static_cast<std::int32_t>(
        champions_.leaguesManager().leaguesConfiguration.championsTierDefinitions().size());
    std::int32_t t = tier->tierNumber - 1;
    std::int32_t s = champions_.GetCurrentChampionSeries();
    if (tier->tierNumber <= 1) {
        // Below tier 1 lies the last tier of the series before.
        t = count;
        s -= 1;
    }
    // Must come before the call below, which would read a series of 0 as the current one.
    if (s < 1) return champions_.leaguesManager().leaguesConfiguration.GetBaseChampionsTierPoints();
    return GetChampionsPromotionTargetScore(t, s, true);
}

std::vector<std::int32_t>
TBXLeaguesChampionsThresholdLogic::GetPointDistributionForChampionsTier() {
    auto& leagues = champions_.leaguesManager();
    const std::int32_t a = GetPreviousChampionsTierPromotionTargetScore();
    const std::int32_t b = GetChampionsPromotionTargetScore(0, 0, false);
    const std::int32_t count = std::max(0, leagues.NUM_PARTICIPANTS_IN_LEAGUE_TIER());
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(count));
    // From 1000 to 1300 with 30 slots, d is 10 and the spread 5, so slot 6 lands around 1060, give
    // or take 5. Slot 0 stays exactly on the lower end. The values are not sorted afterwards, and
    // neighbours can swap when rounding widens the spread.
    const double d = count > 0 ? static_cast<double>(b - a) / count : 0.0;
    const double spread = std::ceil(d * 0.5);
    for (std::int32_t i = 0; i < count; ++i) {
        const double j = i == 0 ? 0.0 : leagues.ChampionsRandomRange(-spread, spread);
        values.push_back(std::max(0, static_cast<std::int32_t>(std::floor(d * i + a + j))));
    }
    return values;
}

void TBXLeaguesChampionsThresholdLogic::OnWillRestoreChampionsTier(bool /*skipAllFTUEs*/) {
    const std::int32_t previous = GetPreviousChampionsTierPromotionTargetScore();
    auto& leagues = champions_.leaguesManager();
    // Only ever raises the score; a user already at or above the lower end keeps their points.
    if (UserPoints() < previous && leagues.humanPlayerParticipantData)
        leagues.humanPlayerParticipantData->SetPoints(previous, true, 0, true);
}

bool TBXLeaguesChampionsThresholdLogic::NeedsPointThresholdOffsetMitigation(
    std::int32_t allowedPointsBelowEntry) const {
    // With a lower end of 1000 and 50 points allowed, 949 needs mitigation and 950 does not. The
    // lower end already includes the current factor.
    return UserPoints() < GetPreviousChampionsTierPromotionTargetScore() - allowedPointsBelowEntry;
}

bool TBXLeaguesChampionsThresholdLogic::ApplyPointThresholdOffsetMitigation(
    std::int32_t allowedPointsBelowEntry) {
    // Leaving here keeps the stored factor as it was.
    if (!NeedsPointThresholdOffsetMitigation(allowedPointsBelowEntry)) return false;
    pointThresholdLowerTierRequirementMitigationFactor = 0;
    if (!NeedsPointThresholdOffsetMitigation(allowedPointsBelowEntry)) return false;
    auto& leagues = champions_.leaguesManager();
    const auto& config = leagues.leaguesConfiguration;
    const std::int32_t count = static_cast<std::int32_t>(config.championsTierDefinitions().size());
    const std::int32_t base = config.GetBaseChampionsTierPoints();
    // Floor, not integer division, so a user one point under the base counts as -1 steps rather
    // than 0.
    const std::int32_t steps =
        static_cast<std::int32_t>(std::floor(static_cast<double>(UserPoints() - base) / kStep));
    const std::int32_t place = leagues.GetHumanPlayerCurrentLeagueTier() +
                               count * std::max(champions_.GetCurrentChampionSeries() - 1, 0);
    // The factor is the number of steps by which the user's place exceeds their score. Place 25, 1
    // step and a champions start of 20 give 4. It stays in memory until SaveMyData runs.
    pointThresholdLowerTierRequirementMitigationFactor =
        std::max(0, place - steps - config.GetStartOfChampionsTiers());
    return pointThresholdLowerTierRequirementMitigationFactor != 0;
}

std::string TBXLeaguesChampionsThresholdLogic::GetNextChampionsTierTargetScoreText() const {
    // Shows the mitigated target, the same number CanPromotePlayer compares against.
    return LeaguesTextFormat(
        champions_.leaguesManager().leaguesConfiguration.hubNextTierRequiredPointsText,
        std::to_string(GetChampionsPromotionTargetScore(0, 0, false)));
}

}  // namespace TBX::Leagues
