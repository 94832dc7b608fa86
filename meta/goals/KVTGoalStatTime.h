#pragma once
// The game's play time in whole seconds.
#include "meta/goals/KVTGoalStatInt.h"

namespace KVT::Goals {

class KVTGoalStatTime : public KVTGoalStatKind<KVTGoalStatTime, KVTGoalStatInt> {
public:
    static constexpr std::int32_t MINUTES_IN_HOUR = 60;

    bool Evaluate(const KVTIGoalGameLogic* logic) override;
    // A time limit fails once it is no longer met.
    bool IsFailed() const override;
    void GetDescriptionFormatParams(std::vector<std::string>& list) const override;
    std::string GetBackingLogicalOpName() const override { return "Time"; }

    bool displayInMinutes = false;
    bool displayAsTimeSpan = false;
};

}  // namespace KVT::Goals
