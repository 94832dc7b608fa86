#pragma once
// The record of past daily challenges, as the game logic reads it.
#include <cstdint>
#include <vector>

#include "foundations/time/DateTime.h"
#include "game/base/services/KVTDailyChallengeStatus.h"
#include "game/base/services/KVTDailyChallengeTrophyType.h"

namespace KVT::Common {

class KVTDailyChallengesArchives {
public:
    virtual ~KVTDailyChallengesArchives() = default;
    virtual bool HasChallengeBeenCompleted(System::DateTime day) const = 0;
    // The trophy the next completed day of the day's month earns.
    virtual KVTDailyChallengeTrophyType GetNextTrophyForMonth(System::DateTime day) const = 0;
    virtual KVTDailyChallengeStatus GetStatusForDay(System::DateTime day) const = 0;
    // The first day after `from`, up to `current`, whose challenge is not
    // completed; `from` when none is left.
    virtual System::DateTime GetNextAvailableDailyChallengeDate(System::DateTime from,
                                                                System::DateTime current) const = 0;
    // Up to `count` days from `from` to `current` (both included) whose
    // challenge is not completed and that are not ignored.
    virtual std::vector<System::DateTime> GetNextAvailableDailyChallengeDates(
        System::DateTime from, System::DateTime current, std::int32_t count,
        const std::vector<System::DateTime>& ignored) const = 0;
    // How often the day's deal was attempted.
    virtual std::int32_t GetNumTimesDealAttempted(System::DateTime day,
                                                  bool useCurrentDealType) const = 0;
    // Days completed on time with a perfect game.
    virtual std::int32_t GetNumJeweledCrowns() const = 0;
    // Crowns earned in the month of a day (only the jeweled ones when asked),
    // the crowns a trophy of that month needs, and whether a day's challenge
    // can be played now.
    virtual std::int32_t GetNumEarnedCrownsForMonth(System::DateTime month,
                                                    bool jeweledOnly) const = 0;
    virtual std::int32_t GetNumCrownsNeededForTrophy(KVTDailyChallengeTrophyType trophy,
                                                     System::DateTime month) const = 0;
    virtual bool CheckIfDateIsPlayable(System::DateTime day) const = 0;

    std::int32_t totalChallengesCompleted = 0;
};

}  // namespace KVT::Common
