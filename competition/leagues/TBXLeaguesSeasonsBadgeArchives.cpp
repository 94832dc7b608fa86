/*
 * Keeps the season badges by year and month, together with the range of years on record. Recording
 * goes through SetDataForMonth, which finds or creates the month's archive and widens the range;
 * queries then stay within that range. Storage relies on it too, because loading uses the two
 * saved years to know which prefixes to read. A cloud merge joins both ranges first and then the
 * archives year by year. The date of a pending badge is held beside the archives and counts only
 * if its year is on record.
 */
#include "competition/leagues/TBXLeaguesSeasonsBadgeArchives.h"

#include <algorithm>

#include "competition/leagues/TBXLeaguesConfiguration.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;
using KVT::System::DateTime;

namespace {
// The time of a badge earned and not yet shown: a real date of this game's years.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXLeaguesSeasonsBadgeArchives",
    {{TBXLeaguesSeasonsBadgeArchives::KEY_BADGE_EARNED_DATE, KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks, true}}};
}  // namespace

// --- Lookups ------------------------------------------------------------------------------

void TBXLeaguesSeasonsBadgeArchives::WidenRecord(std::int32_t year) {
    // -1 means no year yet. The oldest year needs its own test for it, since no real year is below
    // -1, while a newest year of -1 gives way to the plain comparison.
    if (oldestYearOnRecord == -1 || year < oldestYearOnRecord) oldestYearOnRecord = year;
    if (year > newestYearOnRecord) newestYearOnRecord = year;
}

// Limits a walk to the latest MAX_YEARS_ON_RECORD years, however far back the record goes. With a
// limit of 10, a record from 2010 to 2024 would be walked from 2015.
std::int32_t TBXLeaguesSeasonsBadgeArchives::FirstYearToWalk(std::int32_t oldest,
                                                             std::int32_t newest) const {
    return std::max(oldest, newest - MAX_YEARS_ON_RECORD + 1);
}

// The map owns the archive. A load or cloud merge can replace a year's object, so the pointer must
// not be kept across either.
TBXLeaguesSeasonsYearArchive* TBXLeaguesSeasonsBadgeArchives::GetArchiveForYear(
    std::int32_t year, bool createIfDoesntExist) {
    if (auto it = archivedYears.find(year); it != archivedYears.end()) return it->second.get();
    if (!createIfDoesntExist || !IsValidYear(year)) return nullptr;
    auto& slot = archivedYears[year];
    slot = std::make_unique<TBXLeaguesSeasonsYearArchive>(year);
    WidenRecord(year);
    return slot.get();
}

TBXLeaguesSeasonsMonthArchive* TBXLeaguesSeasonsBadgeArchives::GetArchiveForMonth(
    TBXLeaguesSeasonsMonth month, std::int32_t year, bool create) {
    auto* yearArchive = GetArchiveForYear(year, create);
    if (yearArchive == nullptr) return nullptr;
    if (auto* found = yearArchive->GetArchiveForMonth(month, false)) return found;
    if (!create) return nullptr;
    // The season's starting points and tier are taken once, when the month is first created; later
    // calls return the existing archive and do not refresh them.
    const SeasonStart start = seasonStart_ ? seasonStart_() : SeasonStart{};
    yearArchive->SetArchiveForMonth(month, std::make_unique<TBXLeaguesSeasonsMonthArchive>(
                                               month, -1, 0, -1, start.points, start.tier));
    return yearArchive->GetArchiveForMonth(month, false);
}

TBXLeaguesSeasonsMonthArchive* TBXLeaguesSeasonsBadgeArchives::GetArchiveForMonth(DateTime date,
                                                                                  bool create) {
    return GetArchiveForMonth(GetMonthFromDate(date), date.Year(), create);
}

// --- Recording ------------------------------------------------------------------------------

TBXLeaguesSeasonsMonthArchive* TBXLeaguesSeasonsBadgeArchives::SetDataForMonth(
    TBXLeaguesSeasonsMonth month, std::int32_t year, std::int32_t tier, std::int32_t points,
    std::int32_t series) {
    auto* archive = GetArchiveForMonth(month, year, true);
    if (archive == nullptr) return nullptr;
    // Tier and points only ever rise, while the series takes the latest value. A month at tier 5
    // with 300 points and series 2, given tier 4, 350 points and series 1, ends at tier 5, 350
    // points and series 1.
    archive->tierReached = std::max(archive->tierReached, tier);
    archive->points = std::max(archive->points, points);
    archive->championsSeries = series;
    if (configuration_ != nullptr &&
        archive->leaguesTierAtSeasonStart >= configuration_->GetStartOfChampionsTiers())
        archive->championsSeriesAtStartOfSeason = 1;
    // Logged on each successful call with the tier passed in, not the best tier kept, so
    // RestoreBadges sends one event for each month it fills.
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
        const KVT::Platform::AnalyticsParameters parameters{
            {"SeasonBadgeType", GetBadgeFormattedText(month, year, tier)}};
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, "LeaguesSeasonBadge",
                            &parameters);
    }
    return archive;
}

