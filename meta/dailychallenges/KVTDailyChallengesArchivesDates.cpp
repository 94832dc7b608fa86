// The dates of the archives: which days may be played, which open days come
// next, which months may be viewed.
#include <algorithm>

#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "meta/dailychallenges/KVTDailyChallengesArchives.h"

namespace KVT::Common {

using System::DateTime;

namespace {

// The months that may be played, counted back from the current one.
std::int32_t PlayableMonths() {
    const auto* manager = KVTIDailyChallengesManager::instance();
    // Without a manager two months count, the current one and the one before it. The floor of 1
    // keeps the current month playable whatever the manager reports.
    return std::max(manager ? manager->numViewableMonths() : 2, 1);
}

constexpr std::int32_t kFutureDays = KVTIDailyChallengesManager::numPremiumsDays;

}  // namespace

DateTime KVTDailyChallengesArchives::GetOldestPlayableDate(DateTime dateFrom) {
    // The current month is one of the counted months, hence 1 minus the count. With two playable
    // months, 15 March goes back one month to February and gives 1 February.
    return FirstOfMonth(dateFrom.Date().AddMonths(1 - PlayableMonths()));
}

bool KVTDailyChallengesArchives::CheckIfDateIsPlayable(DateTime date) const {
    const auto* serverTime = KVTServerTimeManager::instance();
    // With no server time there is no day to compare with, so no date counts as playable.
    if (!serverTime) return false;
    const DateTime now = serverTime->currentTime();
    const DateTime limit = now.AddDays(kFutureDays);
    return GetOldestPlayableDate(now) < date && date < limit;
}

std::vector<DateTime> KVTDailyChallengesArchives::GetNextAvailableDailyChallengeDates(
    DateTime dateFrom, DateTime currentDate, std::int32_t numDates,
    const std::vector<DateTime>& ignoreDates) const {
    // The time of day is dropped so that both limits are midnights, like the days the walk
    // compares with them.
    const DateTime today = currentDate.Date();
    return GetNextAvailableDailyChallengeDates(dateFrom, currentDate, GetOldestPlayableDate(today),
                                               today.AddDays(kFutureDays), numDates, ignoreDates);
}

std::vector<DateTime> KVTDailyChallengesArchives::GetNextAvailableDailyChallengeDates(
    DateTime dateFrom, DateTime currentDate, DateTime pastDateLimit, DateTime futureDateLimit,
    std::int32_t numDates, const std::vector<DateTime>& ignoreDates) const {
    std::vector<DateTime> found;
    if (numDates <= 0 || futureDateLimit < pastDateLimit) return found;
    // The walk back starts again on or near the day where the walk forward began, so without the
    // search in found a day could be listed twice.
    const auto wanted = [&](DateTime d) {
        return std::find(ignoreDates.begin(), ignoreDates.end(), d) == ignoreDates.end() &&
               !HasChallengeBeenCompleted(d) &&
               std::find(found.begin(), found.end(), d) == found.end();
    };
    const auto full = [&] { return static_cast<std::int32_t>(found.size()) >= numDates; };
    // Later days come first, then earlier ones, so the result is not sorted by date. With limits 1
    // to 10, a start on 8, three dates wanted and 8 and 9 completed, it is 10, 7, 6.
    DateTime d = dateFrom.Date();
    // A start before the past limit moves to the current day, not to the limit; the days between
    // are left to the walk back.
    if (d < pastDateLimit) d = currentDate.Date();
    for (; d <= futureDateLimit; d = d.AddDays(1)) {
        if (!wanted(d)) continue;
        found.push_back(d);
        if (full()) return found;
    }
    d = dateFrom.Date();
    // A start past the future limit makes the walk forward find nothing, and the walk back then
    // begins at the limit itself.
    if (d > futureDateLimit) d = futureDateLimit;
    if (d < pastDateLimit) d = currentDate.Date();
    for (; d >= pastDateLimit && !full(); d = d.AddDays(-1))
        if (wanted(d)) found.push_back(d);
    return found;
}

DateTime KVTDailyChallengesArchives::GetNextAvailableDailyChallengeDate(
    DateTime dateFrom, DateTime currentDate) const {
    const auto dates = GetNextAvailableDailyChallengeDates(dateFrom, currentDate, 1, {});
    // When no day is open the caller gets its own dateFrom back, so the result alone does not
    // prove that the day is open.
    return dates.empty() ? dateFrom : dates.front();
}

std::optional<DateTime> KVTDailyChallengesArchives::GetNextAvailableDailyChallengeDateInMonth(
    DateTime month) const {
    const DateTime first = FirstOfMonth(month);
    const DateTime last = first.AddDays(GetMaxNumCrownsForMonth(first) - 1);
    const DateTime oldest = GetOldestPlayableDate(last);
    for (DateTime d = last; d >= oldest; d = d.AddDays(-1))
        if (!HasChallengeBeenCompleted(d)) return d;
    return std::nullopt;
}

bool KVTDailyChallengesArchives::AreAllPlayableDatesCompleted() const {
    const DateTime now = KVTDateTime::Now();
    const DateTime oldest = GetOldestPlayableDate(now);
    DateTime d = now.Date();
    while (d >= oldest && HasChallengeBeenCompleted(d)) d = d.AddDays(-1);
    // The walk stops at the first open day, so d gets below the oldest day only when every day
    // from today back was completed.
    return d < oldest;
}

DateTime KVTDailyChallengesArchives::GetMostRecentIncompleteDate(DateTime currentTime) const {
    // The time of day of currentTime is kept in the result, and an open current day is returned at
    // once.
    DateTime d = currentTime;
    // Every step back passes a completed day on record, so the walk ends
    // within the record.
    while (HasChallengeBeenCompleted(d)) d = d.AddDays(-1);
    return d;
}

DateTime KVTDailyChallengesArchives::GetOldestViewableMonth(DateTime currentTime) const {
    // An empty record falls back to the current month. A record older than the playable months
    // widens the view: with October on record and February the oldest playable month, October is
    // returned.
    const DateTime recorded = FirstOfMonth(oldestMonthOnRecord.value_or(currentTime));
    return std::min(recorded, GetOldestPlayableDate(currentTime));
}

DateTime KVTDailyChallengesArchives::GetNewestViewableMonth(DateTime currentTime) {
    const DateTime d = currentTime.AddDays(kFutureDays);
    // Month codes include the year, so the turn of a year compares correctly: December 2024 is
    // 24299 and January 2025 is 24300.
    const bool laterMonth =
        GetMonthCode(d.Year(), d.Month()) > GetMonthCode(currentTime.Year(), currentTime.Month());
    return laterMonth ? d : currentTime;
}

}  // namespace KVT::Common
