/*
 * Takes one achievement through its tiers: a stat counts up to a target, SetGoalStateAchieved
 * marks the tier as reached, and ClaimAchievement pays its XP, counts the claim and either opens
 * the next tier or ends at Maxed. timesClaimed picks the tier in both curves, so target and reward
 * are worked out from it on demand. The stat keeps its own copy of the target, which
 * UpdateStatTarget must refresh when the claim count changes. Initialize has to choose that stat
 * before progress can be read, and player data is loaded and saved on runtime instances only.
 */
#include "meta/achievements/TBXAchievement.h"

#include <algorithm>

#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "meta/achievements/TBXAchievementsManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace TBX::Achievements {

using KVT::Common::KVTLogger;

// A value outside the enumerators leaves the switch and reads as "Unknown". With no default case,
// compilers can warn when a new state has no name here.
std::string_view AchievementStateName(TBXAchievement::AchievementState state) {
    using S = TBXAchievement::AchievementState;
    switch (state) {
        case S::None:
            return "None";
        case S::Locked:
            return "Locked";
        case S::InProgress:
            return "InProgress";
        case S::Achieved:
            return "Achieved";
        case S::Maxed:
            return "Maxed";
    }
    return "Unknown";
}

// progressStat_ is not copied and starts null, because the other object's pointer leads into that
// object's own stats; Initialize must choose one for the copy. A new field has to join this list,
// or copies get its default value.
TBXAchievement::TBXAchievement(const TBXAchievement& other)
    : KVTGoalKind(other),
      timesClaimed(other.timesClaimed),
      finalValue_(other.finalValue_),
      finalXPReward(other.finalXPReward),
      lowPriority(other.lowPriority),
      minLvlRequired(other.minLvlRequired),
      requirementCurve(other.requirementCurve),
      xpAwardedCurve(other.xpAwardedCurve),
      curAchievementState(other.curAchievementState) {}

std::string TBXAchievement::ToString() const {
    return KVT::Common::FormatComposite(
        "KVTAchievement Name: {0} RuntimeInstance: {1} Status: {2}",
        std::vector<std::string>{name, runtimeInstance ? "True" : "False",
                                 std::string(AchievementStateName(curAchievementState))});
}

std::int32_t TBXAchievement::finalValue() const {
    return finalValue_ < 1 || finalValue_ >= MAX_POSSIBLE_VALUE ? MAX_POSSIBLE_VALUE : finalValue_;
}

// Limits the tier's curve value to the final value. With curve values 10, 20, 50 and a final value
// of 40, claim counts 0, 1 and 2 give 10, 20 and 40.
std::int32_t TBXAchievement::requiredValueForClaimLevel() const {
    const std::int32_t v = requirementCurve ? requirementCurve->GetValue(timesClaimed) : 0;
    if (v >= finalValue() || curAchievementState == AchievementState::Maxed) return finalValue();
    return v;
}

// With no claims the curve is asked for index -1 and answers 0, so the first tier starts at 0. The
// result is not limited to the final value: with curve values 10, 20, 50 it is 50 after three
// claims, even if the final value is 40.
std::int32_t TBXAchievement::previousClaimRequiredValue() const {
    return requirementCurve ? requirementCurve->GetValue(timesClaimed - 1) : 0;
}

// The tier whose target is the final value pays finalXPReward in place of its XP curve entry.
std::int32_t TBXAchievement::xpAwardedForClaimLevel() const {
    if (requiredValueForClaimLevel() < finalValue()) {
        return xpAwardedCurve ? xpAwardedCurve->GetValue(timesClaimed) : 0;
    }
    return finalXPReward;
}

// Achieved reports the full target whatever the stat holds, and Locked hides the stat's progress.
// The flag is ignored.
std::int32_t TBXAchievement::GetProgressCurValue(bool) const {
    if (curAchievementState == AchievementState::Locked) return 0;
    if (curAchievementState == AchievementState::Achieved) return GetProgressMaxValue();
    return progressStat_ != nullptr ? progressStat_->GetGoalStatCurrentProgress() : 0;
}

// This is the target last pushed into the stat, not a fresh curve lookup, so it is as current as
// the last UpdateStatTarget call.
std::int32_t TBXAchievement::GetProgressMaxValue() const {
    return progressStat_ != nullptr ? progressStat_->GetGoalStatMaxProgress() : 0;
}

