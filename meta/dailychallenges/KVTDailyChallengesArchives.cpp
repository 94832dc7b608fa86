/*
 * Records the result of each day's challenge by month and derives crowns, trophies and totals from
 * it. Months sit in a map keyed by their first day; the writing methods create missing months and
 * days, while the const lookups treat a missing record as never attempted. SetDataForDay adjusts
 * the two running totals step by step, and RecountTotals rebuilds them after loading or a cloud
 * merge. For storage a month becomes a single number, its month code, which also lets loading walk
 * from the oldest month to the newest.
 */
#include "meta/dailychallenges/KVTDailyChallengesArchives.h"

#include <algorithm>
#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/services/KVTIDailyChallengesManager.h"

namespace KVT::Common {

using System::DateTime;

namespace {

// The counter of the manager's deal type, grown when the manager reports a
// type the record had no counter for.
std::int32_t& AttemptCounter(KVTDailyChallengesDayArchive& day, bool useDealTypeFromCurrentDeal) {
    const auto* manager = KVTIDailyChallengesManager::instance();
    // Without a manager, or with a negative index, the first counter is used. The returned
    // reference is invalid once the vector grows again.
    const auto index = static_cast<std::size_t>(std::max(
        manager ? manager->GetDailyChallengeDealTypeIndex(useDealTypeFromCurrentDeal) : 0, 0));
    if (index >= day.attemptedGameTypes.size()) day.attemptedGameTypes.resize(index + 1, 0);
    return day.attemptedGameTypes[index];
}

// The codes of the oldest and the newest month on record: from the feature's
// first month (July 2014) to the last of the year 9999.
constexpr std::int32_t kFirstMonthCode = 2014 * 12 + 6;
// Equals the code of December 9999: 9999 * 12 + 11 = 119999.
constexpr std::int32_t kLastMonthCode = 10000 * 12 - 1;
const KVTStoredKeyTable kStoredKeys{
    "KVTDailyChallengesArchives",
    {{KVTDailyChallengesArchives::OLDEST_MONTH_ARCHIVE_CODE_KEY, kFirstMonthCode, kLastMonthCode},
     {KVTDailyChallengesArchives::NEWEST_MONTH_ARCHIVE_CODE_KEY, kFirstMonthCode, kLastMonthCode}}};

}  // namespace

// Accepts any day of the month, as the key is always its first day. With creation off, a missing
// month gives null.
KVTDailyChallengesMonthArchive* KVTDailyChallengesArchives::GetArchiveForMonth(
    DateTime date, bool createIfDoesntExist) {
    const DateTime key = FirstOfMonth(date);
    auto it = archivedMonths.find(key);
    if (it != archivedMonths.end()) return &it->second;
    if (!createIfDoesntExist) return nullptr;
    // A new month is built with its calendar's number of days, the count LoadMyData insists on.
    it = archivedMonths.emplace(key, KVTDailyChallengesMonthArchive(GetMaxNumCrownsForMonth(key)))
             .first;
    // Kept apart from the map because loading also sets it from the stored code, even if that
    // month turns out to hold nothing.
    if (!oldestMonthOnRecord || key < *oldestMonthOnRecord) oldestMonthOnRecord = key;
    return &it->second;
}

const KVTDailyChallengesMonthArchive* KVTDailyChallengesArchives::GetArchiveForMonth(
    DateTime date) const {
    const auto it = archivedMonths.find(FirstOfMonth(date));
    return it == archivedMonths.end() ? nullptr : &it->second;
}

KVTDailyChallengesDayArchive* KVTDailyChallengesArchives::GetArchiveForDay(
    DateTime date, bool createIfDoesntExist) {
    auto* month = GetArchiveForMonth(date, createIfDoesntExist);
    return month ? month->GetArchiveForDay(date.Day(), createIfDoesntExist) : nullptr;
}

const KVTDailyChallengesDayArchive* KVTDailyChallengesArchives::GetArchiveForDay(
    DateTime date) const {
    const auto* month = GetArchiveForMonth(date);
    // The day is checked against the month's record before it is looked up; nothing is created on
    // this path.
    return month && month->IsValidDay(date.Day()) ? month->GetArchiveForDay(date.Day()) : nullptr;
}

KVTDailyChallengeStatus KVTDailyChallengesArchives::GetStatusForDay(DateTime date) const {
    const auto* day = GetArchiveForDay(date);
    return day ? day->status : KVTDailyChallengeStatus::NeverAttempted;
}

bool KVTDailyChallengesArchives::HasChallengeBeenCompleted(DateTime day) const {
    return IsCompletedStatus(GetStatusForDay(day));
}

// Replaces nothing by hand: the day's own Record decides the new status, and the totals follow
// from the difference before and after. Finishing a day that was already completed adds 0 to the
// completed total, while a change to or from an on-time status moves the other total by +1 or -1.
void KVTDailyChallengesArchives::SetDataForDay(DateTime date, KVTDailyChallengeStatus status,
                                               std::int32_t score, std::int32_t time,
                                               std::int32_t moves) {
    auto* day = GetArchiveForDay(date, true);
    // Has to be read before Record changes the day, or the differences below would be lost.
    const bool wasCompleted = day->hasBeenCompleted(), wasOnTime = IsOnTimeStatus(day->status);
    day->Record(status, score, time, moves);
    _totalChallengesCompleted += day->hasBeenCompleted() && !wasCompleted;
    _totalChallengesCompletedOnTime += static_cast<std::int32_t>(IsOnTimeStatus(day->status)) -
                                       static_cast<std::int32_t>(wasOnTime);
}

void KVTDailyChallengesArchives::MarkChallengeViewed(DateTime date) {
    auto* day = GetArchiveForDay(date, true);
    // Only an untouched day becomes Viewed, so opening a day again cannot lower a later status.
    if (day->status == KVTDailyChallengeStatus::NeverAttempted)
        day->status = KVTDailyChallengeStatus::Viewed;
}

void KVTDailyChallengesArchives::MarkChallengeAttempted(DateTime date) {
    auto* day = GetArchiveForDay(date, true);
    // A completed day that is replayed keeps its status; only its attempt counter goes up.
    if (day->status == KVTDailyChallengeStatus::NeverAttempted ||
        day->status == KVTDailyChallengeStatus::Viewed)
        day->status = KVTDailyChallengeStatus::Attempted;
    ++AttemptCounter(*day, true);
}

// Not a plain read: asking about a day creates its month and day records if missing and may add
// counters, which start at 0.
std::int32_t KVTDailyChallengesArchives::GetNumTimesDealAttempted(DateTime date,
                                                                  bool useDealTypeFromCurrentDeal) {
    return AttemptCounter(*GetArchiveForDay(date, true), useDealTypeFromCurrentDeal);
}

std::int32_t KVTDailyChallengesArchives::GetNumEarnedCrownsForMonth(DateTime month,
                                                                    bool jeweledOnly) const {
    const auto* archive = GetArchiveForMonth(month);
    return archive ? archive->GetNumCrownsEarned(jeweledOnly) : 0;
}

std::int32_t KVTDailyChallengesArchives::GetTotalNumberOfCrownsEarned() const {
    std::int32_t crowns = 0;
    for (const auto& [key, month] : archivedMonths) crowns += month.GetNumCrownsEarned(false);
    return crowns;
}

std::int32_t KVTDailyChallengesArchives::GetNumberOfJeweledCrowns() const {
    std::int32_t crowns = 0;
    for (const auto& [key, month] : archivedMonths) crowns += month.GetNumCrownsEarned(true);
    return crowns;
}

// One crown per day, so 29 for February 2024. The same number is the threshold for gold and the
// day count a loaded month must have.
std::int32_t KVTDailyChallengesArchives::GetMaxNumCrownsForMonth(DateTime month) {
    return DateTime::DaysInMonth(month.Year(), month.Month());
}

std::int32_t KVTDailyChallengesArchives::GetNumCrownsNeededForTrophy(
    KVTDailyChallengeTrophyType trophy, DateTime month) const {
    switch (trophy) {
        case KVTDailyChallengeTrophyType::Bronze:
            return NUM_CROWNS_FOR_BRONZE_TROPHY;
        case KVTDailyChallengeTrophyType::Silver:
            return NUM_CROWNS_FOR_SILVER_TROPHY;
        case KVTDailyChallengeTrophyType::Gold:
            return GetMaxNumCrownsForMonth(month);
        default:
            // Signals that the type has no crown count, as for None.
            return -1;
    }
}

KVTDailyChallengeTrophyType KVTDailyChallengesArchives::GetCurrentTrophyForMonth(
    DateTime month, std::int32_t progressModifier) const {
    // The modifier lets a caller ask about a count other than the recorded one: with 29 crowns in
    // a 30-day month, a modifier of 1 gives Gold.
    const std::int32_t n = GetNumEarnedCrownsForMonth(month, false) + progressModifier;
    // Tested from the highest down, since a count that reaches gold would also pass the lower
    // tests.
    if (n >= GetMaxNumCrownsForMonth(month)) return KVTDailyChallengeTrophyType::Gold;
    if (n >= NUM_CROWNS_FOR_SILVER_TROPHY) return KVTDailyChallengeTrophyType::Silver;
    if (n >= NUM_CROWNS_FOR_BRONZE_TROPHY) return KVTDailyChallengeTrophyType::Bronze;
    return KVTDailyChallengeTrophyType::None;
}

KVTDailyChallengeTrophyType KVTDailyChallengesArchives::GetNextTrophyForMonth(
    DateTime month) const {
    switch (GetCurrentTrophyForMonth(month)) {
        case KVTDailyChallengeTrophyType::None:
            return KVTDailyChallengeTrophyType::Bronze;
        case KVTDailyChallengeTrophyType::Bronze:
            return KVTDailyChallengeTrophyType::Silver;
        case KVTDailyChallengeTrophyType::Silver:
            return KVTDailyChallengeTrophyType::Gold;
        default:
            // After gold there is nothing left to earn.
            return KVTDailyChallengeTrophyType::None;
    }
}

std::int32_t KVTDailyChallengesArchives::GetTotalNumberOfTrophiesEarned() const {
    std::int32_t trophies = 0;
    // A month counts once, for its best trophy: a gold month adds 1, not 3.
    for (const auto& [key, month] : archivedMonths)
        trophies += GetCurrentTrophyForMonth(key) != KVTDailyChallengeTrophyType::None;
    return trophies;
}

std::optional<DateTime> KVTDailyChallengesArchives::newestMonthOnRecord() const {
    if (archivedMonths.empty()) return std::nullopt;
    // The map is ordered by date, so its last key is the newest month.
    return archivedMonths.rbegin()->first;
}

std::int32_t KVTDailyChallengesArchives::GetMonthCode(std::optional<DateTime> date) {
    return date ? GetMonthCode(date->Year(), date->Month()) : INVALID_MONTH_CODE;
}

std::int32_t KVTDailyChallengesArchives::GetMonthCode(std::int32_t year, std::int32_t month) {
    // Taking 1 off the month keeps December in its own year: December 2014 is 2014 * 12 + 11 =
    // 24179, and January 2015 follows as 24180.
    return year * 12 + month - 1;
}

DateTime KVTDailyChallengesArchives::GetDateFromMonthCode(std::int32_t code) {
    // Reverses GetMonthCode: 24179 / 12 = 2014 and 24179 % 12 + 1 = 12. INVALID_MONTH_CODE must be
    // filtered out before the call, as LoadMyData does.
    return DateTime(code / 12, code % 12 + 1, 1);
}

void KVTDailyChallengesArchives::SaveMyData(KVTIStorageWriter& writer) {
    // Each month is written under its code as prefix. The two codes saved after the loop tell
    // LoadMyData which prefixes to try.
    for (auto& [key, month] : archivedMonths)
        writer.SaveMyDataWithPrefix(month, std::to_string(GetMonthCode(key)));
    writer.SetInt(OLDEST_MONTH_ARCHIVE_CODE_KEY, GetMonthCode(oldestMonthOnRecord));
    writer.SetInt(NEWEST_MONTH_ARCHIVE_CODE_KEY, GetMonthCode(newestMonthOnRecord()));
}

// Adds the stored months to those in memory instead of replacing them; call ClearAllData first for
// a fresh load. It settles the oldest and newest month, limits the range between them, then reads
// it month by month.
void KVTDailyChallengesArchives::LoadMyData(KVTIStorageReader& reader) {
    _totalChallengesCompleted = 0;
    _totalChallengesCompletedOnTime = 0;
    const std::int32_t first = GetMonthCode(FirstArchiveMonth());
    bool outside = false;
    const std::int32_t oldestCode =
        reader.GetInt(OLDEST_MONTH_ARCHIVE_CODE_KEY, INVALID_MONTH_CODE);
    if (oldestCode != INVALID_MONTH_CODE) {
        // The feature's first month is the earliest there can be, and the
        // one walked from when the stored code is out of its range.
        const bool valid = kStoredKeys.InRange(OLDEST_MONTH_ARCHIVE_CODE_KEY, oldestCode);
        outside = outside || !valid;
        const DateTime oldest = GetDateFromMonthCode(valid ? oldestCode : first);
        // Moves only backwards in time, so an older month already in memory stays the start.
        if (!oldestMonthOnRecord || *oldestMonthOnRecord > oldest) oldestMonthOnRecord = oldest;
    }
    const std::int32_t newestCode =
        reader.GetInt(NEWEST_MONTH_ARCHIVE_CODE_KEY, INVALID_MONTH_CODE);
    // A code out of its range walks to the month after this one.
    const bool newestValid = newestCode != INVALID_MONTH_CODE &&
                             kStoredKeys.InRange(NEWEST_MONTH_ARCHIVE_CODE_KEY, newestCode);
    DateTime newest = newestValid ? GetDateFromMonthCode(newestCode)
                                  : FirstOfMonth(KVTDateTime::Now()).AddMonths(1);
    // A newer month already in memory extends the walk to it.
    if (const auto held = newestMonthOnRecord(); held && *held > newest) newest = *held;
    // With no oldest month there is nothing to walk, and the totals stay at 0.
    if (!oldestMonthOnRecord) return;
    const std::int32_t from = std::max(GetMonthCode(oldestMonthOnRecord), first);
    std::int32_t to = GetMonthCode(newest);
    // Both ends are walked, which makes to - from + 1 months; a difference equal to the limit is
    // therefore already one month too many.
    if (to - from >= MAX_MONTHS_WALKED) {
        outside = true;
        to = from + MAX_MONTHS_WALKED - 1;
    }
    if (outside)
        KVTLogger::LogError(
            "Daily challenges: stored months outside July 2014 to 1200 months later were not "
            "loaded.");
    for (std::int32_t code = from; code <= to; ++code) {
        const DateTime key = GetDateFromMonthCode(code);
        KVTDailyChallengesMonthArchive month;
        reader.LoadMyDataWithPrefix(month, std::to_string(code));
        // A month without days counts as not stored. Gaps between played months are normal, so
        // they are passed over without logging.
        if (month.numDays() <= 0) continue;
        if (month.numDays() != GetMaxNumCrownsForMonth(key)) {
            // A day of the calendar month would fall outside the record.
            KVTLogger::LogError("Daily challenges: the stored month " + std::to_string(code) +
                                " does not have its calendar's days and was not loaded.");
            continue;
        }
        // A month held in memory is merged with the stored one; if the merge gives no result, the
        // held one stays.
        auto held = archivedMonths.find(key);
        if (held == archivedMonths.end()) {
            archivedMonths.emplace(key, std::move(month));
        } else if (auto merged = KVTDailyChallengesMonthArchive::Merge(held->second, month)) {
            held->second = std::move(*merged);
        }
    }
    // Merging can change months that were already counted, so the totals are taken from the
    // finished map.
    RecountTotals();
}

void KVTDailyChallengesArchives::MergeNewDataFromCloud(
    const KVTDailyChallengesArchives* cloudArchives) {
    if (!cloudArchives) return;
    for (const auto& [key, cloudMonth] : cloudArchives->archivedMonths) {
        // A month known only to the cloud first gets an empty local record, so one merge covers
        // both cases. This also moves the oldest month back when needed. Months found only locally
        // are left alone.
        auto* local = GetArchiveForMonth(key, true);
        // Months that cannot be merged keep the local record (the merge logs).
        if (auto merged = KVTDailyChallengesMonthArchive::Merge(*local, cloudMonth))
            *local = std::move(*merged);
    }
    RecountTotals();
}

void KVTDailyChallengesArchives::ClearAllData() {
    archivedMonths.clear();
    _totalChallengesCompleted = 0;
    _totalChallengesCompletedOnTime = 0;
    // Has to go with the map, or the next save would still write the old starting month; the
    // newest month is read from the map and needs no reset.
    oldestMonthOnRecord.reset();
}

// A crown stands for a completed day and a jeweled one for a day completed on time, so these
// counts have to agree with the steps SetDataForDay takes.
void KVTDailyChallengesArchives::RecountTotals() {
    _totalChallengesCompleted = GetTotalNumberOfCrownsEarned();
    _totalChallengesCompletedOnTime = GetNumberOfJeweledCrowns();
}

}  // namespace KVT::Common
