#pragma once
// A toast announcing that the goal of a slot has just been achieved. It is
// still worth showing only while that slot holds this very goal, achieved
// and not yet awarded; a toast made without a goal always is.
#include <memory>

#include "ui/controls/toasts/KVTGoalToastHost.h"
#include "ui/controls/toasts/KVTToastConfig.h"

namespace KVT::UI {

class KVTGoalProgressToastConfig : public KVTToastConfig {
public:
    KVTGoalProgressToastConfig(std::string argText, int argGoalNumber,
                               std::shared_ptr<const KVTIToastGoal> argGoal, float argShowDuration,
                               Action argTappedCB = {}, Action argDismissedCB = {},
                               Action argShowingCB = {})
        : KVTToastConfig(std::move(argText), ToastImages::None, argShowDuration,
                         std::move(argTappedCB), std::move(argDismissedCB), false,
                         std::move(argShowingCB)),
          goal(std::move(argGoal)),
          goalNumber(argGoalNumber),
          hadValidGoal(goal != nullptr),
          isPremiumGoal(goal && goal->isPremium()) {}

    bool IsStillValid() const override {
        if (!hadValidGoal) return true;
        auto* host = KVTGoalToastHost::instance();
        if (!host || !host->getActiveGoalAtIndex || !goal) return false;
        return host->getActiveGoalAtIndex(goalNumber - 1) == goal.get() &&
               goal->state() == KVTIToastGoal::ACHIEVED_STATE;
    }
    bool Equals(const KVTToastConfig* other) const override {
        auto* o = dynamic_cast<const KVTGoalProgressToastConfig*>(other);
        return o && o->text == text && o->goalNumber == goalNumber && o->goal == goal;
    }
    std::size_t GetHashCode() const override {
        return std::hash<std::string>()(text) ^ std::hash<int>()(goalNumber);
    }

    std::shared_ptr<const KVTIToastGoal> goal;
    int goalNumber = 0;
    bool hadValidGoal = false;
    bool isPremiumGoal = false;
};

}  // namespace KVT::UI
