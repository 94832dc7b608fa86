/*
 * Keeps the per-day records behind the daily streak and the daily challenges, and turns wins into
 * experience and queued level changes. Challenge records are stored under the calendar date, so
 * the time of day is dropped before each lookup. The manager's setters write into the archives'
 * map, and the archive queries read it back to find statuses, trophies and open days. Progression
 * deltas wait in a queue until the caller removes them.
 */
#include "game/base/services/KVTGameWonFeatureServices.h"

#include <algorithm>

namespace KVT::Common {

// The completed values are not contiguous: Viewed (4) lies between CompletedOnTime (3) and
// CompletedLatePerfect (5), so a range test would count a merely viewed day as completed.
bool IsCompletedStatus(KVTDailyChallengeStatus status) {
    switch (status) {
        case KVTDailyChallengeStatus::CompletedLate:
        case KVTDailyChallengeStatus::CompletedOnTime:
        case KVTDailyChallengeStatus::CompletedLatePerfect:
        case KVTDailyChallengeStatus::CompletedOnTimePerfect:
            return true;
        default:
            return false;
    }
}

// A second win on the same date changes nothing, so the streak rises at most once per calendar
// date.
void KVTDailyStreakManager::LogDailyWinStreak(System::DateTime now, bool, bool) {
    if (!IsActivityLogged(now)) {
        loggedDays.push_back(now.Date());
        ++currentStreak;
    }
}

bool KVTDailyStreakManager::IsActivityLogged(System::DateTime day) const {
    return std::find(loggedDays.begin(), loggedDays.end(), day.Date()) != loggedDays.end();
}

KVTDailyChallengeStatus KVTDailyChallengesArchives::GetStatusForDay(System::DateTime day) const {
    // A lookup with find leaves the map untouched; a day without a record reads as NeverAttempted.
    auto it = days.find(day.Date());
    return it == days.end() ? KVTDailyChallengeStatus::NeverAttempted : it->second.status;
}

bool KVTDailyChallengesArchives::HasChallengeBeenCompleted(System::DateTime day) const {
    return IsCompletedStatus(GetStatusForDay(day));
}

// Counts the completed days already recorded in that month of that year: one such day gives
// Silver. Calling this after SetDataForDay has stored a new win counts that win too.
KVTDailyChallengeTrophyType KVTDailyChallengesArchives::GetNextTrophyForMonth(
    System::DateTime day) const {
    int completed = 0;
    for (const auto& [date, data] : days)
        if (date.Year() == day.Year() && date.Month() == day.Month() &&
            IsCompletedStatus(data.status))
            ++completed;
    switch (completed) {
        case 0:
            return KVTDailyChallengeTrophyType::Bronze;
        case 1:
            return KVTDailyChallengeTrophyType::Silver;
        case 2:
            return KVTDailyChallengeTrophyType::Gold;
        default:
            return KVTDailyChallengeTrophyType::None;
    }
}

void KVTDailyChallengesManager::SetDataForDay(System::DateTime day, KVTDailyChallengeStatus status,
                                              std::int32_t score, std::int32_t time,
                                              std::int32_t moves) {
    auto& data = archives.days[day.Date()];
    // A completed day stays completed when it is played again.
    if (!IsCompletedStatus(data.status)) data.status = status;
    // The score keeps its best value, while time and moves are those of the latest recording.
    data.score = std::max(data.score, score);
    data.time = time;
    data.moves = moves;
    ++data.timesRecorded;
}

bool KVTDailyChallengesManager::IsChallengeInProgress(System::DateTime day) const {
    return challengeInProgress && challengeInProgress->Date() == day.Date();
}

void KVTDailyChallengesManager::MarkChallengeViewed(System::DateTime day) {
    auto& data = archives.days[day.Date()];
    if (data.status == KVTDailyChallengeStatus::NeverAttempted)
        data.status = KVTDailyChallengeStatus::Viewed;
}

// Completed days keep their status, but the attempt is still counted.
void KVTDailyChallengesManager::MarkChallengeAttempted(System::DateTime day) {
    auto& data = archives.days[day.Date()];
    if (data.status == KVTDailyChallengeStatus::NeverAttempted ||
        data.status == KVTDailyChallengeStatus::Viewed)
        data.status = KVTDailyChallengeStatus::Attempted;
    ++data.attempts;
}

System::DateTime KVTDailyChallengesArchives::GetNextAvailableDailyChallengeDate(
    System::DateTime from, System::DateTime current) const {
    for (System::DateTime d = from.Date().AddDays(1); d <= current.Date(); d = d.AddDays(1))
        if (!HasChallengeBeenCompleted(d)) return d;
    // With no open day left, the caller gets its own value back, time of day included, unlike the
    // pure dates returned above.
    return from;
}

std::vector<System::DateTime> KVTDailyChallengesArchives::GetNextAvailableDailyChallengeDates(
    System::DateTime from, System::DateTime current, std::int32_t count,
    const std::vector<System::DateTime>& ignored) const {
    std::vector<System::DateTime> dates;
    for (System::DateTime d = from.Date();
         d <= current.Date() && static_cast<std::int32_t>(dates.size()) < count; d = d.AddDays(1)) {
        if (HasChallengeBeenCompleted(d)) continue;
        // The day tested here is a pure date, so the ignored entries must be pure dates as well to
        // match.
        if (std::find(ignored.begin(), ignored.end(), d) != ignored.end()) continue;
        dates.push_back(d);
    }
    return dates;
}

std::int32_t KVTDailyChallengesArchives::GetNumTimesDealAttempted(System::DateTime day,
                                                                  bool) const {
    auto it = days.find(day.Date());
    return it == days.end() ? 0 : it->second.attempts;
}

// Level() is read before and after the experience is added. From 80 experience, with 40 per win
// and 100 per level, the total becomes 120 and the delta runs from level 1 to 2. A delta is queued
// even when the level stays the same.
KVTGameWonExpResult KVTProgressionManager::AddExpForGameWon(const KVTDealBase*,
                                                            const KVTDailyChallengeResults&) {
    KVTProgressionDelta delta;
    delta.currentLevel = Level();
    totalExp += expPerWin;
    delta.nextLevel = Level();
    deltas.push_back(delta);
    return {expPerWin, extraBonus};
}

// Looks at the oldest queued delta, which stays in front until DequeueProgressionDeltaQueue
// removes it.
bool KVTProgressionManager::GetDeltaWillLevel() const {
    return !deltas.empty() && deltas.front().nextLevel > deltas.front().currentLevel;
}
std::int32_t KVTProgressionManager::GetDeltaCurrentLevel() const {
    return deltas.empty() ? Level() : deltas.front().currentLevel;
}
std::int32_t KVTProgressionManager::GetDeltaNextLevel() const {
    return deltas.empty() ? Level() : deltas.front().nextLevel;
}
void KVTProgressionManager::DequeueProgressionDeltaQueue() {
    if (!deltas.empty()) deltas.pop_front();
}

void KVTAudioManager::PlayCoreSound(std::string_view hook, const std::function<void()>& onComplete,
                                    float, float) {
    // Recorded before the callback runs, so a sound started from the callback is listed after this
    // one.
    played.emplace_back(hook);
    if (onComplete) onComplete();
}

std::int32_t KVTDailyChallengesArchives::GetNumJeweledCrowns() const {
    std::int32_t n = 0;
    for (const auto& [day, data] : days)
        if (data.status == KVTDailyChallengeStatus::CompletedOnTimePerfect) ++n;
    return n;
}

}  // namespace KVT::Common
