/*
 * Answers questions about past challenges from the days map, which a test or the owning manager
 * fills. Statuses, trophies and crowns are worked out from that map on each call, so an edit shows
 * at once. Lookups strip the time of day, so keys must be plain dates. totalCompleted and
 * unplayableDays are set separately and are not derived from the map.
 */
#pragma once
// Daily-challenge archives kept in a map by calendar date: bronze, silver and
// gold after one, two and three completed days of a month.
#include <algorithm>
#include <map>
#include <set>

#include "game/base/services/KVTIDailyChallengesArchives.h"

namespace KVT::Testing {

class RecordingDailyChallengesArchives : public Common::KVTIDailyChallengesArchives {
public:
    using Status = Common::KVTDailyChallengeStatus;
    using Trophy = Common::KVTDailyChallengeTrophyType;
    struct DayData {
        Status status = Status::NeverAttempted;
        std::int32_t score = 0;
        std::int32_t time = 0;
        std::int32_t moves = 0;
        std::int32_t timesRecorded = 0;
        std::int32_t attempts = 0;
    };

    // Uses find rather than operator[], so asking about a day does not create an entry for it.
    Status GetStatusForDay(System::DateTime day) const override {
        auto it = days.find(day.Date());
        return it == days.end() ? Status::NeverAttempted : it->second.status;
    }
    bool HasChallengeBeenCompleted(System::DateTime day) const override {
        return Common::IsCompletedStatus(GetStatusForDay(day));
    }
    Trophy GetNextTrophyForMonth(System::DateTime day) const override {
        int completed = 0;
        for (const auto& [date, data] : days)
            if (date.Year() == day.Year() && date.Month() == day.Month() &&
                Common::IsCompletedStatus(data.status))
                ++completed;
        // The count of completed days picks the trophy still to be won: with one day done, bronze
        // is earned and silver is next; from three on there is none left.
        switch (completed) {
            case 0:
                return Trophy::Bronze;
            case 1:
                return Trophy::Silver;
            case 2:
                return Trophy::Gold;
            default:
                return Trophy::None;
        }
    }
    System::DateTime GetNextAvailableDailyChallengeDate(System::DateTime from,
                                                        System::DateTime current) const override {
        // Searches from the day after from up to and including current. With from on the 10th,
        // current on the 12th and the 11th completed, the 12th is returned. If nothing is open,
        // from comes back unchanged, time of day included.
        for (System::DateTime d = from.Date().AddDays(1); d <= current.Date(); d = d.AddDays(1))
            if (!HasChallengeBeenCompleted(d)) return d;
        return from;
    }
    std::vector<System::DateTime> GetNextAvailableDailyChallengeDates(
        System::DateTime from, System::DateTime current, std::int32_t count,
        const std::vector<System::DateTime>& ignored) const override {
        std::vector<System::DateTime> dates;
        // Unlike the single-date search, this one includes the day of from itself. It stops after
        // current or once count dates are found, so a count of zero or less gives an empty list.
        for (System::DateTime d = from.Date();
             d <= current.Date() && static_cast<std::int32_t>(dates.size()) < count;
             d = d.AddDays(1)) {
            if (HasChallengeBeenCompleted(d)) continue;
            // d has no time of day, so an ignored entry matches only if it is a plain date too.
            if (std::find(ignored.begin(), ignored.end(), d) != ignored.end()) continue;
            dates.push_back(d);
        }
        return dates;
    }
    std::int32_t GetNumTimesDealAttempted(System::DateTime day, bool) override {
        auto it = days.find(day.Date());
        return it == days.end() ? 0 : it->second.attempts;
    }
    std::int32_t GetNumberOfJeweledCrowns() const override {
        std::int32_t n = 0;
        for (const auto& [day, data] : days)
            if (data.status == Status::CompletedOnTimePerfect) ++n;
        return n;
    }

    std::int32_t GetNumEarnedCrownsForMonth(System::DateTime month,
                                            bool jeweledOnly) const override {
        std::int32_t n = 0;
        for (const auto& [day, data] : days) {
            if (day.Year() != month.Year() || day.Month() != month.Month()) continue;
            // Jeweled crowns need an on-time perfect completion; otherwise any completed status
            // counts.
            if (jeweledOnly ? data.status == Status::CompletedOnTimePerfect
                            : Common::IsCompletedStatus(data.status))
                ++n;
        }
        return n;
    }
    // One, two and three crowns, as GetNextTrophyForMonth counts them.
    std::int32_t GetNumCrownsNeededForTrophy(Trophy trophy, System::DateTime) const override {
        // Takes the enumerator's numeric value as the crown count, so reordering the trophy enum
        // would change the answer.
        return static_cast<std::int32_t>(trophy);
    }
    bool CheckIfDateIsPlayable(System::DateTime day) const override {
        return !unplayableDays.contains(day.Date());
    }

    std::int32_t totalChallengesCompleted() const override { return totalCompleted; }

    std::map<System::DateTime, DayData> days;  // by calendar date
    // Entries must be plain dates, since the lookup strips the time of day.
    std::set<System::DateTime> unplayableDays;
    std::int32_t totalCompleted = 0;
};

}  // namespace KVT::Testing
