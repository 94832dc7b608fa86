#pragma once
// The card-game layer of the statistics store: rounds won, the rolling
// two-week averages, the weekly rollover of every weekly record and sums or
// highest values of one statistic over all game modes.
#include <functional>

#include "player/statistics/KVTStatistics.h"
#include "player/statistics/TBXStatRecords.h"

namespace TBX::Stats {

class TBXStatistics : public KVT::Stats::KVTStatistics {
public:
    static constexpr std::string_view NUM_ROUNDS_EVER_WON_KEY = "NumRoundsEverWon";
    static constexpr std::string_view STAT_GLOBAL_ROLLING_TWO_WEEK_GAMES_COMPLETED =
        "rollingTwoWeekGamesCompleted";
    static constexpr std::string_view STAT_GLOBAL_ROLLING_TWO_WEEK_POINTS_ACHIEVED =
        "rollingTwoWeekPointsAchieved";

    explicit TBXStatistics(RecordList argRecords) : KVTStatistics(std::move(argRecords)) {}

    std::int32_t GetNumRoundsEverWon() const { return numRoundsEverWon; }
    void UpdateTotalNumberRoundsEverWon() {
        numRoundsEverWon = KVT::Stats::SaturatingAdd(numRoundsEverWon, 1);
    }
    virtual float GetRollingTwoWeekCompletedGameAvg();
    virtual float GetRollingTwoWeekPointsAchievedAvg();
    virtual std::vector<std::string> GetListOfModeKeys() const = 0;
    virtual std::string BuildStatKeyForMode(std::string_view mode, std::string_view key) const = 0;

    void UpdateAllThisWeekRolloverDates();
    std::int32_t GetSumRecordValueFromAllModes(std::string_view statKey) const;
    std::int32_t GetHighestRecordValueFromAllModes(std::string_view statKey) const;

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    // Run after every load (the report card rolls its weekly records over).
    std::function<void(TBXStatistics&)> onLoadStatistics;

protected:
    std::int32_t numRoundsEverWon = 0;
};

}  // namespace TBX::Stats
