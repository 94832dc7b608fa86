/*
 * Answers questions that span several records, such as averages, totals over all modes and weekly
 * rollovers, and stores the count of rounds won next to the base class's data. Records are looked
 * up by key at each call, and a missing one contributes nothing. Loading ends with a callback,
 * which therefore sees the complete loaded state.
 */
#include "player/statistics/TBXStatistics.h"

#include <algorithm>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace TBX::Stats {

namespace {
// Rounds won over the install: far fewer than this.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXStatistics", {{TBXStatistics::NUM_ROUNDS_EVER_WON_KEY, 0, 1000000000}}};
}  // namespace

float TBXStatistics::GetRollingTwoWeekCompletedGameAvg() {
    auto* r = GetRecentValuesRecord(STAT_GLOBAL_ROLLING_TWO_WEEK_GAMES_COMPLETED);
    return r ? r->averageValue() : 0.0f;
}

float TBXStatistics::GetRollingTwoWeekPointsAchievedAvg() {
    auto* r = GetRecentValuesRecord(STAT_GLOBAL_ROLLING_TWO_WEEK_POINTS_ACHIEVED);
    return r ? r->averageValue() : 0.0f;
}

// Lets weeks end for records that got no update since; the cast picks the weekly ones out of the
// mixed list.
void TBXStatistics::UpdateAllThisWeekRolloverDates() {
    for (const auto& r : GetRecords()) {
        if (auto* week = dynamic_cast<ThisWeekRecord*>(r.get())) week->UpdateRolloverDate();
    }
}

std::int32_t TBXStatistics::GetSumRecordValueFromAllModes(std::string_view statKey) const {
    std::int32_t total = 0;
    for (const std::string& mode : GetListOfModeKeys()) {
        if (auto* r = GetSingleIntRecord(BuildStatKeyForMode(mode, statKey))) {
            total = KVT::Stats::SaturatingAdd(total, r->value());
        }
    }
    return total;
}

std::int32_t TBXStatistics::GetHighestRecordValueFromAllModes(std::string_view statKey) const {
    // Starting at 0 means that negative values are not reported, and that no matching record gives
    // 0.
    std::int32_t best = 0;
    for (const std::string& mode : GetListOfModeKeys()) {
        if (auto* r = GetSingleIntRecord(BuildStatKeyForMode(mode, statKey))) {
            best = std::max(best, r->value());
        }
    }
    return best;
}

void TBXStatistics::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    KVTStatistics::SaveMyData(writer);
    writer.SetInt(NUM_ROUNDS_EVER_WON_KEY, numRoundsEverWon);
}

void TBXStatistics::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    KVTStatistics::LoadMyData(reader);
    // A missing key reads as 0; anything outside the table's range of 0 to 1000000000 is handled
    // by Clamp.
    numRoundsEverWon =
        kStoredKeys.Clamp(NUM_ROUNDS_EVER_WON_KEY, reader.GetInt(NUM_ROUNDS_EVER_WON_KEY, 0));
    if (onLoadStatistics) onLoadStatistics(*this);
}

}  // namespace TBX::Stats
