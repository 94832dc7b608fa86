#pragma once
// What the table's cards, stacks and touch input call on the game logic. The
// game logic implements it; it is reached through the game manager and every
// caller tests that it exists.
#include "engine/math/Vector3.h"
#include "foundations/events/KVTEvent.h"
#include "game/base/data/KVTDealBase.h"

namespace KVT::Playfield {
class KVTPlayfield;
}

namespace KVT::Common {

class KVTCard;
class KVTCardFaceDefinition;
class KVTTouchCardGroup;

class KVTIGameLogicBase {
public:
    virtual ~KVTIGameLogicBase() = default;

    virtual void OnTouchStarted(Engine::Vector3 worldPoint) = 0;
    virtual void OnTouch(Engine::Vector3 worldPoint) = 0;
    virtual void OnTouchEnded(Engine::Vector3 worldPoint) = 0;
    // Raises the cards of a touched group above the rest of the table.
    virtual void BringCardGroupToFront(KVTTouchCardGroup& group) = 0;
    virtual bool CanCardsBeTouchedRightNow() const = 0;
    // The card face the table currently shows (none before one is chosen).
    virtual const KVTCardFaceDefinition* CurrentCardFace() const = 0;
    virtual Playfield::KVTPlayfield* playfieldBase() const = 0;
    // The deal being played, or none.
    virtual const KVTDealBase* currentDeal() const = 0;
    virtual bool IsGameInProgress() const = 0;
    // Whether the winning-animation collection popup shows for this win (the
    // card winning animations then draw their cards over it).
    virtual bool showingCollectionPopup() const { return false; }

    // Raised when a card has finished turning to a side; the weekly and
    // holiday events subscribe.
    KVTEvent<KVTCard*> onCardFlipped;
};

}  // namespace KVT::Common
