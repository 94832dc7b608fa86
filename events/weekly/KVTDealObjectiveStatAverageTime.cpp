/*
 * Turns a deal's stat value into a goal time that follows the player's own average, taken from
 * recorded times. The result is saved, and loading puts it back in place of one computed by an
 * import just before, so newer records do not shift a stored goal. Import and load both end by
 * copying goalTime into backingLogicalOp.storedRhs, and the two must stay equal.
 */
#include "events/weekly/KVTDealObjectiveStatAverageTime.h"

#include <algorithm>

#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Events {

// Multiples of five stay put: 45 gives 44 / 5 = 8, so 45, while 46 gives 50.
std::int32_t KVTDealObjectiveStatAverageTime::RoundUpToFive(std::int32_t value) {
    // ((v - 1) / 5) * 5 + 5 with the division truncating, so 0 gives 5.
    return (value - 1) / 5 * 5 + 5;
}

// A player slower than the global average gets more time: 60 with averages of 50 and 40 gives 70.
std::int32_t KVTDealObjectiveStatAverageTime::CalculateGoalTime(const AverageTimeValues& config,
                                                                std::int32_t statValue,
                                                                std::int32_t usersAvgTime) const {
    return statValue + usersAvgTime - config.globalAverageTime;
}

void KVTDealObjectiveStatAverageTime::ImportStatValueFromDealObjective(
    std::int32_t statValue, std::int32_t, const std::string&, std::int32_t activeObjectiveType) {
    // Set ahead of the early returns, so it holds even when goalTime is left as it was.
    saveGoalStatData = true;
    const auto* manager = KVTWeeklyEventsManager::instance();
    if (!manager || !manager->services.statisticsRecords) return;
    if (activeObjectiveType < 0 ||
        activeObjectiveType >= static_cast<std::int32_t>(timeConfigs.size()))
        return;
    const AverageTimeValues& config = timeConfigs[static_cast<std::size_t>(activeObjectiveType)];
    const std::vector<float>* records =
        manager->services.statisticsRecords(GetRecordKey(activeObjectiveType));
    std::int32_t average = config.defaultAverageTime;
    // The separate empty check prevents a division by zero when minimumRecords is 0.
    if (records && static_cast<std::int32_t>(records->size()) >= minimumRecords &&
        !records->empty()) {
        double sum = 0;
        for (float r : *records) sum += r;
        const auto recorded = static_cast<std::int32_t>(sum / static_cast<double>(records->size()));
        // The average is truncated, so 0.9 becomes 0 and the configured default stays.
        if (recorded >= 1) average = recorded;
    }
    // The minimum applies before rounding, so a minimum of 42 yields 45, still a multiple of five.
    goalTime =
        RoundUpToFive(std::max(CalculateGoalTime(config, statValue, average), config.minimumTime));
    backingLogicalOp.storedRhs = goalTime;
}

void KVTDealObjectiveStatAverageTime::SaveMyData(Common::KVTIStorageWriter& w) {
    Goals::KVTGoalStatTime::SaveMyData(w);
    w.SetInt(GOAL_TIME_KEY, goalTime);
}

void KVTDealObjectiveStatAverageTime::LoadMyData(Common::KVTIStorageReader& r) {
    Goals::KVTGoalStatTime::LoadMyData(r);
    goalTime = r.GetInt(GOAL_TIME_KEY, 0);
    backingLogicalOp.storedRhs = goalTime;
}

}  // namespace KVT::Events
