/*
 * Counts one chosen stat towards a target, awards points each time the target is met, then starts
 * over from zero. Initialize has to run first: it picks the stat that the progress getters, the
 * reset and the reload work through. It also drops the award listeners, so subscribe after it.
 * Loading and saving do their work on runtime instances only.
 */
#include "meta/achievements/TBXObjective.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTTextFormat.h"
#include "meta/goals/KVTGoalStatInt.h"

namespace TBX::Goals {

// progressStat_ is left out on purpose of the list: a copied pointer would still refer to the
// source's stat. The copy therefore needs its own Initialize, and it starts without award
// listeners.
TBXObjective::TBXObjective(const TBXObjective& other)
    : KVTGoalKind(other),
      numberOfRequiredPerObjective(other.numberOfRequiredPerObjective),
      resultRule(other.resultRule),
      numberOfTimesMetObjective(other.numberOfTimesMetObjective) {}

std::string TBXObjective::ToString() const {
    return KVT::Common::FormatComposite(
        "TBXObjective Name: {0} RuntimeInstance: {1}",
        std::vector<std::string>{name, runtimeInstance ? "True" : "False"});
}

// The first stat in list order that offers itself for progress wins. With none, this returns
// false, the listeners stay, and progress and target both read 0.
bool TBXObjective::Initialize() {
    progressStat_ = nullptr;
    for (auto& stat : stats) {
        if (stat && stat->ShouldUseForGoalProgress()) {
            progressStat_ = stat.get();
            break;
        }
    }
    if (progressStat_ == nullptr) return false;
    progressStat_->UpdateGoalMaxProgress(numberOfRequiredPerObjective);
    awardPointsForMetObjective.ClearAll();
    return true;
}

std::int32_t TBXObjective::GetProgressCurValue(bool) const {
    return progressStat_ != nullptr ? progressStat_->GetGoalStatCurrentProgress() : 0;
}

std::int32_t TBXObjective::GetProgressMaxValue() const {
    return progressStat_ != nullptr ? progressStat_->GetGoalStatMaxProgress() : 0;
}

// The count and the reset come before the trigger, so listeners already see the new round. With a
// target of 5 met for the third time, they find numberOfTimesMetObjective at 3 and progress at 0.
// Without a result rule each success is worth 1 point.
void TBXObjective::SetGoalStateAchieved() {
    ++numberOfTimesMetObjective;
    if (progressStat_ != nullptr) {
        progressStat_->SetProgressCurrentValue(0);
        // The game that met it is not carried into the next round of the
        // objective: its pending part goes too.
        if (auto* counter = dynamic_cast<KVT::Goals::KVTGoalStatInt*>(progressStat_)) {
            counter->ResetPendingProgress();
        }
    }
    const std::int32_t points = resultRule ? resultRule->CalculatePointsForObjectiveResult() : 1;
    awardPointsForMetObjective.Trigger(points);
}

void TBXObjective::OnLeaguesGameSuspended() {
    for (auto& stat : stats) {
        if (stat) stat->SuspendGoalProgressIfNeeded();
    }
}

void TBXObjective::OnLeaguesGameResumed(const KVT::Goals::KVTIGoalGameLogic* logic) {
    for (auto& stat : stats) {
        if (stat) stat->ResumeSuspendedGoalProgressIfNeeded(logic);
    }
}

void TBXObjective::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    if (!runtimeInstance) {
        KVT::Common::KVTLogger::LogWarningFormat(
            "LoadMyData was called on an Achievement asset ({0}) and not on a runtime instance. "
            "This is not allowed.",
            name);
        return;
    }
    // A negative stored count is raised to 0.
    numberOfTimesMetObjective = std::max(0, reader.GetInt(TIMES_MET_KEY, 0));
    LoadStats(reader);
    // Set again after LoadStats, so that the configured target stands whatever the loading did to
    // the stat.
    if (progressStat_ != nullptr)
        progressStat_->UpdateGoalMaxProgress(numberOfRequiredPerObjective);
}

void TBXObjective::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    if (!runtimeInstance) {
        KVT::Common::KVTLogger::LogWarningFormat(
            "LoadMyData was called on an Achievement asset ({0}) and not on a runtime instance. "
            "This is not allowed.",
            name);
        return;
    }
    writer.SetInt(TIMES_MET_KEY, numberOfTimesMetObjective);
    SaveStats(writer);
}

}  // namespace TBX::Goals
