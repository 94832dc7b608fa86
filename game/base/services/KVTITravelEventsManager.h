#pragma once
// The travel event kind as the game logic, statistics, analytics and the app
// see it: its event deals' hooks, the deals completed in its events and its
// map's closing. The travel events manager implements it and registers as
// its instance; without one every caller's presence test answers "absent".
#include <cstdint>

#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

class KVTITravelEventsManager : public KVTEventManagerKind<KVTITravelEventsManager> {
public:
    // The deals completed in travel events (the statistics' games won
    // outside the events leave them out).
    virtual std::int32_t GetNumDealsCompleted() const = 0;
    // Closes the kind's map when it shows (the UI manager's closing of all
    // saga maps, when a goals deal starts).
    virtual void DismissSagaMap() = 0;
    // Lays the kind's map screen out for the screen's new size, when it exists.
    virtual void HandleSagaMapScreenSizeChanged() = 0;

    // The event's entries of a rewarded video's analytics during its deals.
    virtual KVTPlayerData GetRewardedVideoAnalyticsData() const = 0;

protected:
    KVTITravelEventsManager() = default;
};

}  // namespace KVT::Common
