#pragma once
// What the game logic and the screens read of the record of daily challenges
// (and the few writes the game logic makes through the manager). The
// archives of the daily challenges library implement it.
#include <cstdint>
#include <vector>

#include "foundations/time/DateTime.h"
#include "game/base/services/KVTDailyChallengeStatus.h"
#include "game/base/services/KVTDailyChallengeTrophyType.h"

namespace KVT::Common {

class KVTIDailyChallengesArchives {
public:
    virtual ~KVTIDailyChallengesArchives() = default;
    virtual bool HasChallengeBeenCompleted(System::DateTime day) const = 0;
    // The trophy the month of the day reaches next (none after gold).
    virtual KVTDailyChallengeTrophyType GetNextTrophyForMonth(System::DateTime day) const = 0;
    virtual KVTDailyChallengeStatus GetStatusForDay(System::DateTime day) const = 0;
    // The first open day of the search from `from` (see the archives); `from`
    // when none is left.
    virtual System::DateTime GetNextAvailableDailyChallengeDate(System::DateTime from,
                                                                System::DateTime current) const = 0;
    // Up to `count` open days of the playable window that are not ignored:
    // from `from` onward first, then the latest ones before it.
    virtual std::vector<System::DateTime> GetNextAvailableDailyChallengeDates(
        System::DateTime from, System::DateTime current, std::int32_t count,
        const std::vector<System::DateTime>& ignored) const = 0;
    // How often the day's deal of the manager's current deal type was
    // attempted (the day's record comes into being when missing).
    virtual std::int32_t GetNumTimesDealAttempted(System::DateTime day,
                                                  bool useDealTypeFromCurrentDeal) = 0;
    // Days completed on time (jeweled crowns).
    virtual std::int32_t GetNumberOfJeweledCrowns() const = 0;
    // Days completed (crowns).
    virtual std::int32_t totalChallengesCompleted() const = 0;
    // Crowns earned in the month of a day (only the jeweled ones when asked),
    // the crowns a trophy of that month needs, and whether a day's challenge
    // can be played now.
    virtual std::int32_t GetNumEarnedCrownsForMonth(System::DateTime month,
                                                    bool jeweledOnly) const = 0;
    virtual std::int32_t GetNumCrownsNeededForTrophy(KVTDailyChallengeTrophyType trophy,
                                                     System::DateTime month) const = 0;
    virtual bool CheckIfDateIsPlayable(System::DateTime day) const = 0;
};

}  // namespace KVT::Common