TBXLeaguesSeasonsMonthArchive* TBXLeaguesSeasonsBadgeArchives::SetDataForMonth(
    DateTime date, std::int32_t tier, std::int32_t points, std::int32_t series) {
    return SetDataForMonth(GetMonthFromDate(date), date.Year(), tier, points, series);
}

void TBXLeaguesSeasonsBadgeArchives::SetBadgeEarned(DateTime date, std::int32_t tier,
                                                    std::int32_t points, std::int32_t series) {
    // Recording comes first because it widens the range of years, without which the pending date
    // could fail IsPendingBadgeEarnedDateValid.
    SetDataForMonth(date, tier, points, series);
    pendingBadgeEarnedTime = date;
}

void TBXLeaguesSeasonsBadgeArchives::RestoreBadges(std::int32_t numBadges, std::int32_t tier,
                                                   std::int32_t points, std::int32_t series) {
    const DateTime today = KVT::Common::KVTDateTime::Today();
    const std::int32_t n = std::min(numBadges, MAX_YEARS_ON_RECORD * 12);
    // Counting starts at 1, so the current month is left out: 3 badges restored in May fill April,
    // March and February. A count of zero or less fills nothing.
    for (std::int32_t i = 1; i <= n; ++i)
        SetDataForMonth(today.AddMonths(-i), tier, points, series);
}

// --- Queries --------------------------------------------------------------------------------

std::string TBXLeaguesSeasonsBadgeArchives::GetBadgeFormattedText(TBXLeaguesSeasonsMonth month,
                                                                  std::int32_t year,
                                                                  std::int32_t tier) const {
    if (configuration_ == nullptr || tier < 0) return {};
    const auto tiers = configuration_->tierDefinitions();
    if (tier >= static_cast<std::int32_t>(tiers.size()) || !tiers[static_cast<std::size_t>(tier)])
        return {};
    // The parts are joined without separators, and the tier title is looked up as a text key.
    return std::to_string(year) + std::string(MonthName(month)) +
           LeaguesText(tiers[static_cast<std::size_t>(tier)]->tierTitle);
}

// Walks back from the newest year and from December to January, stopping at the first month with
// an archive. Callers should test year for -1 to detect an empty record, because a found month may
// itself hold a tier of -1.
std::int32_t TBXLeaguesSeasonsBadgeArchives::GetLastEarnedTier(std::int32_t& year,
                                                               std::int32_t& month) const {
    year = -1;
    month = 1;
    if (oldestYearOnRecord <= 0 || newestYearOnRecord < oldestYearOnRecord) return -1;
    for (auto it = archivedYears.rbegin(); it != archivedYears.rend(); ++it) {
        if (it->first > newestYearOnRecord || !it->second) continue;
        if (it->first < oldestYearOnRecord) break;
        const auto& months = it->second->GetAllMonthArchives();
        for (std::int32_t m = 12; m >= 1; --m) {
            const auto& archive = months[static_cast<std::size_t>(m - 1)];
            if (!archive) continue;
            year = it->first;
            month = m;
            return archive->tierReached;
        }
    }
    return -1;
}

std::string TBXLeaguesSeasonsBadgeArchives::GetLastEarnedBadgeFormattedText() const {
    std::int32_t year = -1, month = 1;
    const std::int32_t tier = GetLastEarnedTier(year, month);
    if (year < 0) return {};
    return GetBadgeFormattedText(static_cast<TBXLeaguesSeasonsMonth>(month), year, tier);
}

std::int32_t TBXLeaguesSeasonsBadgeArchives::GetNextOrPreviousYearFromGivenYear(
    std::int32_t givenYear, bool next) const {
    if (next) {
        std::int32_t start = givenYear + 1;
        if (givenYear < oldestYearOnRecord)
            start = oldestYearOnRecord;
        else if (givenYear >= newestYearOnRecord)
            return -1;
        // Years can have gaps, so the search takes the nearest entry rather than the adjacent
        // number. With 2019, 2021 and 2022 on record, next after 2019 looks from 2020 and finds
        // 2021; next after 2022 has already returned -1.
        const auto it = archivedYears.lower_bound(start);
        return it != archivedYears.end() && it->first <= newestYearOnRecord ? it->first : -1;
    }
    std::int32_t start = givenYear - 1;
    if (givenYear > newestYearOnRecord)
        start = newestYearOnRecord;
    else if (givenYear <= oldestYearOnRecord)
        return -1;
    // upper_bound gives the first year after start, so the entry before it is the latest one not
    // beyond start. In the same record, previous to 2021 looks from 2020 and finds 2019.
    auto it = archivedYears.upper_bound(start);
    if (it == archivedYears.begin()) return -1;
    --it;
    return it->first >= oldestYearOnRecord ? it->first : -1;
}

