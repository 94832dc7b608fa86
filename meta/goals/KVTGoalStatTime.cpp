/*
 * Measures play time as the integer stat's pending value and formats the target as a time string,
 * minutes or seconds.
 */
#include "meta/goals/KVTGoalStatTime.h"

#include "content/localization/KVTLocalization.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace KVT::Goals {

bool KVTGoalStatTime::Evaluate(const KVTIGoalGameLogic* logic) {
    if (logic != nullptr) SetPendingValue(static_cast<std::int32_t>(logic->GameplayTime()));
    return IsAchieved();
}

// With a target of "less than 120", a total of 119 is still fine and 120 fails. Other operators
// never fail here, since more time can still reach them.
bool KVTGoalStatTime::IsFailed() const {
    if (backingLogicalOp.logicOp == Op::LessThan ||
        backingLogicalOp.logicOp == Op::LessThanOrEqual) {
        return !IsAchieved();
    }
    return false;
}

void KVTGoalStatTime::GetDescriptionFormatParams(std::vector<std::string>& list) const {
    const std::int32_t target = backingLogicalOp.storedRhs;
    if (displayAsTimeSpan) {
        list.push_back(Content::KVTLocalization::ToTimeString(target));
        return;
    }
    // The time string takes precedence over minutes. The division drops any remainder, so 300 and
    // 330 seconds both give 5.
    list.push_back(TargetText(displayInMinutes ? target / MINUTES_IN_HOUR : target));
}

}  // namespace KVT::Goals
