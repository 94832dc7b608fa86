#pragma once
// The travel-souvenir event kind as the game logic, the playfield, touch
// input and the UI manager see it: tokens on the cards of its deals, and its
// map with the airplane that flies before it. The souvenir events manager
// implements it and registers as its instance; without one every caller's
// presence test answers "absent".
#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

class KVTTouchCardGroup;

class KVTITravelSouvenirEventsManager
    : public KVTEventManagerKind<KVTITravelSouvenirEventsManager> {
public:
    // A drag of the souvenir deal's cards has started.
    virtual void OnCardsDragStarted(KVTTouchCardGroup& group) = 0;
    // Removes every card token; the pool is cleared when asked.
    virtual void RemoveAllTokens(bool clearPool) = 0;
    virtual void AttachTokensToCards() = 0;
    // Closes its map (two frames later) when it is displayed.
    virtual void DismissSagaMap() = 0;
    // Lays the kind's map screen out for the screen's new size, when it exists.
    virtual void HandleSagaMapScreenSizeChanged() = 0;
    // The airplane flies between the map and a deal (deep links wait).
    virtual bool IsTransitionPlaying() const = 0;

    // The event's entries of a rewarded video's analytics during its deals.
    virtual KVTPlayerData GetRewardedVideoAnalyticsData() const = 0;

protected:
    KVTITravelSouvenirEventsManager() = default;
};

}  // namespace KVT::Common
