#pragma once
// The catalogue of daily goal templates: which may be offered now, a draw
// weighted by each template's weight, the runtime copies every feature's
// goals are made by, and lookup by name for restoring saved goals.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "foundations/util/KVTRandom.h"
#include "meta/goals/KVTGoal.h"
#include "meta/goals/KVTStarterGoalLibrary.h"

namespace KVT::Goals {

class KVTGoalLibrary {
public:
    using Filter = std::function<bool(KVTGoal&)>;

    std::unique_ptr<KVTGoal> RollGoal(GoalDifficulty difficulty, std::int32_t gamesPlayed,
                                      std::uint32_t experience,
                                      const std::vector<std::int32_t>* excludedIds);
    std::unique_ptr<KVTGoal> RollExtraGoal(std::int32_t gamesPlayed, std::uint32_t experience,
                                           const std::vector<std::int32_t>* excludedIds);
    std::unique_ptr<KVTGoal> RollGoal(const Filter& filter);
    std::vector<KVTGoal*> GetGoalsForFilter(const Filter& filter) const;

    static bool IsGoalExcluded(const KVTGoal& goal, const std::vector<std::int32_t>* excludedIds);
    static bool AreAllAdditionalRequirementsMet(KVTGoal& goal);
    static bool CanBeExtraGoal(const KVTGoal& goal) { return goal.canBeExtraGoal; }
    static bool MatchesRequiredDifficulty(const KVTGoal& goal, GoalDifficulty difficulty) {
        return goal.difficulty == difficulty;
    }
    static bool HasPlayedRequiredNumberOfGames(const KVTGoal& goal, std::int32_t games) {
        return games >= goal.gamesUntilAvailable;
    }
    // No window when the minimum is negative or the maximum below 1;
    // otherwise min <= XP <= max.
    static bool HasRequiredXP(const KVTGoal& goal, std::uint32_t experience);
    static bool IsGoalValidForSettings(const KVTGoal& goal) {
        return goal.IsGoalValidForSettings();
    }

    static std::unique_ptr<KVTGoalBase> CreateRuntimeGoalFromTemplateBase(
        const KVTGoalBase& goalTemplate);
    static std::unique_ptr<KVTGoal> CreateRuntimeGoalFromTemplate(const KVTGoal& goalTemplate);
    // A runtime copy of the first template of that name (the library, then
    // the starter easy, medium and hard lists), or none.
    std::unique_ptr<KVTGoal> CreateGoalInstanceForName(std::string_view goalName) const;

    const std::vector<std::shared_ptr<KVTGoal>>& allGoals() const { return allGoals_; }

    // Authored content; an entry may be empty (a missing template).
    std::vector<std::shared_ptr<KVTGoal>> allGoals_;
    std::shared_ptr<KVTStarterGoalLibrary> starterGoals;
    // The draw's generator; the shared one when none is given.
    Common::KVTRandom* random = nullptr;
};

}  // namespace KVT::Goals
