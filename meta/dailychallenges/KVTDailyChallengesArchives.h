#pragma once
// The record of daily challenges: for every month a player touched, one
// record per day. From the statuses follow the crowns (completed days), the
// jeweled crowns (days completed on time), the monthly trophies and the dates
// that may be played and the months that may be viewed.
//
// Saved under the owner's prefix: each month under its month code (year * 12 +
// month - 1) with its day count and each recorded day under its zero-based
// index, then the oldest and newest month codes. Loading walks the months
// between them, at most MAX_MONTHS_WALKED and never before July 2014, so a
// damaged range costs bounded work.
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTIDailyChallengesArchives.h"
#include "meta/dailychallenges/KVTDailyChallengesMonthArchive.h"

namespace KVT::Common {

class KVTDailyChallengesArchives : public KVTIDailyChallengesArchives, public KVTISaveable {
public:
    using DateTime = System::DateTime;

    static constexpr std::int32_t NUM_CROWNS_FOR_BRONZE_TROPHY = 10;
    static constexpr std::int32_t NUM_CROWNS_FOR_SILVER_TROPHY = 20;
    static constexpr std::int32_t INVALID_MONTH_CODE = INT32_MIN;
    static constexpr std::string_view OLDEST_MONTH_ARCHIVE_CODE_KEY = "OldestMonthArchiveCode";
    static constexpr std::string_view NEWEST_MONTH_ARCHIVE_CODE_KEY = "NewestMonthArchiveCode";
    // The walk of a load: no month before July 2014 (the feature's first
    // month) and at most this many months past the oldest kept one.
    static constexpr std::int32_t MAX_MONTHS_WALKED = 1200;
    static DateTime FirstArchiveMonth() { return DateTime(2014, 7, 1); }

    // Records.
    KVTDailyChallengesMonthArchive* GetArchiveForMonth(DateTime date, bool createIfDoesntExist);
    const KVTDailyChallengesMonthArchive* GetArchiveForMonth(DateTime date) const;
    KVTDailyChallengesDayArchive* GetArchiveForDay(DateTime date, bool createIfDoesntExist);
    const KVTDailyChallengesDayArchive* GetArchiveForDay(DateTime date) const;
    KVTDailyChallengeStatus GetStatusForDay(DateTime date) const override;
    bool HasChallengeBeenCompleted(DateTime day) const override;
    // Records a completion (see the day record's rule) and keeps both totals.
    void SetDataForDay(DateTime day, KVTDailyChallengeStatus status, std::int32_t score,
                       std::int32_t time, std::int32_t moves);
    void MarkChallengeViewed(DateTime date);
    // Also counts an attempt of the manager's current deal type.
    void MarkChallengeAttempted(DateTime date);
    std::int32_t GetNumTimesDealAttempted(DateTime date, bool useDealTypeFromCurrentDeal) override;

    // Crowns and trophies.
    std::int32_t GetNumEarnedCrownsForMonth(DateTime month, bool jeweledOnly) const override;
    std::int32_t GetTotalNumberOfCrownsEarned() const;
    std::int32_t GetNumberOfJeweledCrowns() const override;
    static std::int32_t GetMaxNumCrownsForMonth(DateTime month);
    std::int32_t GetNumCrownsNeededForTrophy(KVTDailyChallengeTrophyType trophy,
                                             DateTime month) const override;
    // progressModifier shifts the month's crowns (-1 shows the state one
    // crown earlier during an animation).
    KVTDailyChallengeTrophyType GetCurrentTrophyForMonth(DateTime month,
                                                         std::int32_t progressModifier = 0) const;
    KVTDailyChallengeTrophyType GetNextTrophyForMonth(DateTime month) const override;
    std::int32_t GetTotalNumberOfTrophiesEarned() const;

    // Dates (server time unless said otherwise).
    static DateTime GetOldestPlayableDate(DateTime dateFrom);
    bool CheckIfDateIsPlayable(DateTime date) const override;
    bool AreAllPlayableDatesCompleted() const;
    std::vector<DateTime> GetNextAvailableDailyChallengeDates(
        DateTime dateFrom, DateTime currentDate, std::int32_t numDates,
        const std::vector<DateTime>& ignoreDates) const override;
    std::vector<DateTime> GetNextAvailableDailyChallengeDates(
        DateTime dateFrom, DateTime currentDate, DateTime pastDateLimit, DateTime futureDateLimit,
        std::int32_t numDates, const std::vector<DateTime>& ignoreDates) const;
    DateTime GetNextAvailableDailyChallengeDate(DateTime dateFrom,
                                                DateTime currentDate) const override;
    std::optional<DateTime> GetNextAvailableDailyChallengeDateInMonth(DateTime month) const;
    DateTime GetMostRecentIncompleteDate(DateTime currentTime) const;
    DateTime GetOldestViewableMonth(DateTime currentTime) const;
    static DateTime GetNewestViewableMonth(DateTime currentTime);
    static std::int32_t GetMonthCode(std::optional<DateTime> date);
    static std::int32_t GetMonthCode(std::int32_t year, std::int32_t month);
    static DateTime GetDateFromMonthCode(std::int32_t code);

    // Totals and the record's range.
    std::int32_t totalChallengesCompleted() const override { return _totalChallengesCompleted; }
    std::int32_t totalChallengesCompletedOnTime() const { return _totalChallengesCompletedOnTime; }
    std::int32_t totalChallengesCompletedLate() const {
        return _totalChallengesCompleted - _totalChallengesCompletedOnTime;
    }
    bool hasPlayedAnyChallenges() const { return oldestMonthOnRecord.has_value(); }
    bool hasCompletedAnyChallenges() const { return _totalChallengesCompleted > 0; }
    std::optional<DateTime> newestMonthOnRecord() const;

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    void MergeNewDataFromCloud(const KVTDailyChallengesArchives* cloudArchives);
    void ClearAllData();

    std::map<DateTime, KVTDailyChallengesMonthArchive> archivedMonths;
    std::int32_t _totalChallengesCompleted = 0;
    std::int32_t _totalChallengesCompletedOnTime = 0;
    std::optional<DateTime> oldestMonthOnRecord;

private:
    static DateTime FirstOfMonth(DateTime date) { return DateTime(date.Year(), date.Month(), 1); }
    void RecountTotals();
};

}  // namespace KVT::Common
