#pragma once
// Every season badge the user earned, by year and month, with the oldest and
// newest years on record and the one badge date still waiting to be
// presented. Saved under the seasons manager's prefix: each year under its
// decimal digits, each month inside it under its index, then the year range
// and the pending date. Loading, merging and restoring walk at most
// MAX_YEARS_ON_RECORD years, so a damaged range cannot run away.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "competition/leagues/TBXLeaguesSeasonsYearArchive.h"
#include "foundations/time/DateTime.h"

namespace TBX::Leagues {

class TBXLeaguesConfiguration;

class TBXLeaguesSeasonsBadgeArchives : public KVT::Common::KVTISaveable {
public:
    static constexpr std::string_view KEY_OLDEST_YEAR = "OldestYearArchive";
    static constexpr std::string_view KEY_NEWEST_YEAR = "NewestYearArchive";
    static constexpr std::string_view KEY_BADGE_EARNED_DATE = "BADGE_EARNED_DATE";
    static constexpr std::int32_t MAX_YEARS_ON_RECORD = 100;
    static constexpr std::int32_t MIN_YEAR = 1;
    static constexpr std::int32_t MAX_YEAR = 9999;

    // The season's start points and tier that a newly recorded month copies.
    struct SeasonStart {
        std::int32_t points = -1;
        std::int32_t tier = -1;
    };
    using SeasonStartSource = std::function<SeasonStart()>;

    TBXLeaguesSeasonsBadgeArchives(const TBXLeaguesConfiguration* configuration = nullptr,
                                   SeasonStartSource seasonStart = {})
        : configuration_(configuration), seasonStart_(std::move(seasonStart)) {}

    TBXLeaguesSeasonsYearArchive* GetArchiveForYear(std::int32_t year, bool createIfDoesntExist);
    TBXLeaguesSeasonsMonthArchive* GetArchiveForMonth(TBXLeaguesSeasonsMonth month,
                                                      std::int32_t year, bool create);
    TBXLeaguesSeasonsMonthArchive* GetArchiveForMonth(KVT::System::DateTime date, bool create);
    // Records a badge: the higher tier and points stay, the series is the
    // given one; logs "LeaguesSeasonBadge".
    TBXLeaguesSeasonsMonthArchive* SetDataForMonth(TBXLeaguesSeasonsMonth month, std::int32_t year,
                                                   std::int32_t tier, std::int32_t points,
                                                   std::int32_t series);
    TBXLeaguesSeasonsMonthArchive* SetDataForMonth(KVT::System::DateTime date, std::int32_t tier,
                                                   std::int32_t points, std::int32_t series);
    void SetBadgeEarned(KVT::System::DateTime date, std::int32_t tier, std::int32_t points,
                        std::int32_t series);
    static TBXLeaguesSeasonsMonth GetMonthFromDate(KVT::System::DateTime date) {
        return static_cast<TBXLeaguesSeasonsMonth>(date.Month());
    }
    const std::map<std::int32_t, std::unique_ptr<TBXLeaguesSeasonsYearArchive>>&
    GetAllYearArchives() const {
        return archivedYears;
    }
    // Year, month name and the tier's title run together ("2024MARGold II");
    // the empty text for a tier outside the ladder.
    std::string GetBadgeFormattedText(TBXLeaguesSeasonsMonth month, std::int32_t year,
                                      std::int32_t tier) const;
    // The latest badge's tier (year and month set); -1 with year -1 and
    // month 1 when there is none.
    std::int32_t GetLastEarnedTier(std::int32_t& year, std::int32_t& month) const;
    std::string GetLastEarnedBadgeFormattedText() const;
    // The adjacent archived year for paging; -1 when there is none.
    std::int32_t GetNextOrPreviousYearFromGivenYear(std::int32_t givenYear, bool next) const;
    bool HasLatestYear() const { return newestYearOnRecord != -1; }
    bool HasOldestYear() const { return oldestYearOnRecord != -1; }
    // Badges for the n months before today's (the current month is never
    // filled), at most MAX_YEARS_ON_RECORD years of them.
    void RestoreBadges(std::int32_t numBadges, std::int32_t tier, std::int32_t points,
                       std::int32_t series);
    bool HasPendingBadgeEarnedDate(KVT::System::DateTime& date) const;
    bool IsPendingBadgeEarnedDateValid(KVT::System::DateTime date) const;
    void ResetPendingBadgeEarned() { pendingBadgeEarnedTime = KVT::System::DateTime::MinValue(); }

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void MergeNewDataFromCloud(const TBXLeaguesSeasonsBadgeArchives& newArchives);

    std::map<std::int32_t, std::unique_ptr<TBXLeaguesSeasonsYearArchive>> archivedYears;
    std::int32_t oldestYearOnRecord = -1;
    std::int32_t newestYearOnRecord = -1;
    KVT::System::DateTime pendingBadgeEarnedTime = KVT::System::DateTime::MinValue();

private:
    static bool IsValidYear(std::int32_t year) { return year >= MIN_YEAR && year <= MAX_YEAR; }
    void WidenRecord(std::int32_t year);
    // The first year a walk from oldest to newest takes: at most
    // MAX_YEARS_ON_RECORD years before the newest.
    std::int32_t FirstYearToWalk(std::int32_t oldest, std::int32_t newest) const;

    const TBXLeaguesConfiguration* configuration_;
    SeasonStartSource seasonStart_;
};

}  // namespace TBX::Leagues
