/*
 * Walks the starter lists with one position per list and turns the entry at that position into a
 * runtime goal. The three difficulty lists share one length, that of the easy list, while the
 * extra list is bounded by its own. A position moves on before its entry is looked at, so a
 * missing entry is reported once and then skipped. The positions are the only state saved; the
 * lists stay in the shared library, which may be null.
 */
#include "meta/goals/KVTStarterGoalsController.h"

#include <algorithm>
#include <limits>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTTextFormat.h"
#include "meta/goals/KVTGoalLibrary.h"

namespace KVT::Goals {

namespace {
constexpr std::string_view kMissingEntry =
    "Starter Goal is missing for {0} Goals at Element {1} - please make sure the starter goal "
    "list is configured correctly and is not missing any references.";

// The next starter goal of each list: an index far below this.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTStarterGoalsController",
    {{KVTStarterGoalsController::NEXT_EASY_INDEX_KEY, 0, 100000},
     {KVTStarterGoalsController::NEXT_MEDIUM_INDEX_KEY, 0, 100000},
     {KVTStarterGoalsController::NEXT_HARD_INDEX_KEY, 0, 100000},
     {KVTStarterGoalsController::NEXT_EXTRA_INDEX_KEY, 0, 100000}}};

void ReportMissing(std::string_view listName, std::int32_t index) {
    Common::KVTLogger::LogError(Common::FormatComposite(
        kMissingEntry, std::vector<std::string>{std::string(listName), std::to_string(index)}));
}
}  // namespace

KVTStarterGoalsController::KVTStarterGoalsController(
    std::shared_ptr<const KVTStarterGoalLibrary> data)
    : data_(std::move(data)) {}

bool KVTStarterGoalsController::isStarterExtraGoalsAvailable() const {
    return data_ && data_->CheckStarterExtraGoalAvailable();
}

// Without a library the count is 0, so the difficulty checks find no goal to hand out.
std::int32_t KVTStarterGoalsController::numGoalsPerDifficulty() const {
    return data_ ? data_->numGoalsPerDifficulty() : 0;
}

// Returns null, after an error is logged, both without a library and for a value outside the enum.
// Callers must check before they use the list.
const std::vector<std::shared_ptr<KVTGoal>>* KVTStarterGoalsController::GetDataArrayForDifficulty(
    GoalDifficulty difficulty) const {
    if (data_) {
        switch (difficulty) {
            case GoalDifficulty::Easy:
                return &data_->easyGoals;
            case GoalDifficulty::Medium:
                return &data_->mediumGoals;
            case GoalDifficulty::Hard:
                return &data_->hardGoals;
        }
    }
    Common::KVTLogger::LogError(
        "KVTStarterGoalLibrary.GetDataArrayForDifficulty passed invalid difficulty");
    return nullptr;
}

std::int32_t KVTStarterGoalsController::NextGoalForDifficulty(GoalDifficulty difficulty) const {
    switch (difficulty) {
        case GoalDifficulty::Easy:
            return nextEasyGoal;
        case GoalDifficulty::Medium:
            return nextMediumGoal;
        case GoalDifficulty::Hard:
            return nextHardGoal;
    }
    Common::KVTLogger::LogError(
        "KVTStarterGoalLibrary.nextGoalForDifficulty passed invalid difficulty");
    // The largest value makes an unknown difficulty look used up: it is never below the list
    // count, so no goal is reported or handed out for it.
    return std::numeric_limits<std::int32_t>::max();
}

void KVTStarterGoalsController::IncrementNextGoalForDifficulty(GoalDifficulty difficulty) {
    switch (difficulty) {
        case GoalDifficulty::Easy:
            ++nextEasyGoal;
            return;
        case GoalDifficulty::Medium:
            ++nextMediumGoal;
            return;
        case GoalDifficulty::Hard:
            ++nextHardGoal;
            return;
    }
    Common::KVTLogger::LogError("KVTStarterGoalLibrary.GetNextGoal passed invalid difficulty");
}

// Compares with the easy list's length, whatever the difficulty. With 3 easy and 2 medium goals,
// medium position 2 still counts as available although GetNextGoal then returns null, so callers
// must handle a null goal.
bool KVTStarterGoalsController::HasMoreGoalsAvailableForDifficulty(
    GoalDifficulty difficulty) const {
    return NextGoalForDifficulty(difficulty) < numGoalsPerDifficulty();
}

bool KVTStarterGoalsController::HasMoreGoalsAvailableForExtra() const {
    // The availability test comes first because it also proves that data_ is set before the list
    // is read.
    return isStarterExtraGoalsAvailable() &&
           nextExtraGoal < static_cast<std::int32_t>(data_->extraGoals.size());
}