float TBXAchievement::GetAchievementPercentageCompletedWithinCurrentTier() const {
    const std::int32_t previous = previousClaimRequiredValue();
    // Progress is measured from the previous target: with targets 10 and 20, a progress of 15
    // gives 5 / 10 = 0.5. After the final claim the span can be negative, such as 40 - 50 = -10,
    // and the check below handles that too.
    const std::int32_t span = GetProgressMaxValue() - previous;
    // Equal tier targets make an empty tier: it is complete once reached.
    if (span <= 0) return GetProgressCurValue() >= GetProgressMaxValue() ? 1.0f : 0.0f;
    const float share =
        static_cast<float>(GetProgressCurValue() - previous) / static_cast<float>(span);
    // Progress still below the previous target gives a negative share, which reads as 0.
    return std::clamp(share, 0.0f, 1.0f);
}

std::int32_t TBXAchievement::GetValueUntilNextTier() const {
    if (curAchievementState != AchievementState::InProgress) return 0;
    return GetProgressMaxValue() - GetProgressCurValue();
}

// Achieved is tested by itself because the current value is 0 in that state when the target is 0
// or no stat is chosen.
bool TBXAchievement::HasActiveProgress() const {
    return GetProgressCurValue() > 0 || curAchievementState == AchievementState::Achieved;
}

std::string TBXAchievement::GetGoalDisplayDescription(bool forAnalytics) const {
    if (curAchievementState == AchievementState::Locked) {
        return KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::TBX::ACHIEVEMENTS_LOCKED);
    }
    return KVTGoalBase::GetGoalDisplayDescription(forAnalytics);
}

void TBXAchievement::DetermineDynamicStatContent() {
    for (auto& stat : stats) {
        if (stat) stat->UseAchievementGoalInfo();
    }
}

void TBXAchievement::setCurrentAchievementState(AchievementState state) {
    // Handlers hear real changes only, and the state is stored before the event so that they read
    // the new one.
    if (state == curAchievementState) return;
    curAchievementState = state;
    onGoalStateChanged.Trigger(this);
}

void TBXAchievement::UpdateStatTarget() {
    if (progressStat_ != nullptr)
        progressStat_->UpdateGoalMaxProgress(requiredValueForClaimLevel());
}

bool TBXAchievement::Initialize() {
    if (!requirementCurve || !xpAwardedCurve) return false;
    progressStat_ = nullptr;
    // The first stat meant for goal progress wins. The pointer stays owned by the stats list, so
    // replacing the stats calls for another Initialize.
    for (auto& stat : stats) {
        if (stat && stat->ShouldUseForGoalProgress()) {
            progressStat_ = stat.get();
            break;
        }
    }
    if (progressStat_ == nullptr) return false;
    UpdateStatTarget();
    return true;
}

// Shows a toast and counts a completion on every call while a manager exists, even if the state is
// Achieved already; just the state event depends on a change. CatchUpToExternalProgress uses this
// for a newly reached tier.
void TBXAchievement::SetGoalStateAchieved() {
    const KVT::Platform::AnalyticsParameters p{
        {"parameter_achievement_id", std::to_string(goalID)},
        {"parameter_single_achievement_rewards_amount", std::to_string(xpAwardedForClaimLevel())},
        {"parameter_achievement_name", name}};
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, "AchievementCompleted",
                            &p);
    }
    if (auto* manager = TBXAchievementsManager::instance()) {
        manager->ShowAchievementsToast();
        ++manager->totalNumberAchievementsCompletedOverLifetime;
    }
    setCurrentAchievementState(AchievementState::Achieved);
}

bool TBXAchievement::ClaimAchievement(std::uint32_t& expEarned,
                                      std::optional<KVT::Common::KVTProgressionDelta>& expDelta,
                                      bool forceInstant) {
    // Cleared before the state check, so a refused claim reports no XP and no delta.
    expEarned = 0;
    expDelta.reset();
    if (curAchievementState != AchievementState::Achieved) return false;
    // Target and XP must be read before the claim count goes up, since that moves both to the next
    // tier. With curve values 10, 20, 50 and a final value of 40, the claim at count 2 sees target
    // 40, pays finalXPReward and ends at Maxed.
    const std::int32_t targetBefore = requiredValueForClaimLevel();
    // A negative reward would turn into a huge unsigned number, so it counts as 0.
    expEarned = static_cast<std::uint32_t>(std::max(0, xpAwardedForClaimLevel()));
    if (auto* progression = KVT::Common::KVTIProgressionManager::instance()) {
        expDelta = progression->AddExpToPlayer(expEarned, !forceInstant, true);
    }
    ++timesClaimed;
    if (targetBefore < finalValue()) {
        setCurrentAchievementState(AchievementState::InProgress);
        UpdateStatTarget();
    } else {
        // The target needs no update here: it was the final value before the claim, and Maxed
        // keeps it there.
        setCurrentAchievementState(AchievementState::Maxed);
    }
    return true;
}

