#pragma once
// One year's season badges: up to twelve month archives, entry m-1 for
// month m, each saved under its index (0 to 11) as a key prefix.
#include <array>
#include <cstdint>
#include <memory>

#include "competition/leagues/TBXLeaguesSeasonsMonthArchive.h"

namespace TBX::Leagues {

class TBXLeaguesSeasonsYearArchive : public KVT::Common::KVTISaveable {
public:
    using Months = std::array<std::unique_ptr<TBXLeaguesSeasonsMonthArchive>, 12>;

    explicit TBXLeaguesSeasonsYearArchive(std::int32_t argYear) : year(argYear) {}
    TBXLeaguesSeasonsYearArchive(const TBXLeaguesSeasonsYearArchive& other);
    TBXLeaguesSeasonsYearArchive& operator=(const TBXLeaguesSeasonsYearArchive&) = delete;

    static bool IsValidMonth(std::int32_t month) { return month >= 1 && month <= 12; }
    // The month's archive (made with tier -1, points 0, series -1 and kept
    // when missing and asked to). A month outside 1 to 12 throws
    // std::out_of_range.
    TBXLeaguesSeasonsMonthArchive* GetArchiveForMonth(TBXLeaguesSeasonsMonth month,
                                                      bool createIfDoesntExist);
    const TBXLeaguesSeasonsMonthArchive* GetArchiveForMonth(TBXLeaguesSeasonsMonth month) const;
    void SetArchiveForMonth(TBXLeaguesSeasonsMonth month,
                            std::unique_ptr<TBXLeaguesSeasonsMonthArchive> archive);
    std::int32_t badgeCount() const;
    const Months& GetAllMonthArchives() const { return months; }
    // A new archive of the other's year: months present in both merged,
    // months present in one copied.
    std::unique_ptr<TBXLeaguesSeasonsYearArchive> Merge(
        const TBXLeaguesSeasonsYearArchive& other) const;

    // Present months only, each under its index.
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    // Every index read; months whose tier is not -1 are kept.
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    std::int32_t year = 0;
    Months months;

private:
    static std::size_t Index(TBXLeaguesSeasonsMonth month);
};

}  // namespace TBX::Leagues
