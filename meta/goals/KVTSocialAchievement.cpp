/*
 * Turns one stat of a goal into the progress of a platform achievement and latches the result in
 * isAchieved. Initialize has to run first: until then progressStat_ is null and both progress and
 * maximum read 0. Later calls read that one stat, and CheckAchievedStatus sets the flag for the
 * evaluation and the cloud catch-up alike.
 */
#include "meta/goals/KVTSocialAchievement.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Social {

// The progress stat and the definition are not copied: the pointer refers to a stat held by the
// other object, so a copy needs its own Initialize.
KVTSocialAchievement::KVTSocialAchievement(const KVTSocialAchievement& other)
    : KVTGoalKind(other), isAchieved(other.isAchieved) {}

bool KVTSocialAchievement::Initialize(const IdScheme& idFor) {
    progressStat_ = nullptr;
    for (auto& stat : stats) {
        if (stat && stat->ShouldUseForGoalProgress()) {
            progressStat_ = stat.get();
            break;
        }
    }
    if (progressStat_ == nullptr) return false;
    const std::string goalId = std::to_string(goalID);
    // The target is read through progressStat_, so the stat must be chosen before this line.
    definition_ =
        KVTSocialAchievementDefinition(idFor ? idFor(goalId) : goalId, GetProgressMaxValue());
    return true;
}

std::int32_t KVTSocialAchievement::GetProgressCurValue(bool) const {
    if (isAchieved) return GetProgressMaxValue();
    return progressStat_ != nullptr ? progressStat_->GetGoalStatCurrentProgress() : 0;
}

std::int32_t KVTSocialAchievement::GetProgressMaxValue() const {
    return progressStat_ != nullptr ? progressStat_->GetGoalStatMaxProgress() : 0;
}

bool KVTSocialAchievement::HasActiveProgress() const {
    return isAchieved ||
           (progressStat_ != nullptr && progressStat_->GetGoalStatCurrentProgress() >= 1);
}

// Const, yet it sets the mutable flag. With a maximum of 10, progress 10 sets it, and a later fall
// to 4 leaves it set.
bool KVTSocialAchievement::CheckAchievedStatus() const {
    if (!isAchieved && progressStat_ != nullptr &&
        progressStat_->GetGoalStatCurrentProgress() >= progressStat_->GetGoalStatMaxProgress()) {
        isAchieved = true;
    }
    return isAchieved;
}

bool KVTSocialAchievement::ShouldEvaluateGoalForState() const {
    const bool wasAchieved = isAchieved;
    CheckAchievedStatus();
    // Progress 7 of 10 gives true; 10 of 10 sets the flag above and gives false below; a goal
    // already marked achieved gives false even when its stat lags behind.
    if (wasAchieved || progressStat_ == nullptr) return false;
    return progressStat_->GetGoalStatCurrentProgress() < progressStat_->GetGoalStatMaxProgress();
}

void KVTSocialAchievement::CatchUpToExternalProgress(std::int32_t difference) {
    if (progressStat_ != nullptr)
        progressStat_->IncrementGoalProgressByValue(std::max(0, difference));
    CheckAchievedStatus();
}

void KVTSocialAchievement::ResetAchievementProgress() {
    isAchieved = false;
    // Clearing the flag alone would not last: the next check would set it again from a full stat.
    if (progressStat_ != nullptr) progressStat_->SetProgressCurrentValue(0);
}

void KVTSocialAchievement::LoadMyData(Common::KVTIStorageReader& reader) {
    if (!runtimeInstance) {
        Common::KVTLogger::LogWarningFormat(
            "LoadMyData was called on a Goal asset ({0}) and not on a runtime instance. This is "
            "not allowed.",
            name);
        return;
    }
    LoadStats(reader);
    isAchieved = reader.GetBool(ACHIEVED_KEY, false);
}

void KVTSocialAchievement::SaveMyData(Common::KVTIStorageWriter& writer) {
    if (!runtimeInstance) {
        Common::KVTLogger::LogWarningFormat(
            "SaveMyData was called on a Goal asset ({0}) and not on a runtime instance. This is "
            "not allowed.",
            name);
        return;
    }
    SaveStats(writer);
    writer.SetBool(ACHIEVED_KEY, isAchieved);
}

}  // namespace KVT::Social
