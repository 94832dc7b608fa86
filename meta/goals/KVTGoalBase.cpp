/*
 * Runs a goal's stats through dealt, changed, won and lost games and marks the goal achieved once
 * all of them are met. Each of these entry points first asks the subclass whether the goal may be
 * evaluated in its present state, so a goal that says no is left untouched. Null entries in the
 * stat list are skipped throughout. The same list, in the same order, supplies the description's
 * parameters and the prefixes under which the stats are saved.
 */
#include "meta/goals/KVTGoalBase.h"

#include <exception>

#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Goals {

// Members are listed by hand because stats holds unique pointers and cannot be copied. A new
// authored field has to be added here, or copies will silently carry its default. The event is
// left out, so a copy starts with no listeners.
KVTGoalBase::KVTGoalBase(const KVTGoalBase& other)
    : Common::KVTISaveable(other),
      name(other.name),
      goalID(other.goalID),
      onlyEvaluatePostMovePerformed(other.onlyEvaluatePostMovePerformed),
      onlyEvaluateOnGameOver(other.onlyEvaluateOnGameOver),
      displayFormatString(other.displayFormatString),
      displayFormatText(other.displayFormatText),
      runtimeInstance(other.runtimeInstance) {}

void KVTGoalBase::GetInspectorStringParameters(std::vector<std::string>& list) const {
    for (const auto& stat : stats) {
        if (stat) stat->GetStringEditorDisplayParameters(list);
    }
}

std::string KVTGoalBase::DisplayFormat() const {
    if (displayFormatString.IsValid()) return displayFormatString.Get();
    return displayFormatText;
}

// Stats append their parameters in list order, and that order decides the placeholder numbers. If
// the first stat adds two values and the second adds one, the second stat's value is {2}.
// Reordering the stats therefore changes what the text shows.
std::string KVTGoalBase::FormatDescription(const std::string& format, bool forAnalytics) const {
    std::vector<std::string> params;
    for (const auto& stat : stats) {
        if (!stat) continue;
        if (forAnalytics) {
            stat->GetDescriptionFormatParamsForAnalytics(params);
        } else {
            stat->GetDescriptionFormatParams(params);
        }
    }
    try {
        return Common::FormatComposite(format, params);
    } catch (const std::exception& e) {
        Common::KVTLogger::LogWarningFormat("Goal {0}: its description could not be formatted: {1}",
                                            name, std::string(e.what()));
        // The raw format, placeholders included, is shown in place of letting the exception reach
        // the caller.
        return format;
    }
}

std::string KVTGoalBase::GetGoalDisplayDescription(bool getDescriptionForAnalytics) const {
    return FormatDescription(DisplayFormat(), getDescriptionForAnalytics);
}

void KVTGoalBase::DetermineDynamicStatContent() {
    for (auto& stat : stats) {
        if (stat) stat->DetermineDynamicGoalInfo();
    }
}

std::string KVTGoalBase::ToString() const {
    return name;
}

void KVTGoalBase::ResetGoalStats() {
    for (auto& stat : stats) {
        if (stat) stat->ResetGoalStatProgress();
    }
}

void KVTGoalBase::ProcessGameDealt() {
    if (!ShouldEvaluateGoalForState()) return;
    for (auto& stat : stats) {
        if (stat) stat->EvaluateGameDealt();
    }
}

void KVTGoalBase::ProcessCurrentGameState(const KVTIGoalGameLogic* logic,
                                          bool argNotTriggeredByMove) {
    // Goals judged only at the end of a game ignore every call made during play.
    if (onlyEvaluateOnGameOver || !ShouldEvaluateGoalForState()) return;
    for (auto& stat : stats) {
        if (!stat) continue;
        // Without a move behind the call, only stats that declare one of these two traits are
        // evaluated. A stat passed over here still counts below with the result it already has.
        if (!argNotTriggeredByMove || stat->requiresPostMoveEvaluation() ||
            stat->canEvaluateAtAnyPoint()) {
            stat->Evaluate(logic);
        }
        // The first unmet stat ends the pass, so later stats are not evaluated in this call. With
        // three stats and the second unmet, the third is left alone and the goal stays open.
        if (!stat->IsAchieved()) return;
    }
    SetGoalStateAchieved();
}

void KVTGoalBase::ProcessGameWon(const KVTIGoalGameLogic* logic) {
    if (!ShouldEvaluateGoalForState()) return;
    bool allMet = true;
    for (auto& stat : stats) {
        // Stops at the first stat that is not met, so the stats after it do not see this win
        // through EvaluateGameWin.
        if (stat && !stat->EvaluateGameWin(logic)) {
            allMet = false;
            break;
        }
    }
    if (allMet) SetGoalStateAchieved();
    // Runs for every stat whether or not the goal was met, including those the loop above did not
    // reach. It comes after the state change, so listeners run before the stats handle GameOver.
    for (auto& stat : stats) {
        if (stat) stat->GameOver();
    }
}

void KVTGoalBase::ProcessGameLost(const KVTIGoalGameLogic* logic, bool argIsReplayingSameDeal) {
    if (!ShouldEvaluateGoalForState()) return;
    bool allMet = true;
    for (auto& stat : stats) {
        // Unlike the win loop this one does not break: every stat gets to evaluate the loss even
        // after one has failed.
        if (stat && !stat->EvaluateGameLoss(logic, argIsReplayingSameDeal)) allMet = false;
    }
    if (allMet) SetGoalStateAchieved();
    for (auto& stat : stats) {
        if (stat) stat->GameOver();
    }
}

bool KVTGoalBase::AreAllAdditionalRequirementsMet() {
    for (auto& stat : stats) {
        if (stat && !stat->RequirementsForAllowingGoalMet()) return false;
    }
    return true;
}

std::string KVTGoalBase::GetDisplayFormatForExporting() const {
    std::string text =
        displayFormatString.IsValid() ? displayFormatString.GetEnglish() : displayFormatText;
    std::erase(text, ',');
    return text;
}

bool KVTGoalBase::isProgressive() const {
    for (const auto& stat : stats) {
        if (stat && stat->isProgressive) return true;
    }
    return false;
}

void KVTGoalBase::LoadStats(Common::KVTIStorageReader& reader) {
    for (std::size_t i = 0; i < stats.size(); ++i) {
        auto& stat = stats[i];
        if (!stat || !stat->HasSaveData()) continue;
        // The prefix uses the position in the full list, counting null stats and those without
        // save data: index 2 is always "STAT2.". Inserting or reordering stats in a template would
        // make old saves load into the wrong stat.
        const std::string prefix =
            Common::FormatComposite(STAT_SERIALIZE_PREFIX, std::vector{std::to_string(i)});
        reader.LoadMyDataWithPrefix(*stat, prefix);
    }
}

void KVTGoalBase::SaveStats(Common::KVTIStorageWriter& writer) {
    for (std::size_t i = 0; i < stats.size(); ++i) {
        auto& stat = stats[i];
        if (!stat || !stat->HasSaveData()) continue;
        // Must build the same prefix as LoadStats, or saved progress is not found again.
        const std::string prefix =
            Common::FormatComposite(STAT_SERIALIZE_PREFIX, std::vector{std::to_string(i)});
        writer.SaveMyDataWithPrefix(*stat, prefix);
    }
}

void KVTGoalBase::LoadMyData(Common::KVTIStorageReader& reader) {
    LoadStats(reader);
}
void KVTGoalBase::SaveMyData(Common::KVTIStorageWriter& writer) {
    SaveStats(writer);
}

}  // namespace KVT::Goals
