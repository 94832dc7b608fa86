/*
 * Holds an achievement's claim count and state next to the shared curves that turn the count into
 * targets and rewards. An instance is either a template or a runtime copy of one, and a copy needs
 * Initialize before its progress means anything. The tier methods compute from timesClaimed and
 * the curves, whereas the progress methods ask the chosen stat.
 */
#pragma once
// A lifetime achievement: a goal with one progress stat whose target grows
// with every claim along a requirement curve, paying XP along an XP curve,
// until the final value is claimed and the achievement is maxed.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/base/services/KVTProgressionDelta.h"
#include "meta/achievements/TBXAchievementCurve.h"
#include "meta/goals/KVTGoalBase.h"

namespace TBX::Achievements {

class TBXAchievement : public KVT::Goals::KVTGoalKind<TBXAchievement, KVT::Goals::KVTGoalBase> {
public:
    // The numbers are written to storage, so renumbering them changes the meaning of existing
    // saves. LoadMyData takes Maxed as the highest valid value; a state added after it needs that
    // check moved.
    enum class AchievementState : std::int32_t {
        None = -1,
        Locked = 0,
        InProgress = 1,
        Achieved = 2,
        Maxed = 3
    };

    static constexpr std::int32_t MAX_POSSIBLE_VALUE = 99999;
    static constexpr std::string_view TIMES_CLAIMED_KEY = "TimesClaimed";
    static constexpr std::string_view ACHIEVEMENT_STATUS = "Status";

    TBXAchievement() = default;
    TBXAchievement(const TBXAchievement& other);

    std::string ToString() const override;
    std::int32_t GetProgressCurValue(bool alwaysReturnCurValue = false) const override;
    std::int32_t GetProgressMaxValue() const override;
    bool HasActiveProgress() const override;
    std::string GetGoalDisplayDescription(bool getDescriptionForAnalytics) const override;
    void DetermineDynamicStatContent() override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    // Achieved tiers wait for a claim, which returns the state to InProgress unless the final tier
    // was claimed.
    bool ShouldEvaluateGoalForState() const override {
        return curAchievementState == AchievementState::InProgress;
    }
    void SetGoalStateAchieved() override;
    void ResetGoalStats() override { KVT::Goals::KVTGoalBase::ResetGoalStats(); }
    virtual void OnLeaguesGameSuspended();
    virtual void OnLeaguesGameResumed(const KVT::Goals::KVTIGoalGameLogic* logic);
    virtual void LogState() const {}

    // Chooses the progress stat and sets its target; false when a curve or a
    // progress stat is missing.
    bool Initialize();
    bool ClaimAchievement(std::uint32_t& expEarned,
                          std::optional<KVT::Common::KVTProgressionDelta>& expDelta,
                          bool forceInstant);
    // Both differences are added to the local values; they are not new totals.
    void CatchUpToExternalProgress(std::int32_t argProgressDiff, std::int32_t argTimesClaimedDiff,
                                   bool isMaxed);

    // Any value outside 1..99998 reads as 99999.
    std::int32_t finalValue() const;
    std::int32_t requiredValueForClaimLevel() const;
    std::int32_t previousClaimRequiredValue() const;
    std::int32_t xpAwardedForClaimLevel() const;
    // Also true once Maxed, as the required value is then the final value.
    bool IsNextClaimMax() const { return requiredValueForClaimLevel() >= finalValue(); }
    float GetAchievementPercentageCompletedWithinCurrentTier() const;
    std::int32_t GetValueUntilNextTier() const;
    std::int32_t GetNumberTimesAchievementHasBeenClaimed() const { return timesClaimed; }
    std::string GetXPCurveName() const {
        return xpAwardedCurve ? xpAwardedCurve->name : std::string();
    }
    std::string GetValueCurveName() const {
        return requirementCurve ? requirementCurve->name : std::string();
    }
    AchievementState currentAchievementState() const { return curAchievementState; }
    // Raises onGoalStateChanged when the state changes.
    void setCurrentAchievementState(AchievementState state);
    KVT::Goals::KVTGoalStatBase* progressStat() const { return progressStat_; }

    // Index of the current tier in both curves: 0 is the first tier, still unclaimed.
    std::int32_t timesClaimed = 0;
    // Raw value as loaded; read it through finalValue(), which replaces values out of range.
    std::int32_t finalValue_ = 0;
    std::int32_t finalXPReward = 0;
    bool lowPriority = false;
    std::int32_t minLvlRequired = 0;
    // Copies share the curves with their template, which is why they are const.
    std::shared_ptr<const TBXAchievementCurve> requirementCurve;
    std::shared_ptr<const TBXAchievementCurve> xpAwardedCurve;

private:
    void UpdateStatTarget();

    // Not owned: points into this object's stats, and is null until Initialize succeeds in finding
    // one.
    KVT::Goals::KVTGoalStatBase* progressStat_ = nullptr;
    // New objects start Locked, but LoadMyData turns a missing saved status into InProgress.
    AchievementState curAchievementState = AchievementState::Locked;
};

std::string_view AchievementStateName(TBXAchievement::AchievementState state);

}  // namespace TBX::Achievements
