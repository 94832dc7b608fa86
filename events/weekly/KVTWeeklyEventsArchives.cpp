/*
 * Keeps the history of weekly events, one record per week, and answers the totals and year queries
 * from it. SetDataForWeek updates or adds a week, and the save and load methods store the list as
 * numbered entries plus a count. Loading checks each entry against definitionCount, so that number
 * must be set beforehand for the upper limit to apply. Merging loads the cloud copy through the
 * same checks and then joins it to the local list, keeping the better progress of both.
 */
#include "events/weekly/KVTWeeklyEventsArchives.h"

#include <algorithm>
#include <string>

#include "events/framework/KVTEventStoredList.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace KVT::Events {

using Common::KVTIStorageReader;
using Common::KVTIStorageWriter;
using System::DateTime;

namespace {
// Also passed to the list loader as the key for stored entries, so the writer and both readers
// have to agree on it.
constexpr const char* ID_KEY = "Id";
constexpr const char* EVENT_COMPLETED_KEY = "EventCompleted";

// Guards the cast from a stored number to the enum: 0 to 5 pass, and anything else loads as NONE.
bool IsKnownBadge(std::int32_t value) {
    return value >= 0 && value <= WEEKLY_EVENT_BADGE_STATUS_MAX;
}

// Far more weeks than an install lives.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTWeeklyEventsArchives", {{KVTWeeklyEventsArchives::NUM_WEEK_ARCHIVES_KEY, 0, 100000}}};
}  // namespace

void KVTWeeklyEventsWeekArchive::SaveMyData(KVTIStorageWriter& w) {
    w.SetInt(ID_KEY, definitionId);
    w.SetDateTime("StartDate", startDate);
    w.SetDateTime("EndDate", endDate);
    w.SetBool("Viewed", viewed);
    w.SetInt("BadgeEarned", static_cast<std::int32_t>(badgeEarnedStatus));
    w.SetInt("DealsCompleted", dealsCompleted);
    w.SetBool(EVENT_COMPLETED_KEY, hasBeenCompleted);
    w.SetInt("EventType", static_cast<std::int32_t>(eventType));
}

// Missing or odd values become usable defaults: a negative deal count becomes 0, and an event type
// other than TRAVEL becomes HOLIDAY. The definition id is not checked here, since a single week
// does not know how many definitions exist; the list's loader does that.
void KVTWeeklyEventsWeekArchive::LoadMyData(KVTIStorageReader& r) {
    definitionId = r.GetInt(ID_KEY, 0);
    startDate = r.GetDateTime("StartDate", DateTime::MinValue());
    endDate = r.GetDateTime("EndDate", DateTime::MinValue());
    const std::int32_t badge = r.GetInt("BadgeEarned", 0);
    badgeEarnedStatus = IsKnownBadge(badge) ? static_cast<KVTWeeklyEventBadgeStatus>(badge)
                                            : KVTWeeklyEventBadgeStatus::NONE;
    viewed = r.GetBool("Viewed", false);
    dealsCompleted = std::max(0, r.GetInt("DealsCompleted", 0));
    const std::int32_t type =
        r.GetInt("EventType", static_cast<std::int32_t>(KVTWeeklyEventType::HOLIDAY));
    eventType = type == static_cast<std::int32_t>(KVTWeeklyEventType::TRAVEL)
                    ? KVTWeeklyEventType::TRAVEL
                    : KVTWeeklyEventType::HOLIDAY;
    // Weeks saved before the completed flag existed count as completed when
    // they reached the third badge.
    if (r.HasKey(EVENT_COMPLETED_KEY))
        hasBeenCompleted = r.GetBool(EVENT_COMPLETED_KEY, false);
    else
        hasBeenCompleted = badgeEarnedStatus == KVTWeeklyEventBadgeStatus::ThirdBadge;
}

