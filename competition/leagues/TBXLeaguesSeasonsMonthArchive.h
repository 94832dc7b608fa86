#pragma once
// One season's badge: the month, the tier reached and the points at the
// season's end, the tier and points when the season began, and the
// champions series at both ends (-1 where a value is not known).
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "foundations/core/KVTISaveable.h"

namespace TBX::Leagues {

enum class TBXLeaguesSeasonsMonth : std::int32_t {
    JAN = 1,
    FEB = 2,
    MAR = 3,
    APR = 4,
    MAY = 5,
    JUN = 6,
    JUL = 7,
    AUG = 8,
    SEP = 9,
    OCT = 10,
    NOV = 11,
    DEC = 12
};

// "JAN" .. "DEC"; the empty text for a value outside 1 to 12.
std::string_view MonthName(TBXLeaguesSeasonsMonth month);

class TBXLeaguesSeasonsMonthArchive : public KVT::Common::KVTISaveable {
public:
    static constexpr std::string_view KEY_TIER = "TIER";
    static constexpr std::string_view KEY_MONTH = "MONTH";
    static constexpr std::string_view KEY_POINTS = "POINTS";
    static constexpr std::string_view KEY_START_POINTS = "START_POINTS";
    static constexpr std::string_view KEY_START_TIER = "START_TIER";
    static constexpr std::string_view KEY_SERIES = "SERIES";
    static constexpr std::string_view KEY_START_SERIES = "START_SERIES";

    explicit TBXLeaguesSeasonsMonthArchive(TBXLeaguesSeasonsMonth argMonth)
        : TBXLeaguesSeasonsMonthArchive(argMonth, -1, 0, -1, -1, -1) {}
    // The season-start points and tier are the seasons manager's current
    // ones; a season ended in a higher series than its start tier allows
    // began one series lower.
    TBXLeaguesSeasonsMonthArchive(TBXLeaguesSeasonsMonth argMonth, std::int32_t argTier,
                                  std::int32_t argPoints, std::int32_t argSeries,
                                  std::int32_t startPoints, std::int32_t startTier);

    std::unique_ptr<TBXLeaguesSeasonsMonthArchive> GetCopy() const {
        return std::make_unique<TBXLeaguesSeasonsMonthArchive>(*this);
    }
    // None (logged) when the months differ; else the higher series' tier
    // (within one series the higher tier) and the larger of every other value.
    static std::unique_ptr<TBXLeaguesSeasonsMonthArchive> Merge(
        const TBXLeaguesSeasonsMonthArchive& a, const TBXLeaguesSeasonsMonthArchive& b);
    bool IsSeasonsDataValidForSummaryScreen() const {
        return leaguesPointsAtSeasonStart != -1 && leaguesTierAtSeasonStart != -1;
    }

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    std::int32_t tierReached = -1;
    TBXLeaguesSeasonsMonth month = TBXLeaguesSeasonsMonth::JAN;
    std::int32_t points = 0;
    std::int32_t leaguesPointsAtSeasonStart = -1;
    std::int32_t leaguesTierAtSeasonStart = -1;
    std::int32_t championsSeries = -1;
    std::int32_t championsSeriesAtStartOfSeason = -1;
};

}  // namespace TBX::Leagues
