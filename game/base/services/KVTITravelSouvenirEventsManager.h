#pragma once
// The travel-souvenir event kind as the game logic, the playfield and touch
// input see it: tokens on the cards of its deals. The souvenir events manager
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

protected:
    KVTITravelSouvenirEventsManager() = default;
};

}  // namespace KVT::Common