// Compares the dates as well as the id, because the same event definition can come back in another
// week.
bool KVTWeeklyEventsWeekArchive::IsSameWeek(const KVTWeeklyEventsWeekArchive& a,
                                            const KVTWeeklyEventsWeekArchive& b) {
    return a.definitionId == b.definitionId && a.startDate == b.startDate && a.endDate == b.endDate;
}

// Returns the earliest start date in full, not cut to the year, and stays empty when there are no
// weeks. The list is scanned because its order is not sorted by date.
std::optional<DateTime> KVTWeeklyEventsArchives::oldestYearOnRecord() const {
    std::optional<DateTime> oldest;
    for (const auto& week : weekArchives)
        if (!oldest || week.startDate < *oldest) oldest = week.startDate;
    return oldest;
}

std::int32_t KVTWeeklyEventsArchives::GetNumBadgesEarned() const {
    return static_cast<std::int32_t>(std::count_if(
        weekArchives.begin(), weekArchives.end(),
        [](const auto& w) { return w.badgeEarnedStatus != KVTWeeklyEventBadgeStatus::NONE; }));
}

std::int32_t KVTWeeklyEventsArchives::GetNumDealsCompleted() const {
    std::int32_t total = 0;
    for (const auto& week : weekArchives) total += week.dealsCompleted;
    return total;
}

std::int32_t KVTWeeklyEventsArchives::GetTotalNumCompletedEvents() const {
    return static_cast<std::int32_t>(
        std::count_if(weekArchives.begin(), weekArchives.end(),
                      [](const auto& w) { return w.hasBeenCompleted; }));
}

// Looks the week up by its start date and adds a record if none covers it. Adding can move the
// vector's storage, so pointers obtained earlier from GetArchiveForWeek must not be kept across
// this call.
void KVTWeeklyEventsArchives::SetDataForWeek(DateTime startDate, DateTime endDate,
                                             std::int32_t definitionId,
                                             KVTWeeklyEventBadgeStatus badge, bool viewed,
                                             std::int32_t dealsCompleted, bool eventCompleted,
                                             KVTWeeklyEventType eventType) {
    KVTWeeklyEventsWeekArchive* week = GetArchiveForWeek(startDate);
    if (!week) week = &weekArchives.emplace_back();
    week->definitionId = definitionId;
    week->startDate = startDate;
    week->endDate = endDate;
    // A badge can rise but not fall, and the viewed mark changes only together with a rise. With
    // SecondBadge stored and viewed, another report of SecondBadge with viewed false leaves the
    // mark true. The fields below are overwritten on every call, even with lower values.
    if (badge > week->badgeEarnedStatus) {
        week->badgeEarnedStatus = badge;
        week->viewed = viewed;
    }
    week->hasBeenCompleted = eventCompleted;
    week->dealsCompleted = dealsCompleted;
    week->eventType = eventType;
}

KVTWeeklyEventsWeekArchive* KVTWeeklyEventsArchives::GetArchiveForWeek(DateTime date) {
    // Both ends of a week count as inside. If one week ends at the very moment the next begins,
    // both match, and searching from the back picks the one added later.
    for (auto it = weekArchives.rbegin(); it != weekArchives.rend(); ++it)
        if (it->startDate <= date && date <= it->endDate) return &*it;
    return nullptr;
}

const KVTWeeklyEventsWeekArchive* KVTWeeklyEventsArchives::GetArchiveForWeek(DateTime date) const {
    // The shared search changes nothing, so casting const away here only avoids a second copy of
    // the loop.
    return const_cast<KVTWeeklyEventsArchives*>(this)->GetArchiveForWeek(date);
}

// A week belongs to the year in which it starts: one running from 28 December 2025 to 4 January
// 2026 is marked with 2025. GetWeekArchivesForYear uses the same rule.
void KVTWeeklyEventsArchives::SetYearViewed(DateTime year) {
    for (auto& week : weekArchives)
        if (week.startDate.Year() == year.Year()) week.viewed = true;
}

