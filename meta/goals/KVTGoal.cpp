/*
 * Adds state, progress numbers and saving to the stat list of the base goal. The base's evaluation
 * moves the goal to Achieved through the state setter, which tells listeners about real changes.
 * Progress comes from the first stat that offers itself for it, and otherwise from a plain 0 or 1.
 * Loading and saving work on runtime instances only and put the goal's own keys before those of
 * its stats.
 */
#include "meta/goals/KVTGoal.h"

#include <algorithm>
#include <exception>

#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTTextFormat.h"
#include "meta/goals/KVTGoalsText.h"

namespace KVT::Goals {

std::string_view GoalStateName(GoalState state) {
    switch (state) {
        case GoalState::New:
            return "New";
        case GoalState::InProgress:
            return "InProgress";
        case GoalState::Achieved:
            return "Achieved";
        case GoalState::Awarded:
            return "Awarded";
        case GoalState::AwardedAndSeen:
            return "AwardedAndSeen";
    }
    return "Unknown";
}

std::string_view GoalDifficultyName(GoalDifficulty difficulty) {
    switch (difficulty) {
        case GoalDifficulty::Easy:
            return "Easy";
        case GoalDifficulty::Medium:
            return "Medium";
        case GoalDifficulty::Hard:
            return "Hard";
    }
    return "Unknown";
}

// Setting the state it already has does nothing, so listeners hear of each change once. The new
// state is stored before the event is raised, so a listener that reads the goal sees the new
// value.
void KVTGoal::setCurrentGoalState(GoalState state) {
    if (state == currentGoalState_) return;
    currentGoalState_ = state;
    onGoalStateChanged.Trigger(this);
}

std::string KVTGoal::ToString() const {
    return Common::FormatComposite(
        "KVTGoal Name: {0} RuntimeInstance: {1} Status: {2}",
        std::vector<std::string>{name, runtimeInstance ? "True" : "False",
                                 std::string(GoalStateName(currentGoalState_))});
}

const KVTGoalStatBase* KVTGoal::ProgressStat() const {
    for (const auto& stat : stats) {
        if (stat && stat->ShouldUseForGoalProgress()) return stat.get();
    }
    return nullptr;
}

// While the goal is New or InProgress this is the stat's live value; later it is the maximum, so a
// finished goal shows a full bar even if the stat has changed. With a stat at 2 of 5 and the state
// Awarded, false gives 5 and true gives 2.
std::int32_t KVTGoal::GetProgressCurValue(bool alwaysReturnCurValue) const {
    if (const auto* stat = ProgressStat()) {
        const bool open =
            currentGoalState_ == GoalState::New || currentGoalState_ == GoalState::InProgress;
        return open || alwaysReturnCurValue ? stat->GetGoalStatCurrentProgress()
                                            : stat->GetGoalStatMaxProgress();
    }
    // Without a progress stat the goal counts as 0 of 1 or 1 of 1. The comparison relies on the
    // enum's order, in which Achieved and the award states come last.
    if (currentGoalState_ >= GoalState::Achieved) return 1;
    const bool allAchieved = std::all_of(
        stats.begin(), stats.end(), [](const auto& s) { return s == nullptr || s->IsAchieved(); });
    return allAchieved ? 1 : 0;
}

std::int32_t KVTGoal::GetProgressMaxValue() const {
    const auto* stat = ProgressStat();
    return stat != nullptr ? stat->GetGoalStatMaxProgress() : 1;
}

// The test for Achieved matters when the progress stat's maximum is 0: the value is then not above
// zero, yet the goal still counts as active.
bool KVTGoal::HasActiveProgress() const {
    return GetProgressCurValue(false) > 0 || currentGoalState_ == GoalState::Achieved;
}

std::string KVTGoal::GetGoalDisplayDescription(bool getDescriptionForAnalytics) const {
    std::string text = KVTGoalBase::GetGoalDisplayDescription(getDescriptionForAnalytics);
    if (!requiresCompleteAGameInDescription) return text;
    const std::string wrapper = CompleteAGameDescriptionFormat();
    try {
        // The finished description becomes argument {0} of the wrapper text. If the wrapper cannot
        // be formatted, the player still gets the description without it.
        return Common::FormatComposite(wrapper, std::vector<std::string>{text});
    } catch (const std::exception& e) {
        Common::KVTLogger::LogWarningFormat(
            "Goal {0}: its game requirement could not be formatted: {1}", name,
            std::string(e.what()));
        return text;
    }
}

bool KVTGoal::AreAnyStatsFailed() const {
    return std::any_of(stats.begin(), stats.end(),
                       [](const auto& s) { return s != nullptr && s->IsFailed(); });
}

std::vector<Common::KVTDealDescription> KVTGoal::GetRequiredDealDescriptions() const {
    std::vector<Common::KVTDealDescription> list;
    for (const auto& stat : stats) {
        // Each stat fills a fresh description, so nothing left by one that returned false can
        // reach the next entry.
        Common::KVTDealDescription d(Common::KVTDealBase::Type::Random, "");
        if (stat && stat->GetRequiredDealDescription(d)) list.push_back(d);
    }
    return list;
}

// The result tells whether the goal may be extra. A refusal leaves isExtraGoal as it was and does
// not clear it.
bool KVTGoal::MarkGoalAsExtra() {
    if (canBeExtraGoal) isExtraGoal = true;
    return canBeExtraGoal;
}

// The state is assigned directly and not through the setter, so loading raises no
// onGoalStateChanged. A save without a status loads as InProgress, although a newly built goal
// starts as New.
void KVTGoal::LoadGoalKeys(Common::KVTIStorageReader& reader) {
    const std::int32_t state =
        reader.GetInt(STATUS_KEY, static_cast<std::int32_t>(GoalState::InProgress));
    // Checked before the cast, since a saved number may match no enumerator: -1 and 5 both load as
    // InProgress. The upper bound names the last state, so a state added after it needs this line
    // changed too.
    if (state < 0 || state > static_cast<std::int32_t>(GoalState::AwardedAndSeen)) {
        Common::KVTLogger::LogWarningFormat(
            "Goal {0}: saved state {1} is unknown; it loads as InProgress.", name,
            std::to_string(state));
        currentGoalState_ = GoalState::InProgress;
    } else {
        currentGoalState_ = static_cast<GoalState>(state);
    }
    isEased = reader.GetBool(GOAL_EASED_KEY, false);
    // A negative saved count is raised to 0.
    numGamesCompletedWhileInProgress = std::max(0, reader.GetInt(NUM_GAMES_WHILE_IN_PROG_KEY, 0));
    isExtraGoal = reader.GetBool(IS_EXTRA_GOAL_KEY, false);
    isStarterGoal = reader.GetBool(IS_STARTER_GOAL_KEY, false);
    LoadStats(reader);
}

// The state is saved as its number, so renumbering GoalState would change the meaning of existing
// saves. Each key written here is read back in LoadGoalKeys.
void KVTGoal::SaveGoalKeys(Common::KVTIStorageWriter& writer) {
    writer.SetInt(STATUS_KEY, static_cast<std::int32_t>(currentGoalState_));
    writer.SetBool(GOAL_EASED_KEY, isEased);
    writer.SetInt(NUM_GAMES_WHILE_IN_PROG_KEY, numGamesCompletedWhileInProgress);
    writer.SetBool(IS_EXTRA_GOAL_KEY, isExtraGoal);
    writer.SetBool(IS_STARTER_GOAL_KEY, isStarterGoal);
    SaveStats(writer);
}

void KVTGoal::LoadMyData(Common::KVTIStorageReader& reader) {
    // A template is shared authored data; loading a player's state into it would carry over to the
    // copies made from it later.
    if (!runtimeInstance) {
        Common::KVTLogger::LogWarningFormat(
            "LoadMyData was called on a Goal asset ({0}) and not on a runtime instance. This is "
            "not allowed.",
            name);
        return;
    }
    LoadGoalKeys(reader);
}

void KVTGoal::SaveMyData(Common::KVTIStorageWriter& writer) {
    if (!runtimeInstance) {
        Common::KVTLogger::LogWarningFormat(
            "SaveMyData was called on a Goal asset ({0}) and not on a runtime instance. This is "
            "not allowed.",
            name);
        return;
    }
    SaveGoalKeys(writer);
}

}  // namespace KVT::Goals
