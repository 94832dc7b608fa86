#pragma once
// The travel-souvenir events: tokens on the cards of the event's deals.
#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

class KVTTouchCardGroup;

class KVTTravelSouvenirEventsManager : public KVTEventManagerKind<KVTTravelSouvenirEventsManager> {
public:
    // A drag of the souvenir deal's cards has started.
    virtual void OnCardsDragStarted(KVTTouchCardGroup& group) = 0;
    // Removes every card token; the pool is cleared when asked.
    virtual void RemoveAllTokens(bool clearPool) = 0;
    virtual void AttachTokensToCards() = 0;
};

}  // namespace KVT::Common