// Covers the three difficulties only; goals left in the extra list do not count.
bool KVTStarterGoalsController::HasAnyRemainingGoals() const {
    return HasMoreGoalsAvailableForDifficulty(GoalDifficulty::Easy) ||
           HasMoreGoalsAvailableForDifficulty(GoalDifficulty::Medium) ||
           HasMoreGoalsAvailableForDifficulty(GoalDifficulty::Hard);
}

// Null means no goal this time, not that the list has ended: an empty entry in the middle also
// gives null, and the next call goes on with the entry after it.
std::unique_ptr<KVTGoal> KVTStarterGoalsController::GetNextGoal(GoalDifficulty difficulty) {
    const auto* list = GetDataArrayForDifficulty(difficulty);
    const std::int32_t index = NextGoalForDifficulty(difficulty);
    // This return comes before the increment, so calls after the end leave the position where it
    // is. It also caps a longer list: with 3 easy and 5 hard goals, hard entries 3 and 4 are not
    // handed out.
    if (list == nullptr || index >= numGoalsPerDifficulty()) return nullptr;
    IncrementNextGoalForDifficulty(difficulty);
    // A list shorter than the easy list ends at its own length.
    if (index >= static_cast<std::int32_t>(list->size())) return nullptr;
    const auto& entry = (*list)[static_cast<std::size_t>(index)];
    if (!entry) {
        ReportMissing(GoalDifficultyName(difficulty), index);
        return nullptr;
    }
    // The library entry is only a template, shared and const; the caller owns the runtime goal
    // made from it.
    return KVTGoalLibrary::CreateRuntimeGoalFromTemplate(*entry);
}

std::unique_ptr<KVTGoal> KVTStarterGoalsController::GetNextExtraGoal() {
    if (!HasMoreGoalsAvailableForExtra()) return nullptr;
    const std::int32_t index = nextExtraGoal;
    // Moves on before the entry is checked, as in GetNextGoal, so an empty entry cannot block the
    // ones behind it.
    IncrementNextGoalForExtra();
    const auto& entry = data_->extraGoals[static_cast<std::size_t>(index)];
    if (!entry) {
        ReportMissing("Extra", index);
        return nullptr;
    }
    return KVTGoalLibrary::CreateRuntimeGoalFromTemplate(*entry);
}

std::int32_t KVTStarterGoalsController::NextGoalForExtra() const {
    if (!isStarterExtraGoalsAvailable()) {
        Common::KVTLogger::LogError("The extra starter goal list is empty.");
    }
    // The position is returned even after the error, so callers get a number in either case.
    return nextExtraGoal;
}

const std::vector<std::shared_ptr<KVTGoal>>* KVTStarterGoalsController::GetDataArrayForExtra()
    const {
    if (!isStarterExtraGoalsAvailable()) {
        Common::KVTLogger::LogError("The extra starter goal list is empty.");
    }
    return data_ ? &data_->extraGoals : nullptr;
}

void KVTStarterGoalsController::IncrementNextGoalForExtra() {
    if (!isStarterExtraGoalsAvailable()) {
        Common::KVTLogger::LogError("The extra starter goal list is empty.");
    }
    // Counts up even when the error was logged, and without an upper bound;
    // HasMoreGoalsAvailableForExtra does the range check.
    ++nextExtraGoal;
}

// Changes only the positions in memory; storage keeps the old ones until SaveMyData runs.
void KVTStarterGoalsController::ResetNextGoalIndexes() {
    nextEasyGoal = nextMediumGoal = nextHardGoal = nextExtraGoal = 0;
}

void KVTStarterGoalsController::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetInt(NEXT_EASY_INDEX_KEY, nextEasyGoal);
    writer.SetInt(NEXT_MEDIUM_INDEX_KEY, nextMediumGoal);
    writer.SetInt(NEXT_HARD_INDEX_KEY, nextHardGoal);
    writer.SetInt(NEXT_EXTRA_INDEX_KEY, nextExtraGoal);
}

void KVTStarterGoalsController::LoadMyData(Common::KVTIStorageReader& reader) {
    // A missing key starts its list at 0. The table's lower bound of 0 matters because the getters
    // test only the upper end before they cast the position to an unsigned index.
    nextEasyGoal = kStoredKeys.Clamp(NEXT_EASY_INDEX_KEY, reader.GetInt(NEXT_EASY_INDEX_KEY, 0));
    nextMediumGoal =
        kStoredKeys.Clamp(NEXT_MEDIUM_INDEX_KEY, reader.GetInt(NEXT_MEDIUM_INDEX_KEY, 0));
    nextHardGoal = kStoredKeys.Clamp(NEXT_HARD_INDEX_KEY, reader.GetInt(NEXT_HARD_INDEX_KEY, 0));
    nextExtraGoal = kStoredKeys.Clamp(NEXT_EXTRA_INDEX_KEY, reader.GetInt(NEXT_EXTRA_INDEX_KEY, 0));
}

}  // namespace KVT::Goals
