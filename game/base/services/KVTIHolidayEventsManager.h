#pragma once
// The holiday event kind as the game logic, hints, goals and the results see
// it: its event deals, the failed-deal prompt, the running week, the deals
// completed, the weekly-events deal it replaced when it took the weekly
// events over, its map's closing and whether it stands on a challenge level. The holiday events
// manager implements it and registers as its instance; without one every caller's presence test
// answers "absent".
#include <cstdint>

#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

class KVTIHolidayEventsManager : public KVTEventManagerKind<KVTIHolidayEventsManager> {
public:
    virtual void ShowEventFailedPopup() = 0;
    // The running holiday event's week index.
    virtual std::int32_t GetCurrentWeekIndex() const = 0;
    // The deals completed in holiday events (the statistics' games won
    // outside the events leave them out).
    virtual std::int32_t GetNumDealsCompleted() const = 0;
    // True when the event has just replaced a weekly-events deal after
    // taking the weekly events over; the next deal then offers no prompt and
    // clears it.
    virtual bool HasReplacedWeeklyEventsDealAfterMigration() const = 0;
    virtual void ClearReplacedWeeklyEventsDealAfterMigration() = 0;
    // Closes the kind's map when it shows (the UI manager's closing of all
    // saga maps, when a goals deal starts).
    virtual void DismissSagaMap() = 0;
    // Lays the kind's map screen out for the screen's new size, when it exists.
    virtual void HandleSagaMapScreenSizeChanged() = 0;
    // An event runs and its highest unlocked level is a challenge level: the
    // events maps then play the challenge's unlock sounds.
    virtual bool IsHighestUnlockedLevelAChallengeLevel() const = 0;
    // The current event deal's objective is a challenge: the objective header
    // then shows and animates its challenge bar.
    virtual bool IsCurrentObjectiveAChallenge() const = 0;
    // The same asked of the kind while it is available; false without it.
    static bool HighestUnlockedLevelIsAChallengeLevel() {
        return IsFeatureAvailable() && instance()->IsHighestUnlockedLevelAChallengeLevel();
    }

    // The event's entries of a rewarded video's analytics during its deals.
    virtual KVTPlayerData GetRewardedVideoAnalyticsData() const = 0;

protected:
    KVTIHolidayEventsManager() = default;
};

}  // namespace KVT::Common
