/*
 * Declares the starter goal cursor: one saved position per list over a shared, read-only library,
 * with getters that advance it and queries that leave it alone.
 */
#pragma once
// How far the player has got in each starter list; hands out the next
// starter goal as a runtime goal and saves its positions.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "meta/goals/KVTStarterGoalLibrary.h"

namespace KVT::Goals {

class KVTStarterGoalsController : public Common::KVTISaveable {
public:
    // These strings name the stored positions; with a changed key, an existing save would start
    // that list again from 0.
    static constexpr std::string_view NEXT_EASY_INDEX_KEY = "NextEasyGoalIndex";
    static constexpr std::string_view NEXT_MEDIUM_INDEX_KEY = "NextMediumGoalIndex";
    static constexpr std::string_view NEXT_HARD_INDEX_KEY = "NextHardGoalIndex";
    static constexpr std::string_view NEXT_EXTRA_INDEX_KEY = "NextExtraGoalIndex";

    explicit KVTStarterGoalsController(std::shared_ptr<const KVTStarterGoalLibrary> data);

    // Both getters advance their position and pass ownership of a new goal to the caller, or
    // return null.
    std::unique_ptr<KVTGoal> GetNextGoal(GoalDifficulty difficulty);
    std::unique_ptr<KVTGoal> GetNextExtraGoal();
    bool HasMoreGoalsAvailableForDifficulty(GoalDifficulty difficulty) const;
    bool HasMoreGoalsAvailableForExtra() const;
    bool HasAnyRemainingGoals() const;
    std::int32_t NextGoalForDifficulty(GoalDifficulty difficulty) const;
    std::int32_t NextGoalForExtra() const;
    const std::vector<std::shared_ptr<KVTGoal>>* GetDataArrayForDifficulty(
        GoalDifficulty difficulty) const;
    const std::vector<std::shared_ptr<KVTGoal>>* GetDataArrayForExtra() const;
    void IncrementNextGoalForDifficulty(GoalDifficulty difficulty);
    void IncrementNextGoalForExtra();
    void ResetNextGoalIndexes();

    // True when the extra list has entries at all, even if the player has used them up.
    bool isStarterExtraGoalsAvailable() const;
    std::int32_t numGoalsPerDifficulty() const;

    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    // Zero-based index of the next entry to hand out, which equals the number already passed,
    // skipped empty entries included.
    std::int32_t nextEasyGoal = 0;
    std::int32_t nextMediumGoal = 0;
    std::int32_t nextHardGoal = 0;
    std::int32_t nextExtraGoal = 0;

private:
    // May be null; the lists then count as empty.
    std::shared_ptr<const KVTStarterGoalLibrary> data_;
};

}  // namespace KVT::Goals