bool TBXLeaguesSeasonsBadgeArchives::IsPendingBadgeEarnedDateValid(DateTime date) const {
    return date != DateTime::MinValue() && date.Year() >= oldestYearOnRecord &&
           date.Year() <= newestYearOnRecord;
}

// The date is written out even when the result is false, so the caller must check the result
// before using it.
bool TBXLeaguesSeasonsBadgeArchives::HasPendingBadgeEarnedDate(DateTime& date) const {
    date = pendingBadgeEarnedTime;
    return IsPendingBadgeEarnedDateValid(date);
}

// --- Storage and cloud merge ------------------------------------------------------------------

void TBXLeaguesSeasonsBadgeArchives::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    // Each year is stored under its own number as prefix, for example 2023, which LoadMyData
    // rebuilds from the oldest and newest year.
    for (auto& [year, archive] : archivedYears)
        if (archive) writer.SaveMyDataWithPrefix(*archive, std::to_string(year));
    writer.SetInt(KEY_OLDEST_YEAR, oldestYearOnRecord);
    writer.SetInt(KEY_NEWEST_YEAR, newestYearOnRecord);
    writer.SetDateTime(KEY_BADGE_EARNED_DATE, pendingBadgeEarnedTime);
}

void TBXLeaguesSeasonsBadgeArchives::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    const std::int32_t oldest = reader.GetInt(KEY_OLDEST_YEAR, -1);
    const std::int32_t newest = reader.GetInt(KEY_NEWEST_YEAR, -1);
    if (oldest != -1) {
        // Checked before the range is widened, so bad stored years cannot spoil the range in
        // memory. The pending date below is still read in that case.
        if (!IsValidYear(oldest) || !IsValidYear(newest) || newest < oldest) {
            KVTLogger::LogErrorFormat(
                "Season badge archive years out of range: oldest = {0}, newest = {1}.", oldest,
                newest);
        } else {
            WidenRecord(oldest);
            WidenRecord(newest);
            for (std::int32_t y = FirstYearToWalk(oldest, newest); y <= newest; ++y) {
                auto loaded = std::make_unique<TBXLeaguesSeasonsYearArchive>(y);
                reader.LoadMyDataWithPrefix(*loaded, std::to_string(y));
                // Years without badges are skipped and get no entry; a year already in memory is
                // merged with the stored one, not replaced.
                if (loaded->badgeCount() == 0) continue;
                auto& slot = archivedYears[y];
                slot = slot ? slot->Merge(*loaded) : std::move(loaded);
            }
        }
    }
    // Unlike the years, the pending date replaces the one in memory, with MinValue standing for
    // none.
    pendingBadgeEarnedTime = kStoredKeys.ClampDate(
        KEY_BADGE_EARNED_DATE, reader.GetDateTime(KEY_BADGE_EARNED_DATE, DateTime::MinValue()),
        DateTime::MinValue());
}

void TBXLeaguesSeasonsBadgeArchives::MergeNewDataFromCloud(
    const TBXLeaguesSeasonsBadgeArchives& cloud) {
    // A plain minimum would let the -1 of an empty side win. Here -1 and 2021 give 2021, and 2019
    // and 2021 give 2019; the newest year needs no such care, as max drops the -1.
    const auto older = [](std::int32_t a, std::int32_t b) {
        if (a == -1) return b;
        if (b == -1) return a;
        return std::min(a, b);
    };
    oldestYearOnRecord = older(oldestYearOnRecord, cloud.oldestYearOnRecord);
    newestYearOnRecord = std::max(newestYearOnRecord, cloud.newestYearOnRecord);
    if (oldestYearOnRecord != -1 && newestYearOnRecord >= oldestYearOnRecord) {
        for (std::int32_t y = FirstYearToWalk(oldestYearOnRecord, newestYearOnRecord);
             y <= newestYearOnRecord; ++y) {
            // Each year walked gets an archive, even if neither side has a badge in it.
            // GetLastEarnedTier passes over such a year because it finds no month there.
            auto& slot = archivedYears[y];
            if (!slot) slot = std::make_unique<TBXLeaguesSeasonsYearArchive>(y);
            const auto theirs = cloud.archivedYears.find(y);
            if (theirs != cloud.archivedYears.end() && theirs->second)
                slot = slot->Merge(*theirs->second);
        }
    }
    // The later date wins, so a side with MinValue never displaces a real pending badge.
    if (cloud.pendingBadgeEarnedTime > pendingBadgeEarnedTime)
        pendingBadgeEarnedTime = cloud.pendingBadgeEarnedTime;
}

}  // namespace TBX::Leagues
