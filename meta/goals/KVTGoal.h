#pragma once
// A daily goal: a goal with a difficulty, an XP reward, a weight for the
// library's draw and a state the goals manager moves along. It is also what
// its goal-progress toast watches: the toast reads the live state when its
// turn comes, and a slot's goal answers for the slot by this same object.
#include <memory>

#include "foundations/containers/KVTIWeightedItem.h"
#include "foundations/core/KVTAliveToken.h"
#include "meta/goals/KVTGoalBase.h"
#include "ui/controls/toasts/KVTIToastGoal.h"

namespace KVT::Goals {

enum class GoalState : std::int32_t {
    New = 0,
    InProgress = 1,
    Achieved = 2,
    Awarded = 3,
    AwardedAndSeen = 4
};
enum class GoalDifficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };

std::string_view GoalStateName(GoalState state);
std::string_view GoalDifficultyName(GoalDifficulty difficulty);

class KVTGoal : public KVTGoalBase, public Common::KVTIWeightedItem, public UI::KVTIToastGoal {
public:
    static constexpr std::string_view STATUS_KEY = "Status";
    static constexpr std::string_view NUM_GAMES_WHILE_IN_PROG_KEY = "NumGamesWhileInProg";
    static constexpr std::string_view GOAL_EASED_KEY = "GoalEased";
    static constexpr std::string_view IS_EXTRA_GOAL_KEY = "IsExtraGoal";
    static constexpr std::string_view IS_STARTER_GOAL_KEY = "IsStarterGoal";

    KVTGoal() = default;
    KVTGoal(const KVTGoal& other) = default;

    std::unique_ptr<KVTGoalBase> CloneWithoutStats() const override {
        return std::make_unique<KVTGoal>(*this);
    }
    std::int32_t weight() const override { return weight_; }
    void setWeight(std::int32_t w) { weight_ = w; }
    std::string ToString() const override;
    std::int32_t GetProgressCurValue(bool alwaysReturnCurValue) const override;
    std::int32_t GetProgressMaxValue() const override;
    bool HasActiveProgress() const override;
    std::string GetGoalDisplayDescription(bool getDescriptionForAnalytics) const override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    bool ShouldEvaluateGoalForState() const override {
        return currentGoalState() == GoalState::InProgress;
    }
    void SetGoalStateAchieved() override { setCurrentGoalState(GoalState::Achieved); }

    GoalState currentGoalState() const { return currentGoalState_; }
    // Raises onGoalStateChanged when the state changes.
    void setCurrentGoalState(GoalState state);
    bool AreAnyStatsFailed() const;
    std::vector<Common::KVTDealDescription> GetRequiredDealDescriptions() const;
    bool MarkGoalAsExtra();
    const Content::LocString& locDisplayFormatString() const { return displayFormatString; }

    // The toast's view of this goal: premium for an extra goal, the current
    // state by its number. The watch expires with this goal (a copy is
    // another goal with a watch of its own).
    bool isPremium() const override { return isExtraGoal; }
    int state() const override { return static_cast<int>(currentGoalState_); }
    std::weak_ptr<const UI::KVTIToastGoal> ToastWatch() const {
        return std::shared_ptr<const UI::KVTIToastGoal>(alive_.Watch().lock(), this);
    }

    bool isEased = false;
    std::int32_t numGamesCompletedWhileInProgress = 0;
    GoalDifficulty difficulty = GoalDifficulty::Easy;
    std::int32_t gamesUntilAvailable = 0;
    std::int32_t minExpRequired = 0;
    std::int32_t maxExpRequired = 0;
    std::int32_t xpAwarded = 0;
    std::int32_t extraXpBonus = 0;
    bool showProgressBar = false;
    bool isStarterGoal = false;
    bool canBeExtraGoal = false;
    bool requiresCompleteAGameInDescription = false;
    bool isExtraGoal = false;

protected:
    // The first stat that drives the progress bar, or none.
    const KVTGoalStatBase* ProgressStat() const;
    // The goal's own keys, then the stats (for subclasses adding keys).
    void LoadGoalKeys(Common::KVTIStorageReader& reader);
    void SaveGoalKeys(Common::KVTIStorageWriter& writer);

private:
    std::int32_t weight_ = 100;
    GoalState currentGoalState_ = GoalState::New;
    Common::KVTAliveToken alive_;
};

}  // namespace KVT::Goals
