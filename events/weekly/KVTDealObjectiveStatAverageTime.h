#pragma once
// A time limit that follows the player: the deal's reference time shifted by
// how much slower or faster the player is than the average player, never
// below the type's minimum, rounded up to a multiple of 5.
#include <cstdint>
#include <string_view>
#include <vector>

#include "events/weekly/KVTIDealObjectiveStat.h"
#include "meta/goals/KVTGoalStatTime.h"

namespace KVT::Events {

class KVTDealObjectiveStatAverageTime : public Goals::KVTGoalStatTime,
                                        public KVTIDealObjectiveStat {
public:
    static constexpr std::string_view GOAL_TIME_KEY = "GoalTime";

    struct AverageTimeValues {
        std::int32_t defaultAverageTime = 0;
        std::int32_t globalAverageTime = 0;
        std::int32_t minimumTime = 0;
    };
    void ImportStatValueFromDealObjective(std::int32_t statValue, std::int32_t secondaryStatValue,
                                          const std::string& stringValue,
                                          std::int32_t activeObjectiveType) override;
    using Goals::KVTGoalStatTime::ImportStatValueFromDealObjective;
    virtual std::int32_t CalculateGoalTime(const AverageTimeValues& timeConfig,
                                           std::int32_t statValue, std::int32_t usersAvgTime) const;
    // The statistics record holding the player's average for the type.
    virtual std::string GetRecordKey(std::int32_t objectiveType) const = 0;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;

    // The limit: rounded up to a multiple of 5 (0 and 5 give 5, 6 gives 10).
    static std::int32_t RoundUpToFive(std::int32_t value);

    std::int32_t minimumRecords = 10;
    std::vector<AverageTimeValues> timeConfigs;
    std::int32_t goalTime = 0;
};

}  // namespace KVT::Events