void TBXAchievement::CatchUpToExternalProgress(std::int32_t argProgressDiff,
                                               std::int32_t argTimesClaimedDiff, bool isMaxed) {
    if (argProgressDiff == 0 && argTimesClaimedDiff == 0) return;
    // Progress, claim count and target are brought up to date first, because the stat is asked
    // below whether it has reached the new target.
    if (progressStat_ != nullptr) progressStat_->IncrementGoalProgressByValue(argProgressDiff);
    timesClaimed += argTimesClaimedDiff;
    UpdateStatTarget();
    std::int32_t completions = argTimesClaimedDiff;
    // A tier that is Achieved already was counted when it was reached. Coming from Achieved with 2
    // further claims, the loop counts 1, and SetGoalStateAchieved counts another if the stat has
    // also reached the new target.
    if (curAchievementState == AchievementState::Achieved && completions > 0) --completions;
    if (auto* manager = TBXAchievementsManager::instance()) {
        for (std::int32_t i = 0; i < completions; ++i) {
            manager->ShowAchievementsToast();
            ++manager->totalNumberAchievementsCompletedOverLifetime;
        }
    }
    if (progressStat_ == nullptr || !progressStat_->IsAchieved()) {
        setCurrentAchievementState(AchievementState::InProgress);
    } else if (argTimesClaimedDiff != 0 || curAchievementState != AchievementState::Achieved) {
        SetGoalStateAchieved();
    }
    // Set last so that it overrides the state chosen from the stat.
    if (isMaxed) setCurrentAchievementState(AchievementState::Maxed);
}

// Goes to the whole stats list, not just to the stat that drives progress.
void TBXAchievement::OnLeaguesGameSuspended() {
    if (curAchievementState != AchievementState::InProgress) return;
    for (auto& stat : stats) {
        if (stat) stat->SuspendGoalProgressIfNeeded();
    }
}

void TBXAchievement::OnLeaguesGameResumed(const KVT::Goals::KVTIGoalGameLogic* logic) {
    if (curAchievementState != AchievementState::InProgress) return;
    for (auto& stat : stats) {
        if (stat) stat->ResumeSuspendedGoalProgressIfNeeded(logic);
    }
}

void TBXAchievement::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // Templates must stay free of player data, because the copy constructor hands their claim
    // count and state on to new copies.
    if (!runtimeInstance) {
        KVTLogger::LogWarningFormat(
            "LoadMyData was called on an Achievement asset ({0}) and not on a runtime instance. "
            "This is not allowed.",
            name);
        return;
    }
    timesClaimed = reader.GetInt(TIMES_CLAIMED_KEY, 0);
    if (timesClaimed < 0) {
        KVTLogger::LogWarningFormat("Achievement {0}: a negative claim count loads as 0.", name);
        timesClaimed = 0;
    }
    // An achievement never saved reads as open; the level check locks it when due.
    const std::int32_t state =
        reader.GetInt(ACHIEVEMENT_STATUS, static_cast<std::int32_t>(AchievementState::InProgress));
    // The accepted range is the enum's own, -1 to 3; a saved 4 would match no enumerator.
    if (state < -1 || state > static_cast<std::int32_t>(AchievementState::Maxed)) {
        KVTLogger::LogWarningFormat(
            "Achievement {0}: saved state {1} is unknown; it loads as InProgress.", name,
            std::to_string(state));
        curAchievementState = AchievementState::InProgress;
    } else {
        // Assigned directly rather than through setCurrentAchievementState, so loading raises no
        // state event.
        curAchievementState = static_cast<AchievementState>(state);
    }
    // Claims past the final tier: the final value was claimed already.
    if (timesClaimed > 0 && requirementCurve && previousClaimRequiredValue() >= finalValue() &&
        curAchievementState != AchievementState::Maxed) {
        // With curve values 10, 20, 50 and a final value of 40, three claims give a previous
        // target of 50 and land here. Left as Achieved, it could be claimed for finalXPReward
        // again.
        KVTLogger::LogWarningFormat(
            "Achievement {0}: its claim count is past the curve; it loads as maxed.", name);
        curAchievementState = AchievementState::Maxed;
    }
    LoadStats(reader);
    // Runs after the claim count and state are settled, as the target depends on both. It does
    // nothing until Initialize has chosen the stat.
    UpdateStatTarget();
}

void TBXAchievement::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    if (!runtimeInstance) {
        KVTLogger::LogWarningFormat(
            "LoadMyData was called on an Achievement asset ({0}) and not on a runtime instance. "
            "This is not allowed.",
            name);
        return;
    }
    writer.SetInt(TIMES_CLAIMED_KEY, timesClaimed);
    writer.SetInt(ACHIEVEMENT_STATUS, static_cast<std::int32_t>(curAchievementState));
    SaveStats(writer);
}

}  // namespace TBX::Achievements
