/*
 * Chooses daily goals from authored templates and turns the choice into a goal the game can run.
 * The two rolls that take player data build a filter and pass it to the filter overload of
 * RollGoal, which collects the passing templates, draws one by weight and clones it. Lookup by
 * name applies no filter but ends in the same cloning step. Templates stay owned by the library,
 * while each created goal belongs to the caller, who must expect a null result from a roll or a
 * lookup.
 */
#include "meta/goals/KVTGoalLibrary.h"

#include <algorithm>

#include "foundations/containers/KVTWeightedList.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Goals {

bool KVTGoalLibrary::IsGoalExcluded(const KVTGoal& goal,
                                    const std::vector<std::int32_t>* excludedIds) {
    // No list means nothing is excluded.
    if (excludedIds == nullptr) return false;
    return std::find(excludedIds->begin(), excludedIds->end(), goal.goalID) != excludedIds->end();
}

bool KVTGoalLibrary::AreAllAdditionalRequirementsMet(KVTGoal& goal) {
    return goal.AreAllAdditionalRequirementsMet();
}

bool KVTGoalLibrary::HasRequiredXP(const KVTGoal& goal, std::uint32_t experience) {
    // A goal with minimum 500 and maximum 0 has no window at all: the maximum below 1 switches off
    // the minimum too.
    if (goal.minExpRequired < 0 || goal.maxExpRequired < 1) return true;
    // The guard above has ruled out negative bounds, which the casts would turn into huge unsigned
    // values. With a window of 100 to 200, both 100 and 200 pass and 201 fails.
    return experience >= static_cast<std::uint32_t>(goal.minExpRequired) &&
           experience <= static_cast<std::uint32_t>(goal.maxExpRequired);
}

std::unique_ptr<KVTGoal> KVTGoalLibrary::RollGoal(GoalDifficulty difficulty,
                                                  std::int32_t gamesPlayed,
                                                  std::uint32_t experience,
                                                  const std::vector<std::int32_t>* excludedIds) {
    // The filter runs only during this call, so capturing the arguments by reference is enough.
    return RollGoal([&](KVTGoal& g) {
        // Every test runs: some stats' extra requirements record state.
        const bool notExcluded = !IsGoalExcluded(g, excludedIds);
        const bool extra = AreAllAdditionalRequirementsMet(g);
        const bool matches = MatchesRequiredDifficulty(g, difficulty);
        const bool games = HasPlayedRequiredNumberOfGames(g, gamesPlayed);
        const bool xp = HasRequiredXP(g, experience);
        const bool settings = IsGoalValidForSettings(g);
        return notExcluded && extra && matches && games && xp && settings;
    });
}

std::unique_ptr<KVTGoal> KVTGoalLibrary::RollExtraGoal(
    std::int32_t gamesPlayed, std::uint32_t experience,
    const std::vector<std::int32_t>* excludedIds) {
    return RollGoal([&](KVTGoal& g) {
        const bool notExcluded = !IsGoalExcluded(g, excludedIds);
        const bool extra = AreAllAdditionalRequirementsMet(g);
        // Takes the place of the difficulty test: an extra goal may have any difficulty.
        const bool canBeExtra = CanBeExtraGoal(g);
        const bool games = HasPlayedRequiredNumberOfGames(g, gamesPlayed);
        const bool xp = HasRequiredXP(g, experience);
        const bool settings = IsGoalValidForSettings(g);
        // The results are combined only here, since a short-circuiting chain would skip the extra
        // requirements of an excluded goal.
        return notExcluded && extra && canBeExtra && games && xp && settings;
    });
}

// Although the method is const, the filter gets a mutable template, because a requirement check
// may record state in it. The returned pointers do not own their goals and last only as long as
// the library keeps them.
std::vector<KVTGoal*> KVTGoalLibrary::GetGoalsForFilter(const Filter& filter) const {
    std::vector<KVTGoal*> passing;
    for (const auto& goal : allGoals_) {
        if (goal && filter(*goal)) passing.push_back(goal.get());
    }
    return passing;
}

std::unique_ptr<KVTGoal> KVTGoalLibrary::RollGoal(const Filter& filter) {
    const Common::KVTWeightedList<KVTGoal*> list(GetGoalsForFilter(filter));
    // The typed null selects the overload that takes a vector pointer and no generator.
    KVTGoal* drawn = random != nullptr
                         ? list.GetRandomItem(*random, nullptr)
                         : list.GetRandomItem(static_cast<const std::vector<KVTGoal*>*>(nullptr));
    if (drawn == nullptr) return nullptr;
    return CreateRuntimeGoalFromTemplate(*drawn);
}

std::unique_ptr<KVTGoalBase> KVTGoalLibrary::CreateRuntimeGoalFromTemplateBase(
    const KVTGoalBase& goalTemplate) {
    auto copy = goalTemplate.CloneWithoutStats();
    copy->runtimeInstance = true;
    for (std::size_t i = 0; i < goalTemplate.stats.size(); ++i) {
        const auto& stat = goalTemplate.stats[i];
        // A gap is dropped, so later stats move up: a template with A, a gap and B yields a copy
        // with A and B.
        if (!stat) {
            Common::KVTLogger::LogError(
                "Goal Stat MISSING! stat[" + std::to_string(i) + "] on goal\"" + goalTemplate.name +
                "\" - please make sure the object is configured correctly and is not missing any "
                "references.");
            continue;
        }
        auto statCopy = stat->Clone();
        statCopy->runtimeInstance = true;
        copy->stats.push_back(std::move(statCopy));
    }
    // Both calls follow the loop so that they work on a copy whose stats are already in place.
    copy->DetermineDynamicStatContent();
    copy->ResetGoalStats();
    return copy;
}

std::unique_ptr<KVTGoal> KVTGoalLibrary::CreateRuntimeGoalFromTemplate(
    const KVTGoal& goalTemplate) {
    auto base = CreateRuntimeGoalFromTemplateBase(goalTemplate);
    // The type is checked while base still owns the object, so a clone of another kind is freed on
    // return. After release, the static cast relies on this check.
    if (dynamic_cast<KVTGoal*>(base.get()) == nullptr) return nullptr;
    return std::unique_ptr<KVTGoal>(static_cast<KVTGoal*>(base.release()));
}

std::unique_ptr<KVTGoal> KVTGoalLibrary::CreateGoalInstanceForName(
    std::string_view goalName) const {
    // The match is exact and case-sensitive, and the first hit wins, so a later template with the
    // same name is never reached.
    auto find = [&](const std::vector<std::shared_ptr<KVTGoal>>& list) -> const KVTGoal* {
        for (const auto& g : list) {
            if (g && g->name == goalName) return g.get();
        }
        return nullptr;
    };
    const KVTGoal* found = find(allGoals_);
    // The starter lists are consulted only when the main library has no match.
    if (found == nullptr && starterGoals) {
        for (const auto* list :
             {&starterGoals->easyGoals, &starterGoals->mediumGoals, &starterGoals->hardGoals}) {
            if ((found = find(*list)) != nullptr) break;
        }
    }
    return found != nullptr ? CreateRuntimeGoalFromTemplate(*found) : nullptr;
}

}  // namespace KVT::Goals
