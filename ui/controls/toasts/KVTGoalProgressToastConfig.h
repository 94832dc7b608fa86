#pragma once
// A toast announcing that the goal of a slot has just been achieved. It is
// still worth showing only while that slot holds this very goal, achieved
// and not yet awarded; a toast made without a goal always is. The toast
// watches the goal without keeping it: a refresh replaces the goals while
// their toasts wait, and a goal that is gone is no slot's goal any more.
#include <memory>

#include "ui/controls/toasts/KVTGoalToastHost.h"
#include "ui/controls/toasts/KVTToastConfig.h"

namespace KVT::UI {

class KVTGoalProgressToastConfig : public KVTToastConfig {
public:
    KVTGoalProgressToastConfig(std::string argText, int argGoalNumber,
                               std::weak_ptr<const KVTIToastGoal> argGoal, float argShowDuration,
                               Action argTappedCB = {}, Action argDismissedCB = {},
                               Action argShowingCB = {})
        : KVTToastConfig(std::move(argText), ToastImages::None, argShowDuration,
                         std::move(argTappedCB), std::move(argDismissedCB), false,
                         std::move(argShowingCB)),
          goal(std::move(argGoal)),
          goalNumber(argGoalNumber) {
        const auto live = goal.lock();
        hadValidGoal = live != nullptr;
        isPremiumGoal = live && live->isPremium();
    }

    bool IsStillValid() const override {
        if (!hadValidGoal) return true;
        auto* host = KVTGoalToastHost::instance();
        const auto live = goal.lock();
        if (!host || !host->getActiveGoalAtIndex || !live) return false;
        return host->getActiveGoalAtIndex(goalNumber - 1) == live.get() &&
               live->state() == KVTIToastGoal::ACHIEVED_STATE;
    }
    bool Equals(const KVTToastConfig* other) const override {
        auto* o = dynamic_cast<const KVTGoalProgressToastConfig*>(other);
        return o && o->text == text && o->goalNumber == goalNumber && SameGoal(o->goal);
    }
    std::size_t GetHashCode() const override {
        return std::hash<std::string>()(text) ^ std::hash<int>()(goalNumber);
    }

    std::weak_ptr<const KVTIToastGoal> goal;
    int goalNumber = 0;
    bool hadValidGoal = false;
    bool isPremiumGoal = false;

private:
    bool SameGoal(const std::weak_ptr<const KVTIToastGoal>& other) const {
        return !goal.owner_before(other) && !other.owner_before(goal);
    }
};

}  // namespace KVT::UI
