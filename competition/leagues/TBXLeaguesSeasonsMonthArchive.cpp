/*
 * Builds, merges and stores the record of a single season's badge. The constructor works out the
 * series in which the season began from the tiers at its two ends, and Merge combines two records
 * of the same month into a new one, leaving both inputs untouched. Saving and loading use the same
 * keys, and -1 stands for an unknown tier or series throughout, so it loses to any known value
 * when the larger is taken.
 */
#include "competition/leagues/TBXLeaguesSeasonsMonthArchive.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace TBX::Leagues {

std::string_view MonthName(TBXLeaguesSeasonsMonth month) {
    static constexpr std::array<std::string_view, 12> names{
        "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const auto m = static_cast<std::int32_t>(month);
    // The enum starts at 1 and the array at 0, so JAN reads names[0] and DEC names[11].
    return m >= 1 && m <= 12 ? names[static_cast<std::size_t>(m - 1)] : std::string_view();
}

TBXLeaguesSeasonsMonthArchive::TBXLeaguesSeasonsMonthArchive(
    TBXLeaguesSeasonsMonth argMonth, std::int32_t argTier, std::int32_t argPoints,
    std::int32_t argSeries, std::int32_t startPoints, std::int32_t startTier)
    : tierReached(argTier),
      month(argMonth),
      points(argPoints),
      leaguesPointsAtSeasonStart(startPoints),
      leaguesTierAtSeasonStart(startTier),
      championsSeries(argSeries),
      championsSeriesAtStartOfSeason(argSeries) {
    // Ending below the start tier is taken as having moved up a series: start tier 9, end tier 2
    // in series 3 gives a start series of 2. Series 1 has nothing below it, and an unknown start
    // tier of -1 leaves both series equal.
    if (argSeries > 1 && argTier < leaguesTierAtSeasonStart)
        championsSeriesAtStartOfSeason = argSeries - 1;
}

std::unique_ptr<TBXLeaguesSeasonsMonthArchive> TBXLeaguesSeasonsMonthArchive::Merge(
    const TBXLeaguesSeasonsMonthArchive& a, const TBXLeaguesSeasonsMonthArchive& b) {
    if (a.month != b.month) {
        KVT::Common::KVTLogger::LogError(
            "Tried to merge two instances of TBXLeaguesSeasonsMonthArchive, but they do not have "
            "the same month.");
        return nullptr;
    }
    auto merged = std::make_unique<TBXLeaguesSeasonsMonthArchive>(a.month);
    // Series outranks tier: tier 3 in series 2 beats tier 9 in series 1, whichever side holds it.
    // The second test needs its series condition, or a higher tier from a lower series would win.
    const bool keepA = b.championsSeries < a.championsSeries ||
                       (b.tierReached < a.tierReached && a.championsSeries >= b.championsSeries);
    merged->tierReached = keepA ? a.tierReached : b.tierReached;
    // From here each maximum is taken separately, so the merged record can mix values from both
    // inputs.
    merged->points = std::max(a.points, b.points);
    merged->leaguesPointsAtSeasonStart =
        std::max(a.leaguesPointsAtSeasonStart, b.leaguesPointsAtSeasonStart);
    merged->leaguesTierAtSeasonStart =
        std::max(a.leaguesTierAtSeasonStart, b.leaguesTierAtSeasonStart);
    merged->championsSeries = std::max(a.championsSeries, b.championsSeries);
    merged->championsSeriesAtStartOfSeason =
        std::max(a.championsSeriesAtStartOfSeason, b.championsSeriesAtStartOfSeason);
    return merged;
}

void TBXLeaguesSeasonsMonthArchive::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(KEY_TIER, tierReached);
    writer.SetInt(KEY_MONTH, static_cast<std::int32_t>(month));
    writer.SetInt(KEY_POINTS, points);
    writer.SetInt(KEY_START_TIER, leaguesTierAtSeasonStart);
    writer.SetInt(KEY_START_POINTS, leaguesPointsAtSeasonStart);
    writer.SetInt(KEY_SERIES, championsSeries);
    writer.SetInt(KEY_START_SERIES, championsSeriesAtStartOfSeason);
}

void TBXLeaguesSeasonsMonthArchive::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // A missing tier loads as -1, which the year archive reads as no badge for that month.
    tierReached = reader.GetInt(KEY_TIER, -1);
    // The month is the archive's own (its place in the year); a stored
    // month that disagrees is not taken.
    points = reader.GetInt(KEY_POINTS, 0);
    // Without stored start values these stay -1 and IsSeasonsDataValidForSummaryScreen returns
    // false.
    leaguesPointsAtSeasonStart = reader.GetInt(KEY_START_POINTS, -1);
    leaguesTierAtSeasonStart = reader.GetInt(KEY_START_TIER, -1);
    championsSeries = reader.GetInt(KEY_SERIES, -1);
    championsSeriesAtStartOfSeason = reader.GetInt(KEY_START_SERIES, -1);
}

}  // namespace TBX::Leagues