// Returns copies, so changing them does not alter the stored history.
std::vector<KVTWeeklyEventsWeekArchive> KVTWeeklyEventsArchives::GetWeekArchivesForYear(
    DateTime year) const {
    std::vector<KVTWeeklyEventsWeekArchive> weeks;
    for (const auto& week : weekArchives)
        if (week.startDate.Year() == year.Year()) weeks.push_back(week);
    return weeks;
}

// The passed time matters only when no week is recorded. An oldest week starting on 12 May 2024
// gives 1 January 2024; the cap at the present keeps a record dated in a later year from giving a
// future date.
DateTime KVTWeeklyEventsArchives::GetOldestViewableYear(DateTime currentTime) const {
    const auto oldest = oldestYearOnRecord();
    const DateTime january(oldest ? oldest->Year() : currentTime.Year(), 1, 1);
    return std::min(january, Common::KVTDateTime::Now());
}

void KVTWeeklyEventsArchives::SaveMyData(KVTIStorageWriter& w) {
    // The list position serves as the key prefix, so entries are stored under "0", "1" and so on,
    // and the count tells the loader how many to expect.
    for (std::size_t i = 0; i < weekArchives.size(); ++i)
        w.SaveMyDataWithPrefix(weekArchives[i], std::to_string(i));
    w.SetInt(NUM_WEEK_ARCHIVES_KEY, static_cast<std::int32_t>(weekArchives.size()));
}

void KVTWeeklyEventsArchives::LoadMyData(KVTIStorageReader& r) {
    // Loading replaces the list; without this, a second load would append the same weeks again.
    weekArchives.clear();
    const std::int32_t count =
        kStoredKeys.Clamp(NUM_WEEK_ARCHIVES_KEY, r.GetInt(NUM_WEEK_ARCHIVES_KEY, 0));
    StoredList::ForEachStored(
        r, "weekly event archives", "", count, ID_KEY,
        [&](std::int32_t index, const std::string& prefix) {
            KVTWeeklyEventsWeekArchive week;
            r.LoadMyDataWithPrefix(week, prefix);
            // An entry with an id outside the known definitions is reported and skipped, and
            // loading goes on with the next. With definitionCount 12, ids 0 to 11 are kept; a
            // count of 0 or less turns the upper check off, while negative ids are still refused.
            if (week.definitionId < 0 ||
                (definitionCount > 0 && week.definitionId >= definitionCount)) {
                StoredList::ReportRefusedEntry("weekly event archives", index,
                                               "unknown event definition");
                return;
            }
            weekArchives.push_back(week);
        });
}

void KVTWeeklyEventsArchives::MergeNewDataFromCloud(KVTIStorageReader& newData,
                                                    KVTIStorageReader&) {
    KVTWeeklyEventsArchives cloud;
    // Carried over before loading so the cloud's weeks face the same id check as local ones.
    cloud.definitionCount = definitionCount;
    cloud.LoadMyData(newData);
    for (const auto& cloudWeek : cloud.weekArchives) {
        // Searched anew for each cloud week because push_back can invalidate earlier iterators. A
        // repeated cloud week thus finds the copy just added and merges into it.
        auto local = std::find_if(weekArchives.begin(), weekArchives.end(), [&](const auto& w) {
            return KVTWeeklyEventsWeekArchive::IsSameWeek(w, cloudWeek);
        });
        if (local == weekArchives.end()) {
            weekArchives.push_back(cloudWeek);
            continue;
        }
        // Each field is merged by itself: local SecondBadge with 4 deals and cloud FirstBadge with
        // 6 deals become SecondBadge with 6 deals. The two flags can only turn on, so merging the
        // same cloud data again changes nothing.
        local->badgeEarnedStatus = std::max(local->badgeEarnedStatus, cloudWeek.badgeEarnedStatus);
        local->dealsCompleted = std::max(local->dealsCompleted, cloudWeek.dealsCompleted);
        if (cloudWeek.viewed) local->viewed = true;
        if (cloudWeek.hasBeenCompleted) local->hasBeenCompleted = true;
    }
}

}  // namespace KVT::Events
